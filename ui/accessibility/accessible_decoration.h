// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a frame drawn for looks is a "frame" to a screen reader; goes when Qt omits it.
#pragma once

#include <QAccessibleWidget>

namespace ui::accessibility {

// A widget drawn only to part the groups of a page: blank space to a screen reader. Qt's own
// calls a frame a frame, which Orca reads as a line of its own in flat review; space that has
// no name it passes over.
class AccessibleDecoration : public QAccessibleWidget {
public:
    explicit AccessibleDecoration(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Whitespace)
    {
    }
};

} // namespace ui::accessibility
