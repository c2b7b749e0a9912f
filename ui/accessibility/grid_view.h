// Qt 6.4.2: a table view's focus and selection events name a cell by Qt's own child number;
// stays with the grid's own table (grid_table.h), whose children are the rows in sight.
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
