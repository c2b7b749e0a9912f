// SPDX-License-Identifier: MPL-2.0
// The program-wide database-wait pointer, for as long as the guard lives.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace platform {

// The program-wide database-wait pointer for as long as the guard lives, so the pointer comes
// back also when a statement fails and the handler leaves early.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace platform
