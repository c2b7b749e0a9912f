// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: Qt's tabs hold no page; these hold theirs, for page_tabs.h. Goes with it.
#include "ui/accessibility/accessible_tab_bar.h"

#include <QAccessibleActionInterface>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace ui::accessibility {
namespace {

// Shows a tab bar to a screen reader as a list of tabs, each holding the page it opens.
// AccessibleTabBar makes an AccessiblePageTab the first time child() is asked for an index,
// registers it with Qt and keeps its id, so that later calls return the same object. A tab stores
// just the bar and its index, and looks up its name, place and page afresh. Choosing a tab, by
// doAction() or select(), sets the bar's current index, from which the bar's name, focus and
// selection are read.
QString withoutAmpersands(QString text)
{
    // "&&" is a shown "&"; a lone "&" marks the mnemonic and is not shown.
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0;
         at = text.indexOf(QLatin1Char('&'), at + 1))
        text.remove(at, 1);
    // "&Save && exit" has become "Save & exit": each search starts one past the place of the
    // removed character, so the second "&" of a pair is stepped over and kept.
    return text;
}

// One tab of the bar, holding its page as its one child.
class AccessiblePageTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessiblePageTab(QTabBar *bar, int index) : m_bar(bar), m_index(index) {}

    int index() const { return m_index; }

    // No test for a negative index is needed, as child() makes tabs for indexes from 0 up only.
    // The upper bound is tested each time because the bar may have lost tabs since.
    bool isValid() const override { return m_bar != nullptr && m_index < m_bar->count(); }
    // A tab is not a QObject, so Qt cannot find its interface by object; the bar has to register
    // it and keep the id.
    QObject *object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        QAccessibleInterface *bar = parent();
        if (!isValid() || !bar) {
            state.invalid = true;
            return state;
        }
        // As Qt's own tab: the current tab is the selected one and the bar's focus.
        state = bar->state();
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
            // A name set for accessibility wins over the shown text, and is passed on as it is,
            // ampersands included.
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
        return m_bar ? QAccessible::queryAccessibleInterface(m_bar.data()) : nullptr;
    }
    int childCount() const override { return page() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        QWidget *shown = index == 0 ? page() : nullptr;
        return shown ? QAccessible::queryAccessibleInterface(shown) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The test of object() keeps a child without an object from matching a null page(), which
        // would count it as child 0 of a tab that has no page.
        return child && child->object() && child->object() == page() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *shown = child(0);
        return shown && shown->rect().contains(x, y) ? shown : nullptr;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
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
    QWidget *page() const
    {
        // A tab widget's own bar has that widget as its parent. A bar that stands elsewhere has no
        // pages to offer, and its tabs then have no children.
        auto *tabs = isValid() ? qobject_cast<QTabWidget *>(m_bar->parentWidget()) : nullptr;
        return tabs ? tabs->widget(m_index) : nullptr;
    }

    QPointer<QTabBar> m_bar;
    // A place in the bar, not a lasting identity: after tabs are moved or removed, this object
    // speaks for whichever tab now stands at the index, or is invalid if there is none.
    int m_index;
};

} // namespace

AccessibleTabBar::AccessibleTabBar(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList)
{
}

AccessibleTabBar::~AccessibleTabBar()
{
    // The tabs have no QObject whose end would remove them from Qt's registry, so they are deleted
    // here. This goes by id alone and does not need the widget.
    for (const QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar *AccessibleTabBar::bar() const { return static_cast<QTabBar *>(widget()); }

int AccessibleTabBar::childCount() const { return bar()->count(); }

QAccessibleInterface *AccessibleTabBar::child(int index) const
{
    if (index < 0 || index >= bar()->count())
        return nullptr;
    // A missing entry reads as 0, which is no registered id, so 0 means the tab has yet to be
    // made.
    if (const QAccessible::Id id = m_tabs.value(index))
        return QAccessible::accessibleInterface(id);
    auto *tab = new AccessiblePageTab(bar(), index);
    m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int AccessibleTabBar::indexOfChild(const QAccessibleInterface *child) const
{
    // The cast is sound only after the checks before it: a tab role with this bar as parent means
    // an object made by child(). The parent comparison works because Qt keeps one interface for
    // the bar's widget.
    if (child && child->role() == QAccessible::PageTab && child->parent() == this)
        return static_cast<const AccessiblePageTab *>(child)->index();
    return -1;
}

QAccessibleInterface *AccessibleTabBar::childAt(int x, int y) const
{
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface *tab = child(index);
        if (tab->rect().contains(x, y))
            return tab;
    }
    return nullptr;
}

// With no tabs the current index is -1, for which child() returns null.
QAccessibleInterface *AccessibleTabBar::focusChild() const { return child(bar()->currentIndex()); }

QString AccessibleTabBar::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name) {
        QAccessibleInterface *current = child(bar()->currentIndex());
        return current ? current->text(kind) : QString();
    }
    return QAccessibleWidget::text(kind);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
void *AccessibleTabBar::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::SelectionInterface)
        return static_cast<QAccessibleSelectionInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleTabBar::selectedItemCount() const { return bar()->currentIndex() >= 0 ? 1 : 0; }

QList<QAccessibleInterface *> AccessibleTabBar::selectedItems() const
{
    QAccessibleInterface *current = selectedItem(0);
    return current ? QList<QAccessibleInterface *>{current} : QList<QAccessibleInterface *>{};
}

QAccessibleInterface *AccessibleTabBar::selectedItem(int selectionIndex) const
{
    return selectionIndex == 0 ? child(bar()->currentIndex()) : nullptr;
}

bool AccessibleTabBar::isSelected(QAccessibleInterface *item) const
{
    // Comparing pointers is enough, since child() returns the same object for an index each time.
    // The null test keeps a null item from matching the missing selection of an empty bar.
    return item && item == selectedItem(0);
}

bool AccessibleTabBar::select(QAccessibleInterface *item)
{
    // An item that is not one of this bar's tabs gives -1 and leaves the current tab alone.
    const int index = indexOfChild(item);
    if (index >= 0)
        bar()->setCurrentIndex(index);
    return index >= 0;
}
#endif

} // namespace ui::accessibility
