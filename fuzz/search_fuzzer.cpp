// libFuzzer target: the store's search, with its text bound, against the quoted-literal
// statement run straight through the engine on the same small lexicon. Both must find the same
// rows in the same order, or fail alike.
#include "lexicon_connection.h"
#include "lexicon_database.h"
#include "lexicon_query.h"
#include "sqlite_handle.h"
#include "store_error.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string fixturePath()
{
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("ferdolin-search-fuzz-" + std::to_string(getpid()) + ".db")).string();
    std::string longMeaning;
    while (longMeaning.size() < 4000)
        longMeaning += "Hosszú magyarázat; ";
    tools::writeLexiconDatabase(
        {{1, "abszolút hivatkozás", "Másoláskor sem változó cellahivatkozás."},
         {2, "l'amour", "Francia szó, aposztróffal."},
         {5, "crème", "Tejszín; az è francia betű."},
         {6, "törtek", "Az ½ és a ⅓ egy karakteren."},
         {9, "sorszám", "A № jel rövidítés."},
         {10, "üres", std::nullopt},
         {11, "R&D", "Research and Development!"},
         {14, "ÁRVÍZTŰRŐ", "Nagybetűs ékezetes szó."},
         {15, "árvíztűrő", "kisbetűs \xed\xa0\x80 hibás bájtok \xc3"},
         {20, "50%", "fele_fele"},
         {30, "Hosszú", longMeaning}},
        path);
    return path;
}

std::string quoted(const std::string &text)
{
    std::string literal = "'%";
    for (const char c : text) {
        literal += c;
        if (c == '\'')
            literal += '\'';
    }
    return literal + "%'";
}

// The keys in order, or "error" when the statement fails.
std::vector<std::int64_t> literalKeys(const store::Database &db, const std::string &text, bool &failed)
{
    std::vector<std::int64_t> keys;
    try {
        const std::string q = quoted(text);
        store::Statement statement(db, "Select * FROM tbl_Ferdolin WHERE KIFEJEZES like " + q +
                                           " or LEIRAS like " + q);
        const int key = statement.columnIndex("AZ");
        while (statement.step())
            keys.push_back(statement.columnInt(key));
    } catch (const store::StoreError &) {
        failed = true;
    }
    return keys;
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
        while (query.canFetchMore())
            query.fetchMore();
        for (int i = 0; i < query.fetchedCount(); ++i)
            found.push_back(query.row(i).key);
        if (query.totalCount() != std::int64_t(found.size()))
            std::abort();
    } catch (const store::StoreError &) {
        failed = true;
    }
    if (failed != literalFailed || found != expected)
        std::abort();
    return 0;
}
