// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a page is no child of its tab, so Orca 48 takes the tab's selection for a move.
#include "ui/accessibility/page_tabs.h"

#include "ui/accessibility/page_renewal.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>

namespace ui::accessibility {
namespace {

QString withoutAmpersands(QString text)
{
    // "&&" is a shown "&"; a lone "&" marks the mnemonic and is not shown.
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0;
         at = text.indexOf(QLatin1Char('&'), at + 1))
        text.remove(at, 1);
    return text;
}

QAccessibleInterface *tabOfPage(QTabWidget *tabs, QWidget *page)
{
    const int index = tabs->indexOf(page);
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
    return index >= 0 && bar ? bar->child(index) : nullptr;
}

// One tab of the bar, holding its page as its one child.
class AccessiblePageTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessiblePageTab(QTabBar *bar, int index) : m_bar(bar), m_index(index) {}

    int index() const { return m_index; }
    QWidget *page() const
    {
        auto *tabs = qobject_cast<QTabWidget *>(m_bar->parentWidget());
        return tabs ? tabs->widget(m_index) : nullptr;
    }

    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject *object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // As Qt's own tab: the current tab is the selected one and the bar's focus.
        state = parent()->state();
        state.selectable = true;
        state.focused = m_index == m_bar->currentIndex();
        state.selected = state.focused;
        return state;
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = m_bar->tabRect(m_index);
        return {m_bar->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name: {
            const QString name = m_bar->accessibleTabName(m_index);
            return name.isEmpty() ? withoutAmpersands(m_bar->tabText(m_index)) : name;
        }
        case QAccessible::Description:
            return m_bar->tabToolTip(m_index);
        case QAccessible::Help:
            return m_bar->tabWhatsThis(m_index);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_bar.data());
    }
    int childCount() const override { return isValid() && page() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && childCount() ? QAccessible::queryAccessibleInterface(page())
                                           : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() && child->object() == page() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *shown = child(0);
        return shown && shown->rect().contains(x, y) ? shown : nullptr;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (isValid() && name == pressAction())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// The tab bar, its tabs as its children. The selection (Qt 6.5 on) is the current tab.
class AccessibleTabBar : public QAccessibleWidget
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    ,
                         public QAccessibleSelectionInterface
#endif
{
public:
    explicit AccessibleTabBar(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~AccessibleTabBar() override
    {
        for (const QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        if (const QAccessible::Id id = m_tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto *tab = new AccessiblePageTab(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && child->role() == QAccessible::PageTab && child->parent() == this)
            return static_cast<const AccessiblePageTab *>(child)->index();
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (child(index)->rect().contains(x, y))
                return child(index);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override { return child(bar()->currentIndex()); }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            QAccessibleInterface *current = child(bar()->currentIndex());
            return current ? current->text(kind) : QString();
        }
        return QAccessibleWidget::text(kind);
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::SelectionInterface)
            return static_cast<QAccessibleSelectionInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int selectedItemCount() const override { return bar()->currentIndex() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface *> selectedItems() const override
    {
        QAccessibleInterface *current = selectedItem(0);
        return current ? QList<QAccessibleInterface *>{current} : QList<QAccessibleInterface *>{};
    }
    QAccessibleInterface *selectedItem(int selectionIndex) const override
    {
        return selectionIndex == 0 ? child(bar()->currentIndex()) : nullptr;
    }
    bool isSelected(QAccessibleInterface *item) const override
    {
        return item && item == selectedItem(0);
    }
    bool select(QAccessibleInterface *item) override
    {
        const int index = indexOfChild(item);
        if (index >= 0)
            bar()->setCurrentIndex(index);
        return index >= 0;
    }
    bool unselect(QAccessibleInterface *) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }
#endif

private:
    mutable QHash<int, QAccessible::Id> m_tabs;
};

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

PageTabs::PageTabs(QWidget *parent) : QTabWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleInTabs);
        return true;
    }();
    (void)installed;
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
