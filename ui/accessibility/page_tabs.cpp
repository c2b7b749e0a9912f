// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a tab holds no page, so Orca 48 leaves the page for the newly selected tab.
#include "ui/accessibility/page_tabs.h"

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/accessible_tab_bar.h"
#include "ui/accessibility/page_renewal.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>

namespace ui::accessibility {
namespace {

QAccessibleInterface *tabOfPage(QTabWidget *tabs, QWidget *page)
{
    const int index = tabs->indexOf(page);
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
    return index >= 0 && bar ? bar->child(index) : nullptr;
}

// The stack the pages lie in: they are the tabs' children, so none of its own. A plain
// container, which a screen reader passes over when it is empty and has no name; Qt's own role,
// a layered pane, would be read out in flat review.
class AccessiblePageStack : public QAccessibleWidget {
public:
    explicit AccessiblePageStack(QWidget *stack) : QAccessibleWidget(stack, QAccessible::Client) {}
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

// A page, its tab its parent.
class AccessiblePage : public QAccessibleWidget {
public:
    AccessiblePage(QTabWidget *tabs, QWidget *page) : QAccessibleWidget(page), m_tabs(tabs) {}
    QAccessibleInterface *parent() const override
    {
        QAccessibleInterface *tab = m_tabs ? tabOfPage(m_tabs, widget()) : nullptr;
        return tab ? tab : QAccessibleWidget::parent();
    }

private:
    QPointer<QTabWidget> m_tabs;
};

PageTabs *pageTabsOf(QObject *object)
{
    return object ? qobject_cast<PageTabs *>(object->parent()) : nullptr;
}

QAccessibleInterface *accessibleInTabs(const QString &, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    if (pageTabsOf(object)) {
        if (auto *bar = qobject_cast<QTabBar *>(object))
            return new AccessibleTabBar(bar);
        if (auto *stack = qobject_cast<QStackedWidget *>(object))
            return new AccessiblePageStack(stack);
    }
    auto *page = static_cast<QWidget *>(object);
    if (PageTabs *tabs = pageTabsOf(object->parent()); tabs && tabs->indexOf(page) >= 0)
        return new AccessiblePage(tabs, page);
    return nullptr;
}

} // namespace

PageTabs::PageTabs(QWidget *parent, QTabBar *bar) : QTabWidget(parent)
{
    if (bar)
        setTabBar(bar);
    installFactoryOnce(accessibleInTabs);
    renewAccessibleObjects();
}

void PageTabs::tabInserted(int index) { renewAccessibleObjects(widget(index)); }

void PageTabs::tabRemoved(int) { renewAccessibleObjects(); }

void PageTabs::renewAccessibleObjects(QWidget *page)
{
    renewAccessibleObject(tabBar());
    if (auto *stack = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
        renewAccessibleObject(stack);
    if (page)
        renewAccessibleObject(page);
}

} // namespace ui::accessibility
