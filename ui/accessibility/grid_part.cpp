// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: Qt's table cell classes are private, so our table has its own; goes with it.
#include "ui/accessibility/grid_part.h"

#include "ui/accessibility/grid_table.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace ui::accessibility {

GridPart::GridPart(QTableView *view, Kind kind, int row, int column)
    : m_view(view), m_kind(kind), m_row(row), m_column(column)
{
}

bool GridPart::isValid() const
{
    if (!m_view || !m_view->model())
        return false;
    const QAbstractItemModel *model = m_view->model();
    const bool rowValid = m_kind == Title || (m_row >= 0 && m_row < model->rowCount());
    const bool columnValid =
        m_kind == Indicator || (m_column >= 0 && m_column < model->columnCount());
    return rowValid && columnValid;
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
    switch (m_kind) {
    case Cell:
        return index().data().toString();
    case Title:
        return m_view->model()->headerData(m_column, Qt::Horizontal).toString();
    case Indicator:
        break; // the marker is a drawing: nothing to say, on any row
    }
    return {};
}

QRect GridPart::shownRect(QWidget *area, const QRect &inArea)
{
    const QRect shown = inArea.intersected(area->rect());
    if (shown.isEmpty())
        return {};
    return QRect(area->mapToGlobal(shown.topLeft()), shown.size());
}

QRect GridPart::rect() const
{
    if (!isValid())
        return {};
    switch (m_kind) {
    case Cell:
        return shownRect(m_view->viewport(), m_view->visualRect(index()));
    case Title: {
        QHeaderView *titles = m_view->horizontalHeader();
        return shownRect(titles->viewport(),
                         QRect(titles->sectionViewportPosition(m_column), 0,
                               titles->sectionSize(m_column), titles->height()));
    }
    case Indicator: {
        QHeaderView *indicator = m_view->verticalHeader();
        return shownRect(indicator->viewport(),
                         QRect(0, indicator->sectionViewportPosition(m_row), indicator->width(),
                               indicator->sectionSize(m_row)));
    }
    }
    return {};
}

QAccessible::Role GridPart::role() const
{
    // The indicator column is a plain cell: as a row header with no name, a screen reader would
    // say "row header" before every row.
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
    auto *table = dynamic_cast<GridTable *>(parent());
    if (!table)
        return {};
    return {table->title(m_column)};
}

} // namespace ui::accessibility
