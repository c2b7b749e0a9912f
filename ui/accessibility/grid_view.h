// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a table view's events name a cell by Qt's child number; goes with grid_table.
#pragma once

#include <QTableView>

namespace ui::accessibility {

// A table view that a screen reader reads through GridTable: the whole result as the table,
// the rows in sight as its children. Its focus and selection events name the cell's own object,
// which keeps its true row and column however far the grid is scrolled.
class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget *parent = nullptr);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
};

} // namespace ui::accessibility
