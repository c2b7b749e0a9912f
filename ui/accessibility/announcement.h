// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2: no way to have a screen reader speak a passing message; Qt 6.8's announcement does.
#pragma once

class QString;
class QWidget;

namespace ui::accessibility {

// Has a screen reader speak the message now, without moving the focus, as news from the
// widget's window: a change the user made that shows nowhere the focus is (a zoom level).
// With Qt 6.8 and later it is an announcement. Qt 6.4 has none, and Orca 43 speaks no change of
// a name or description on the focused grid's cells; what it does speak is a notification that
// comes into sight, so a notification without a size of its own, in the window, comes and goes.
void announce(QWidget *widget, const QString &message);

} // namespace ui::accessibility
