// SPDX-License-Identifier: MPL-2.0
// Our LIKE registered on a connection in place of the engine's own.
#include "store/like_function.h"

#include "store/like_match.h"
#include "store/store_error.h"

#include <sqlite3.h>

#include <memory>

namespace store {
namespace {

void deletePattern(void *pattern) { delete static_cast<LikePattern *>(pattern); }

// like(pattern, text), as "text LIKE pattern" calls it.
void likeFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    // The engine's guard against patterns that would take too long, with its own message.
    sqlite3 *db = sqlite3_context_db_handle(context);
    if (sqlite3_value_bytes(argv[0]) > sqlite3_limit(db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1)) {
        sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    const unsigned char *pattern = sqlite3_value_text(argv[0]);
    const unsigned char *text = sqlite3_value_text(argv[1]);
    if (!pattern || !text)
        return; // NULL in, NULL out
    const auto length = static_cast<size_t>(sqlite3_value_bytes(argv[1]));

    // The pattern is a bound parameter, the same for every row of the statement, so it is
    // prepared once and kept with the statement.
    if (auto *kept = static_cast<LikePattern *>(sqlite3_get_auxdata(context, 0))) {
        sqlite3_result_int(context, kept->matches(text, length) ? 1 : 0);
        return;
    }
    auto prepared = std::make_unique<LikePattern>(pattern);
    sqlite3_result_int(context, prepared->matches(text, length) ? 1 : 0);
    sqlite3_set_auxdata(context, 0, prepared.release(), deletePattern);
}

} // namespace

void registerLikeFunction(sqlite3 *db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    if (sqlite3_create_function_v2(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr,
                                   nullptr) != SQLITE_OK)
        throw StoreError(sqlite3_errmsg(db));
}

} // namespace store
