// SPDX-License-Identifier: MPL-2.0
// The quoted-literal search statement, run straight through the engine.
#include "tests/oracle/literal_search.h"

namespace fixtures {

// Builds the search as plain SQL text and runs it on a connection, collecting the AZ column of
// each row. The text is put between % signs, so it matches anywhere in either column; l'amour
// becomes '%l''amour%'.
std::string literalSearchStatement(const std::string &text)
{
    std::string quoted = "'%";
    for (char c : text) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    // A % or _ within the text is not escaped, so it still acts as a wildcard.
    quoted += "%'";
    return "Select * FROM tbl_Ferdolin WHERE KIFEJEZES like " + quoted + " or LEIRAS like " +
           quoted;
}

std::vector<std::int64_t> literalSearchKeys(const store::Database &db, const std::string &text)
{
    store::Statement statement(db, literalSearchStatement(text));
    // Without an ORDER BY, the keys come in whatever order the engine yields the rows.
    const int key = statement.columnIndex("AZ");
    std::vector<std::int64_t> keys;
    while (statement.step())
        keys.push_back(statement.columnInt(key));
    return keys;
}

std::vector<std::int64_t> literalSearchKeys(const std::string &dbPath, const std::string &text)
{
    return literalSearchKeys(store::Database::openReadOnly(dbPath), text);
}

} // namespace fixtures
