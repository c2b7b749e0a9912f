// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: the application lists its hidden windows too; goes when Qt lists only the shown.
#pragma once

namespace ui::accessibility {

// From now on the application's accessible object has as its children only the top-level
// windows that show. Qt's own lists every top level that has a native window, hidden ones too
// (a dialog closed to be shown again). Orca 48's Say All goes on from the last object of the
// window it reads to the application's next child, whatever its state, so a hidden entry window
// was read after the main window's status bar. A widget hidden inside a window that shows is no
// matter here: it tells that it is not showing, and Orca passes over it.
void listShownWindowsOnly();

} // namespace ui::accessibility
