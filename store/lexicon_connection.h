// SPDX-License-Identifier: MPL-2.0
// The one connection to the working copy, with its fixed parameters.
#pragma once

#include "store/sqlite_handle.h"
#include "store/working_copy.h"

#include <string>
#include <vector>

namespace store {

// The one connection to the working copy, with its fixed parameters.
//
// The database is opened by the name it is reached by (see WorkingCopy): the working copy by its
// bare name, relative to the current directory, and the engine reaches it, and its journal, by
// that name for as long as it is open. So the process must not change its current directory
// while the connection is open.
class LexiconConnection {
public:
    struct Parameters {
        int cacheSize = 500;
        std::string journalMode = "Off";
        std::string database; // the path, set at start-up, before opening
    };

    void setDatabase(const std::string &path) { setDatabase(WorkingCopy::atPath(path)); }
    void setDatabase(const WorkingCopy &copy)
    {
        m_parameters.database = copy.path;
        m_openedBy = copy.name;
    }
    const Parameters &parameters() const { return m_parameters; }

    // Opens the database file and applies the opening settings, one statement each. Throws
    // StoreError.
    void open();
    void close() noexcept { m_db.close(); }
    bool isOpen() const { return m_db.isOpen(); }
    const Database &db() const { return m_db; }

    // The settings, in the order they run, each as "PRAGMA name = value".
    std::vector<std::string> openingPragmas() const;

private:
    Parameters m_parameters;
    std::string m_openedBy;
    Database m_db;
};

} // namespace store
