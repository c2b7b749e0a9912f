// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: the application lists its hidden windows too; goes when Qt lists only the shown.
#include "ui/accessibility/shown_windows.h"

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/page_renewal.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QList>

namespace ui::accessibility {
namespace {

// The application, its children the top levels that show. A window's state is asked each time,
// so a window is in the list from the moment it shows to the moment it hides, with no event of
// ours in between.
class AccessibleApplication : public QAccessibleApplication {
public:
    int childCount() const override { return static_cast<int>(shownWindows().size()); }
    QAccessibleInterface *child(int index) const override { return shownWindows().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return static_cast<int>(shownWindows().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> shownWindows() const
    {
        QList<QAccessibleInterface *> shown;
        for (int index = 0, count = QAccessibleApplication::childCount(); index < count; ++index) {
            QAccessibleInterface *window = QAccessibleApplication::child(index);
            if (window != nullptr && window->isValid() && !window->state().invisible)
                shown.append(window);
        }
        return shown;
    }
};

QAccessibleInterface *accessibleApplication(const QString &, QObject *object)
{
    return object == qApp ? new AccessibleApplication : nullptr;
}

} // namespace

void listShownWindowsOnly()
{
    installFactoryOnce(accessibleApplication);
    // An object Qt made before, for assistive technology that asked early, gives way to ours.
    if (!dynamic_cast<AccessibleApplication *>(QAccessible::queryAccessibleInterface(qApp)))
        renewAccessibleObject(qApp);
}

} // namespace ui::accessibility
