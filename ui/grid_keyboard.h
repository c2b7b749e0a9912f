// SPDX-License-Identifier: MPL-2.0
// The grid's keys for a keyboard user, on top of Tab's moving from cell to cell.
#pragma once

#include <QObject>

#include <functional>

class QTableView;

namespace ui {

// The grid's keys for a keyboard user, on top of the Tab key's moving from cell to cell:
// - Return (and Enter) opens the current entry, as a double-click does;
// - Ctrl+Tab and Ctrl+Shift+Tab go to the page control, which switches pages with them
//   everywhere else in the window;
// - Shift+Tab on the first cell leaves the grid backwards instead of wrapping to the last row;
// - Ctrl+Home and Ctrl+End go to the first and the last entry of the result in the same
//   column, as in a data-aware grid (Home and End alone go to the first and the last column).
// When the grid takes the keyboard focus, its current cell is announced as the focus to
// assistive technology, so a screen reader reads the row the keys start from.
class GridKeyboard : public QObject {
    Q_OBJECT
public:
    GridKeyboard(QTableView *grid, std::function<void()> open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusPrevious();
    void goToRow(int row);
    void announceCurrentCell();

    QTableView *m_grid;
    std::function<void()> m_open;
};

} // namespace ui
