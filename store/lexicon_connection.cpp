// SPDX-License-Identifier: MPL-2.0
// Opens the one connection to the working copy and applies its opening settings.
#include "store/lexicon_connection.h"

#include "store/like_function.h"
#include "store/relative_name_vfs.h"

namespace store {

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
    // One way for every file: by the name it is reached by, through the file layer that keeps
    // that name as given, so a working copy in a directory deeper than the engine's path limit
    // opens like any other.
    Database db = Database::openReadWrite(m_openedBy, relativeNameVfs());
    registerLikeFunction(db.handle());
    for (const std::string &statement : openingPragmas())
        db.exec(statement);
    m_db = std::move(db);
}

} // namespace store
