// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: Qt's table cell classes are private, so our table has its own; goes with it.
#include "ui/accessibility/grid_part.h"

#include "ui/accessibility/grid_table.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace ui::accessibility {

// Describes one cell or column title of a table view to a screen reader, reading text, place and
// state from the view and its model at each call. The kind decides the source: a cell goes through
// index(), a title through the header. Most answers depend on isValid(), since the model can
// shrink or the view go away while a part is still held.
GridPart::GridPart(QTableView *view, Kind kind, int row, int column)
    : m_view(view), m_kind(kind), m_row(row), m_column(column)
{
}

bool GridPart::isValid() const
{
    if (!m_view || !m_view->model())
        return false;
    const QAbstractItemModel *model = m_view->model();
    // A title's row is -1, so its row is not tested; its column still is.
    const bool rowValid = m_kind == Title || (m_row >= 0 && m_row < model->rowCount());
    return rowValid && m_column >= 0 && m_column < model->columnCount();
}

QAccessibleInterface *GridPart::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QModelIndex GridPart::index() const
{
    return isValid() && m_kind == Cell ? m_view->model()->index(m_row, m_column) : QModelIndex();
}

QString GridPart::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name || !isValid())
        return {};
    return m_kind == Cell ? index().data().toString()
                          : m_view->model()->headerData(m_column, Qt::Horizontal).toString();
}

QRect GridPart::shownRect(QWidget *area, const QRect &inArea)
{
    // Cuts the part to what shows: in an area 100 high, a cell 30 high at y 90 keeps 10. One
    // scrolled wholly away gets an empty rectangle.
    const QRect shown = inArea.intersected(area->rect());
    if (shown.isEmpty())
        return {};
    return QRect(area->mapToGlobal(shown.topLeft()), shown.size());
}

QRect GridPart::rect() const
{
    if (!isValid())
        return {};
    if (m_kind == Cell)
        return shownRect(m_view->viewport(), m_view->visualRect(index()));
    // The section's position already allows for scrolling and can be negative: a title 80 wide at
    // -30 is cut to the 50 pixels still in view.
    QHeaderView *titles = m_view->horizontalHeader();
    return shownRect(titles->viewport(), QRect(titles->sectionViewportPosition(m_column), 0,
                                               titles->sectionSize(m_column), titles->height()));
}

QAccessible::Role GridPart::role() const
{
    return m_kind == Title ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State GridPart::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    // Off screen is not hidden: a part scrolled away keeps its states, so a screen reader that
    // met it there holds nothing stale when it scrolls back. Only the rows on screen are the
    // table's children.
    state.invisible = !m_view->isVisible();
    if (m_kind != Cell)
        return state;
    state.selectable = state.focusable = true;
    state.selected = isSelected();
    // Invalid indexes compare equal, so the isValid() test above matters: without it, a part the
    // model no longer has would match a view with no current cell.
    state.focused = m_view->currentIndex() == index();
    return state;
}

void *GridPart::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

bool GridPart::isSelected() const
{
    return m_kind == Cell && isValid() && m_view->selectionModel() != nullptr &&
           m_view->selectionModel()->isSelected(index());
}

QList<QAccessibleInterface *> GridPart::columnHeaderCells() const
{
    if (m_kind != Cell || !isValid())
        return {};
    // The titles belong to the table's interface. If the view's interface is missing or of another
    // class, the cell reports no headers.
    auto *table = dynamic_cast<GridTable *>(parent());
    if (!table)
        return {};
    return {table->title(m_column)};
}

} // namespace ui::accessibility
