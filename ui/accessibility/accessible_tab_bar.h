// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: Qt's tabs hold no page; these hold theirs, for page_tabs.h. Goes with it.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

namespace ui::accessibility {

// A tab widget's bar, its tabs as its children, each tab holding its page as its one child. The
// tabs are made as they are asked for, and go with the bar's object. The selection (Qt 6.5 on)
// is the current tab.
class AccessibleTabBar : public QAccessibleWidget
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    ,
                         public QAccessibleSelectionInterface
#endif
{
public:
    explicit AccessibleTabBar(QTabBar *bar);
    ~AccessibleTabBar() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text kind) const override;

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    void *interface_cast(QAccessible::InterfaceType type) override;
    int selectedItemCount() const override;
    QList<QAccessibleInterface *> selectedItems() const override;
    QAccessibleInterface *selectedItem(int selectionIndex) const override;
    bool isSelected(QAccessibleInterface *item) const override;
    bool select(QAccessibleInterface *item) override;
    bool unselect(QAccessibleInterface *) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }
#endif

private:
    QTabBar *bar() const;

    mutable QHash<int, QAccessible::Id> m_tabs;
};

} // namespace ui::accessibility
