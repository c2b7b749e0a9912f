// SPDX-License-Identifier: MPL-2.0
// Looks in on a connection's statements every so many engine steps, to fail them at any row.
#pragma once

#include "store/sqlite_handle.h"

#include <functional>

namespace fixtures {

// Looks in on every statement of a connection every so many of the engine's steps, for as long
// as it lives. A look that returns true stops the statement, which then fails as interrupted:
// a fault that can strike at any row.
class EngineStepWatch {
public:
    EngineStepWatch(const store::Database &db, int every, std::function<bool()> look);
    ~EngineStepWatch();
    EngineStepWatch(const EngineStepWatch &) = delete;
    EngineStepWatch &operator=(const EngineStepWatch &) = delete;

private:
    const store::Database &m_db;
    std::function<bool()> m_look;
};

} // namespace fixtures
