// SPDX-License-Identifier: MPL-2.0
// Writes the lexicon database and checks a database against the lexicon's schema.
#include "lexicon_builder/lexicon_database.h"

#include "store/os.h"
#include "store/sqlite_handle.h"

#include <filesystem>
#include <random>
#include <sqlite3.h>

namespace lexicon_builder {
namespace fs = std::filesystem;

// Builds the database under a part name next to the target and renames it into place as the last
// step, so a build that fails before then leaves the file already at the target as it was. The
// rows go in through one reused statement inside one transaction. The schema check works on its
// own: it opens a file read-only, compares the columns in order with a fixed list and returns the
// first difference as text.
void writeLexiconDatabase(const std::vector<SourceEntry> &entries, const std::string &utf8Path)
{
    // A name of its own, so two builds racing for the same output cannot share a part file.
    const std::string partPath = utf8Path + ".part-" + std::to_string(std::random_device()());
    fs::remove(store::toFsPath(partPath));
    try {
        store::Database db = store::Database::openReadWrite(partPath);
        // SQLite fixes the text encoding once the database is created, so these settings come
        // before the schema.
        db.exec("PRAGMA page_size = 4096; PRAGMA auto_vacuum = NONE; PRAGMA encoding = 'UTF-8';"
                "PRAGMA journal_mode = DELETE");
        db.exec(kLexiconSchema);
        db.exec("BEGIN");
        {
            // Finalized before the close: a statement left over keeps the file open, and
            // Windows renames no open file.
            store::Statement insert(
                db, "INSERT INTO tbl_Ferdolin (AZ, KIFEJEZES, LEIRAS) VALUES (?1, ?2, ?3)");
            for (const SourceEntry &entry : entries) {
                // SQLite refuses new bindings on a statement that was stepped and not reset.
                insert.reset();
                insert.bindInt(1, entry.key);
                insert.bindText(2, entry.term);
                if (entry.meaning)
                    insert.bindText(3, *entry.meaning);
                insert.step();
            }
        }
        db.exec("COMMIT");
        // VACUUM cannot run inside a transaction, so it waits for the commit.
        db.exec("VACUUM");
        db.close();
        fs::rename(store::toFsPath(partPath), store::toFsPath(utf8Path));
    } catch (...) {
        std::error_code ignored; // a failed build leaves no part file behind
        // Unwinding has already destroyed db here. The error_code overload does not throw, so a
        // failed removal cannot replace the error being rethrown.
        fs::remove(store::toFsPath(partPath), ignored);
        throw;
    }
}

std::string lexiconSchemaMismatch(const std::string &utf8Path)
{
    if (!fs::is_regular_file(store::toFsPath(utf8Path)))
        return "no database file at " + utf8Path;
    store::Database db = store::Database::openReadOnly(utf8Path);
    struct Expected {
        const char *name;
        const char *type;
        int primaryKey;
    };
    // The order counts. SQLite's pk is 0 outside the primary key, else the column's 1-based place
    // in it.
    const Expected columns[] = {
        {"KIFEJEZES", "VARCHAR(2000)", 0}, {"LEIRAS", "VARCHAR(3000)", 0}, {"AZ", "INTEGER", 1}};

    store::Statement info(db, "SELECT name, type, pk FROM pragma_table_info('tbl_Ferdolin')");
    int index = 0;
    for (; info.step(); ++index) {
        const std::string where = "column " + std::to_string(index + 1) + " of tbl_Ferdolin";
        if (index >= 3)
            return where + " (" + info.columnText(0) + ") is one too many";
        const Expected &want = columns[index];
        if (sqlite3_stricmp(info.columnText(0).c_str(), want.name) != 0)
            return where + " is " + info.columnText(0) + ", expected " + want.name;
        if (sqlite3_stricmp(info.columnText(1).c_str(), want.type) != 0)
            return where + " (" + want.name + ") is declared " + info.columnText(1) +
                   ", expected " + want.type;
        if (info.columnInt(2) != want.primaryKey)
            return std::string(want.name) + (want.primaryKey ? " is not" : " must not be") +
                   " the primary key";
    }
    if (index == 0)
        return "there is no table tbl_Ferdolin";
    // After two matching columns index is 2, so the message names AZ.
    if (index < 3)
        return std::string("tbl_Ferdolin lacks the column ") + columns[index].name;
    return {};
}

} // namespace lexicon_builder
