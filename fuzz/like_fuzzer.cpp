// libFuzzer target: our LIKE against the engine's on the same pattern and text.
// The input's first byte chooses where the rest splits into pattern and text.
#include "like_function.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Evaluator {
    explicit Evaluator(bool ours)
    {
        sqlite3_open(":memory:", &db);
        if (ours)
            store::registerLikeFunction(db);
        sqlite3_prepare_v2(db, "SELECT ?2 LIKE ?1", -1, &statement, nullptr);
    }

    std::string evaluate(const std::string &pattern, const std::string &text)
    {
        sqlite3_reset(statement);
        sqlite3_bind_text64(statement, 1, pattern.data(), pattern.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        sqlite3_bind_text64(statement, 2, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        if (sqlite3_step(statement) != SQLITE_ROW)
            return std::string("error: ") + sqlite3_errmsg(db);
        return std::to_string(sqlite3_column_int(statement, 0));
    }

    sqlite3 *db = nullptr;
    sqlite3_stmt *statement = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Evaluator stock(false), ours(true);
    if (size == 0)
        return 0;
    const std::size_t split = 1 + (size - 1) * data[0] / 256;
    const std::string pattern(reinterpret_cast<const char *>(data + 1), split - 1);
    const std::string text(reinterpret_cast<const char *>(data + split), size - split);
    if (stock.evaluate(pattern, text) != ours.evaluate(pattern, text))
        std::abort();
    return 0;
}
