// SPDX-License-Identifier: MPL-2.0
// Evaluates LIKE on an in-memory connection, with the engine's LIKE or ours.
#include "tests/oracle/stock_like.h"

#include "store/like_function.h"

#include <sqlite3.h>

#include <stdexcept>

namespace fixtures {

// Keeps one prepared LIKE statement on a private in-memory database and runs it again for each
// pair of values. The constructor settles which LIKE is used, and evaluate binds, steps and turns
// the outcome into a string: "1", "0", "NULL" or an error.
LikeEvaluator::LikeEvaluator(bool ours)
{
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
        throw std::runtime_error("cannot open an in-memory database");
    if (ours)
        store::registerLikeFunction(m_db);
    // Prepared after the registration, so that the statement is compiled against the chosen
    // function. Parameter 1 is the pattern and 2 the text.
    if (sqlite3_prepare_v2(m_db, "SELECT ?2 LIKE ?1", -1, &m_statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
}

LikeEvaluator::~LikeEvaluator()
{
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(m_statement);
    sqlite3_close(m_db);
}

std::string LikeEvaluator::evaluate(const std::optional<std::string> &pattern,
                                    const std::optional<std::string> &text)
{
    sqlite3_reset(m_statement);
    // A reset keeps the old bindings; clearing them is what makes a nullopt arrive as NULL instead
    // of the previous call's value.
    sqlite3_clear_bindings(m_statement);
    if (pattern)
        sqlite3_bind_text64(m_statement, 1, pattern->data(), pattern->size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    if (text)
        sqlite3_bind_text64(m_statement, 2, text->data(), text->size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    if (sqlite3_step(m_statement) != SQLITE_ROW)
        return std::string("error: ") + sqlite3_errmsg(m_db);
    if (sqlite3_column_type(m_statement, 0) == SQLITE_NULL)
        return "NULL";
    return std::to_string(sqlite3_column_int(m_statement, 0));
}

} // namespace fixtures
