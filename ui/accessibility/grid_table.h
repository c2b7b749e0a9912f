// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a table's children are all its cells, which Orca walks whole; no Qt mends it.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPair>

class QModelIndex;
class QTableView;

namespace ui::accessibility {

// The grid as a screen reader's table. The table is the whole result: its row count is the
// result's, and any cell is reached by its row and column. Its children are what is on screen:
// the column titles, then the cells of each row in sight. A screen reader that reads every child
// (Orca's flat review does) so asks the model for the rows in sight only, however long the
// result. The indicator column is no part of it: its marker repeats the focus, and a cell for it
// would be a nameless data item on every row, read as "blank" before each entry.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(QTableView *view);
    ~GridTable() override;

    QTableView *view() const;
    QAccessibleInterface *title(int column) const;

    // QAccessibleInterface
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QRect rect() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The grid selects one cell at a time, never a whole row or column.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

private:
    // The rows in sight, first and last; an empty range when there are none.
    QPair<int, int> rowsInSight() const;
    // A part by its row and column: the title row is row -1.
    QAccessibleInterface *part(int row, int column) const;
    // Parts hold rows and columns, which a change of the model's rows makes stale.
    void dropParts();

    mutable QHash<QPair<int, int>, QAccessible::Id> m_parts;
    QList<QMetaObject::Connection> m_modelWatch;
};

// Tells assistive technology that this event concerns the grid's cell at the index: the cell's
// own object, with its true row and column, not Qt's number for a child.
void notifyCell(QTableView *view, const QModelIndex &index, QAccessible::Event event);

} // namespace ui::accessibility
