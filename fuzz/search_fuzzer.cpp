// SPDX-License-Identifier: MPL-2.0
// libFuzzer target: the store's search against the quoted-literal statement.
// The store binds the text; the literal statement runs straight through the engine, on the same
// small lexicon. Both must find the same rows in the same order, or fail alike.
#include "lexicon_builder/lexicon_database.h"
#include "store/lexicon_connection.h"
#include "store/lexicon_query.h"
#include "store/sqlite_handle.h"
#include "store/store_error.h"
#include "tests/oracle/fixture_rows.h"
#include "tests/oracle/literal_search.h"
#include "tests/oracle/query_keys.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string fixturePath()
{
    std::string path = (std::filesystem::temp_directory_path() /
                        ("ferdolin-search-fuzz-" + std::to_string(getpid()) + ".db"))
                           .string();
    // The awkward rows, and one whose meaning is not valid UTF-8.
    std::vector<lexicon_builder::SourceEntry> entries = fixtures::awkwardEntries();
    entries.push_back({50, "hibás", "kisbetűs \xed\xa0\x80 hibás bájtok \xc3"});
    lexicon_builder::writeLexiconDatabase(entries, path);
    return path;
}

// The reference's keys, or none and `failed` set when the engine refuses the statement.
std::vector<std::int64_t> literalKeys(const store::Database &db, const std::string &text,
                                      bool &failed)
{
    try {
        return fixtures::literalSearchKeys(db, text);
    } catch (const store::StoreError &) {
        failed = true;
        return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::string path = fixturePath();
    static const store::Database plain = store::Database::openReadWrite(path);
    static store::LexiconConnection connection = [] {
        store::LexiconConnection c;
        c.setDatabase(path);
        return c;
    }();
    static store::LexiconQuery query(connection);
    if (!connection.isOpen())
        connection.open();

    const std::string text(reinterpret_cast<const char *>(data), size);
    // A NUL cannot stand inside a quoted literal at all; a text holding one finds nothing.
    bool literalFailed = false;
    const std::vector<std::int64_t> expected = text.find('\0') == std::string::npos
                                                   ? literalKeys(plain, text, literalFailed)
                                                   : std::vector<std::int64_t>();

    std::vector<std::int64_t> found;
    bool failed = false;
    try {
        query.runSearch(text);
        found = fixtures::allKeys(query);
        if (query.totalCount() != std::int64_t(found.size()))
            std::abort();
    } catch (const store::StoreError &) {
        failed = true;
    }
    if (failed != literalFailed || found != expected)
        std::abort();
    return 0;
}
