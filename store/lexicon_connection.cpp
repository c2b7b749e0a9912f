#include "store/lexicon_connection.h"

#include "store/like_function.h"
#include "store/relative_name_vfs.h"
#include "store/store_error.h"
#include "store/working_copy.h"

namespace store {
namespace {

// The engine refuses a path longer than its file layer's limit, even where the system takes
// it. The working copy lies in the current directory, so there its bare name reaches it.
Database openDatabase(const std::string &path)
{
    if (path.size() <= longestEnginePath() || path != workingCopyPath(currentDirectory()))
        return Database::openReadWrite(path);
    return Database::openReadWrite(kWorkingCopyName, relativeNameVfs());
}

} // namespace

std::vector<std::string> LexiconConnection::openingPragmas() const
{
    const auto pragma = [](const std::string &name, const std::string &value) {
        return "PRAGMA " + name + " = " + value;
    };
    return {
        pragma("cache_size", std::to_string(m_parameters.cacheSize)),
        pragma("locking_mode", "Exclusive"),
        pragma("synchronous", "Off"),
        pragma("journal_mode", m_parameters.journalMode),
        pragma("foreign_keys", "On"),
    };
}

void LexiconConnection::open()
{
    Database db = openDatabase(m_parameters.database);
    registerLikeFunction(db.handle());
    for (const std::string &statement : openingPragmas())
        db.exec(statement);
    m_db = std::move(db);
}

} // namespace store
