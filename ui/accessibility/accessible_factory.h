// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: own interfaces come only through factories; goes with the last of them.
#pragma once

#include <QAccessible>
#include <QList>

namespace ui::accessibility {

// Installs the factory once, however often it is asked for: each widget class installs its own
// when its first widget is made.
inline void installFactoryOnce(QAccessible::InterfaceFactory factory)
{
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.append(factory);
    QAccessible::installFactory(factory);
}

// Installs, once, the factory that gives every widget of the class Widget the accessible
// interface Accessible in place of Qt's own.
template <typename Widget, typename Accessible> void installAccessibleFactory()
{
    installFactoryOnce([](const QString &className, QObject *object) -> QAccessibleInterface * {
        if (object->isWidgetType() &&
            className == QLatin1String(Widget::staticMetaObject.className()))
            return new Accessible(static_cast<Widget *>(object));
        return nullptr;
    });
}

} // namespace ui::accessibility
