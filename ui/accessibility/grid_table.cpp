// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a table's children are all its cells, which Orca walks whole; no Qt mends it.
#include "ui/accessibility/grid_table.h"

#include "ui/accessibility/grid_part.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <utility>

namespace ui::accessibility {

// Answers a screen reader's questions about a table view in two ways: as a table, by a cell's
// model row and column, and as a tree of the column titles and the rows in sight. Both ways end in
// part(), which makes an object when first asked and keeps its id in m_parts, so a cell has the
// same object by either way until dropParts empties that store. notifyCell goes the other way,
// from the view to assistive technology, and names its cell through the same cellAt.
GridTable::GridTable(QTableView *view) : QAccessibleWidget(view, QAccessible::Table)
{
    // Queued and unqueued alike: the view tells assistive technology of a reset only while one
    // is listening, and a part made in the meantime must not outlive its row.
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const auto drop = [this] { dropParts(); };
    m_modelWatch = {
        QObject::connect(model, &QAbstractItemModel::modelReset, view, drop),
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, drop),
        QObject::connect(model, &QAbstractItemModel::rowsInserted, view, drop),
        QObject::connect(model, &QAbstractItemModel::rowsMoved, view, drop),
        QObject::connect(model, &QAbstractItemModel::columnsRemoved, view, drop),
        QObject::connect(model, &QAbstractItemModel::columnsInserted, view, drop),
        QObject::connect(model, &QAbstractItemModel::layoutChanged, view, drop),
    };
}

GridTable::~GridTable()
{
    // The connections have the view as their context, and a GridTable is no QObject, so its own
    // end would not break them: the next model signal would run the lambda on a dead table. The
    // view can outlive its table, as when renewAccessibleObject drops it.
    for (const QMetaObject::Connection &watch : std::as_const(m_modelWatch))
        QObject::disconnect(watch);
    dropParts();
}

QTableView *GridTable::view() const { return static_cast<QTableView *>(widget()); }

int GridTable::rowCount() const { return view()->model() ? view()->model()->rowCount() : 0; }

int GridTable::columnCount() const { return view()->model() ? view()->model()->columnCount() : 0; }

QString GridTable::columnDescription(int column) const
{
    return view()->model() ? view()->model()->headerData(column, Qt::Horizontal).toString()
                           : QString();
}

QPair<int, int> GridTable::rowsInSight() const
{
    const int rows = rowCount();
    const int first = view()->rowAt(0);
    if (rows == 0 || first < 0 || !view()->isVisible())
        return {0, -1};
    // rowAt gives -1 where no row lies. At the foot that means the rows end above it, so the
    // model's last row is the last in sight. The {0, -1} above makes last - first + 1 come to 0.
    const int last = view()->rowAt(view()->viewport()->height() - 1);
    return {first, last < 0 ? rows - 1 : last};
}

int GridTable::childCount() const
{
    const auto [first, last] = rowsInSight();
    // The first 1 is the title row. With 3 columns and rows 40 to 49 in sight this is 3 * (1 + 10)
    // = 33; with no row in sight it is 3, the titles alone.
    return columnCount() * (1 + last - first + 1);
}

QAccessibleInterface *GridTable::child(int index) const
{
    const int columns = columnCount();
    if (columns == 0 || index < 0 || index >= childCount())
        return nullptr;
    if (index < columns)
        return title(index);
    const int inRows = index - columns;
    // With 3 columns and row 40 the first in sight, child 7 is 4 places into the cells: row 40 + 4
    // / 3 = 41, column 4 % 3 = 1. indexOfChild must stay the exact reverse: 3 + (41 - 40) * 3 + 1
    // = 7.
    return part(rowsInSight().first + inRows / columns, inRows % columns);
}

int GridTable::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *piece = dynamic_cast<const GridPart *>(child);
    if (!piece || piece->parent() != this)
        return -1;
    const int columns = columnCount();
    if (piece->kind() == GridPart::Title)
        return piece->columnIndex();
    const auto [first, last] = rowsInSight();
    const int row = piece->rowIndex();
    if (row < first || row > last)
        return -1; // scrolled away: no child now, though still the table's cell
    return columns + (row - first) * columns + piece->columnIndex();
}

