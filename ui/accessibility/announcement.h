// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2: no way to have a screen reader speak a passing message; Qt 6.8's announcement does.
#pragma once

class QString;
class QWidget;

namespace ui::accessibility {

// Has a screen reader speak the message now, without moving the focus, as news from the
// widget's window: a change the user made that shows nowhere the focus is (a zoom level).
// With Qt 6.8 and later it is an announcement. Qt 6.4 has none. Orca 43 speaks a name change
// only on the focus, and never on a table cell, which is the grid's focus; a notification that
// comes into sight it speaks wherever the focus is. So one without a size of its own comes into
// sight beside the widget, and goes again.
void announce(QWidget *widget, const QString &message);

} // namespace ui::accessibility
