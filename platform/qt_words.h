// SPDX-License-Identifier: MPL-2.0
// Qt's own words (context menus, standard buttons) in Hungarian, as the rest of the interface.
#pragma once

namespace platform {

// Installs Qt's Hungarian translation, built into the program, whatever the system's language
// is. Call once the application object exists, before any window is made.
void installQtHungarian();

} // namespace platform
