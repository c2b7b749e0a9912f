// SPDX-License-Identifier: MPL-2.0
// The grid's keys for a keyboard user.
#include "ui/grid_keyboard.h"

#include "ui/accessibility/grid_table.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTableView>

namespace ui {

GridKeyboard::GridKeyboard(QTableView *grid, std::function<void()> open)
    : QObject(grid), m_grid(grid), m_open(std::move(open))
{
    // The filter sees the grid's events before the grid does: true keeps an event from it, false
    // lets it through.
    grid->installEventFilter(this);
}

bool GridKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_grid)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // The grid's own focus event names the table, and comes after this one; the cell's
        // follows it.
        QMetaObject::invokeMethod(this, &GridKeyboard::announceCurrentCell, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && key->modifiers().testFlag(Qt::ControlModifier)) {
        // Returning true alone would end the key here; ignored as well, it is offered by Qt to the
        // grid's parent widgets.
        event->ignore(); // on to the page control
        return true;
    }
    if (key->key() == Qt::Key_Backtab && key->modifiers() == Qt::ShiftModifier) {
        const QModelIndex current = m_grid->currentIndex();
        if (!current.isValid() || (current.row() == 0 && current.column() == 0)) {
            focusPrevious();
            return true;
        }
        // From any other cell the grid's own handling steps back one cell.
        return false;
    }
    const bool endKey = key->key() == Qt::Key_Home || key->key() == Qt::Key_End;
    if (endKey && key->modifiers() == Qt::ControlModifier) {
        // With 200 rows Ctrl+End goes to row 199; an empty result gives -1, which goToRow() turns
        // away.
        goToRow(key->key() == Qt::Key_Home ? 0 : m_grid->model()->rowCount() - 1);
        return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        key->modifiers() == Qt::NoModifier) {
        m_open();
        return true;
    }
    return false;
}

void GridKeyboard::focusPrevious()
{
    // Walks the focus chain backwards past widgets that Tab could not reach. The chain is a ring,
    // so coming round to the grid ends the loop and leaves the focus where it is.
    for (QWidget *widget = m_grid->previousInFocusChain(); widget != m_grid;
         widget = widget->previousInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled()) {
            widget->setFocus(Qt::BacktabFocusReason);
            return;
        }
    }
}

void GridKeyboard::goToRow(int row)
{
    if (row < 0)
        return;
    // Without a current cell there is no column to keep, so the first is taken.
    const QModelIndex current = m_grid->currentIndex();
    m_grid->setCurrentIndex(m_grid->model()->index(row, current.isValid() ? current.column() : 0));
}

void GridKeyboard::announceCurrentCell()
{
    // The call was queued when the focus came in, and the focus may have moved on since; a cell is
    // then not announced.
    if (m_grid->hasFocus())
        accessibility::notifyCell(m_grid, m_grid->currentIndex(), QAccessible::Focus);
}

} // namespace ui
