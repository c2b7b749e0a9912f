#include "lexicon_connection.h"

#include "like_function.h"
#include "store_error.h"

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
    Database db = Database::openReadWrite(m_parameters.database);
    registerLikeFunction(db.handle());
    for (const std::string &statement : openingPragmas())
        db.exec(statement);
    m_db = std::move(db);
}

} // namespace store