QAccessibleInterface *GridTable::childAt(int x, int y) const
{
    const QPoint global(x, y);
    const QTableView *grid = view();
    const QPoint inCells = grid->viewport()->mapFromGlobal(global);
    if (grid->viewport()->rect().contains(inCells)) {
        // The index is invalid in the empty space past the last row or column.
        const QModelIndex index = grid->indexAt(inCells);
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    const QHeaderView *titles = grid->horizontalHeader();
    const QPoint inTitles = titles->viewport()->mapFromGlobal(global);
    if (titles->isVisible() && titles->viewport()->rect().contains(inTitles)) {
        const int column = titles->logicalIndexAt(inTitles);
        return column >= 0 ? title(column) : nullptr;
    }
    return nullptr;
}

QRect GridTable::rect() const
{
    // The page clips the grid's foot (ui/lexicon_page), which Qt's own rectangle would reach
    // past, over the status bar: the table is where it shows, inside every widget round it.
    const QWidget *grid = view();
    if (!grid->isVisible())
        return {};
    QRect shown(grid->mapToGlobal(QPoint(0, 0)), grid->size());
    // Each step can only shrink the rectangle: a grid 500 high in a page 400 high with the same
    // top comes out 400 high.
    for (const QWidget *around = grid->parentWidget(); around; around = around->parentWidget())
        shown &= QRect(around->mapToGlobal(QPoint(0, 0)), around->size());
    return shown;
}

void *GridTable::interface_cast(QAccessible::InterfaceType type)
{
    // The cast moves the pointer to the table base. This class has two bases, and a bare this
    // passed through void * would be read as the wrong one.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *GridTable::cellAt(int row, int column) const
{
    // A negative row must stop here, because part() takes it for the title row: cellAt(-1, 2)
    // would otherwise return the title of column 2.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return part(row, column);
}

QAccessibleInterface *GridTable::title(int column) const
{
    if (column < 0 || column >= columnCount())
        return nullptr;
    return part(-1, column);
}

QAccessibleInterface *GridTable::part(int row, int column) const
{
    const QPair<int, int> key(row, column);
    // value() gives 0 for a key not yet kept, and no registered object has the id 0.
    if (const QAccessible::Id id = m_parts.value(key))
        return QAccessible::accessibleInterface(id);
    auto *made = new GridPart(view(), row < 0 ? GridPart::Title : GridPart::Cell, row, column);
    // Registering hands the object to Qt's cache, so m_parts keeps just the id, and dropParts
    // deletes through the cache.
    m_parts.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

void GridTable::dropParts()
{
    // The store is emptied before the first deletion, so a call that comes back in meanwhile finds
    // no id of an object being deleted.
    const auto parts = std::exchange(m_parts, {});
    for (const QAccessible::Id id : parts)
        QAccessible::deleteAccessibleInterface(id);
}

int GridTable::selectedCellCount() const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    return selection ? int(selection->selectedIndexes().size()) : 0;
}

QList<QAccessibleInterface *> GridTable::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    if (const QItemSelectionModel *selection = view()->selectionModel()) {
        for (const QModelIndex &index : selection->selectedIndexes())
            cells << cellAt(index.row(), index.column());
    }
    return cells;
}

void GridTable::modelChange(QAccessibleTableModelChangeEvent *event)
{
    // New data leaves each cell at its row and column, so the objects a screen reader already
    // holds stay valid.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        dropParts();
}

void notifyCell(QTableView *view, const QModelIndex &index, QAccessible::Event event)
{
    // With nothing listening, no accessible objects are made. The index is invalid when
    // GridView::selectionChanged takes value(0) of an empty selection, as when nothing was
    // deselected.
    if (!QAccessible::isActive() || !index.isValid())
        return;
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = grid ? grid->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(index.row(), index.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent notice(cell, event);
    QAccessible::updateAccessibility(&notice);
}

} // namespace ui::accessibility
