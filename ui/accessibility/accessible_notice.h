// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2: no announcement, and a name's change reaches AT-SPI without the name; goes with 6.4.
#pragma once

#include <QAccessibleWidget>
#include <QLabel>

namespace ui::accessibility {

// A label that tells what it shows each time it is shown again. Qt 6.4 has no announcement to
// send, and its AT-SPI bridge passes a name or description change on with the object in place
// of the new text, which Orca cannot speak. Orca speaks a notification that becomes showing,
// by its name: the label is one, named by its text.
class AccessibleNotice : public QAccessibleWidget {
public:
    explicit AccessibleNotice(QLabel *label) : QAccessibleWidget(label, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace ui::accessibility
