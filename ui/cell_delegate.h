// SPDX-License-Identifier: MPL-2.0
// Paints a grid cell as one line of text cut at the cell's edge.
#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace ui {

// Paints a grid cell as one line of text cut at the cell's edge, with only as much of the text
// as can show. A meaning runs to thousands of characters in a column far wider than the grid;
// laying all of it out, as the stock delegate does several times a cell to place and elide it,
// would cost most of the time a screenful of rows takes to paint.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QAbstractItemView *m_view;
};

} // namespace ui
