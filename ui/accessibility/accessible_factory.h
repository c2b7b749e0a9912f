// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: own interfaces come only through factories; goes with the last of them.
#pragma once

#include <QAccessible>

namespace ui::accessibility {

// Installs, once, the factory that gives every widget of the class Widget the accessible
// interface Accessible in place of Qt's own.
template <typename Widget, typename Accessible> void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString &className, QObject *object) -> QAccessibleInterface * {
                if (object->isWidgetType() &&
                    className == QLatin1String(Widget::staticMetaObject.className()))
                    return new Accessible(static_cast<Widget *>(object));
                return nullptr;
            });
        return true;
    }();
    (void)installed;
}

} // namespace ui::accessibility
