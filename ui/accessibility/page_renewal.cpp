// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a shown widget is told "showing", never "visible"; goes when Qt tells both.
#include "ui/accessibility/page_renewal.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

namespace ui::accessibility {
namespace {

// Sees, among the events of the program's objects, the one addressed to Qt's cache of
// accessible objects.
class CacheFinder : public QObject {
public:
    QObject *cache = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall && watched->inherits("QAccessibleCache"))
            cache = watched;
        return false;
    }
};

// Qt's cache of accessible objects. It watches the end of each object it keeps an accessible
// object for, with a connection to the object's destroyed signal that outlives the accessible
// object. Qt names the cache nowhere in its interface, so it is found once, as the receiver of a
// probe's destroyed signal: emitted from another thread, the signal reaches the cache as an
// event, and an application-wide event filter sees to whom it is addressed.
QObject *accessibleCache()
{
    static QObject *const cache = [] {
        QWidget probe;
        QAccessible::queryAccessibleInterface(&probe); // the cache watches the probe from now on
        CacheFinder finder;
        QCoreApplication::instance()->installEventFilter(&finder);
        QThread *elsewhere = QThread::create([&probe] { emit probe.destroyed(&probe); });
        elsewhere->start();
        elsewhere->wait();
        delete elsewhere;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::instance()->removeEventFilter(&finder);
        return finder.cache;
    }();
    return cache;
}

} // namespace

void renewAccessibleObject(QObject *object)
{
    const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object));
    if (!id)
        return;
    QAccessible::deleteAccessibleInterface(id);
    // The next accessible object watches the object again; only the cache's own watch goes.
    if (QObject *cache = accessibleCache())
        QObject::disconnect(object, &QObject::destroyed, cache, nullptr);
}

namespace {

class RenewalOnShow : public QObject {
public:
    explicit RenewalOnShow(QWidget *page) : QObject(page) { page->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *page = static_cast<QWidget *>(watched);
            renewAccessibleObject(page);
            for (QWidget *widget : page->findChildren<QWidget *>())
                renewAccessibleObject(widget);
        }
        return false;
    }
};

} // namespace

void renewAccessibleObjectsWhenShown(QWidget *page) { new RenewalOnShow(page); }

} // namespace ui::accessibility
