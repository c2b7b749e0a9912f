// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a table view's events name a cell by Qt's child number; goes with grid_table.
#include "ui/accessibility/grid_view.h"

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/grid_table.h"

namespace ui::accessibility {

GridView::GridView(QWidget *parent) : QTableView(parent)
{
    installAccessibleFactory<GridView, GridTable>();
}

// QTableView's own versions only add the events by child number; the item view's do the rest.
void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): past QTableView's own, as said above
    QAbstractItemView::currentChanged(current, previous); // scrolls the cell into sight first
    // Only where the grid has the focus: a new result moves the current row of a grid on a
    // hidden page, and the focus is elsewhere. The grid tells of its current cell when the focus
    // comes into it (ui/grid_keyboard).
    if (hasFocus())
        notifyCell(this, current, QAccessible::Focus);
}

void GridView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): past QTableView's own, as said above
    QAbstractItemView::selectionChanged(selected, deselected);
    notifyCell(this, selected.indexes().value(0), QAccessible::SelectionAdd);
    notifyCell(this, deselected.indexes().value(0), QAccessible::SelectionRemove);
}

} // namespace ui::accessibility
