// SPDX-License-Identifier: MPL-2.0
// Looks in on a connection's statements every so many engine steps.
#include "tests/support/engine_steps.h"

#include <sqlite3.h>

namespace fixtures {

EngineStepWatch::EngineStepWatch(const store::Database &db, int every, std::function<bool()> look)
    : m_db(db), m_look(std::move(look))
{
    sqlite3_progress_handler(
        m_db.handle(), every,
        [](void *watch) { return static_cast<EngineStepWatch *>(watch)->m_look() ? 1 : 0; }, this);
}

EngineStepWatch::~EngineStepWatch()
{
    // The watch holds only a reference, so the Database object must outlive it; a null handle
    // means there is no connection to take the handler from.
    if (m_db.handle())
        sqlite3_progress_handler(m_db.handle(), 0, nullptr, nullptr);
}

} // namespace fixtures
