// SPDX-License-Identifier: MPL-2.0
// The lexicon page's grid, which shows a cell far wider than itself from the cell's start.
#include "ui/lexicon_grid.h"

#include <QScrollBar>

namespace ui {

LexiconGrid::LexiconGrid(QWidget *parent) : GridView(parent)
{
    setHorizontalScrollMode(ScrollPerPixel);
}

void LexiconGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    GridView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    const QRect cell = visualRect(index);
    const int shown = viewport()->width();
    if (cell.width() > shown && (cell.left() < 0 || cell.left() >= shown))
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.left());
}

} // namespace ui
