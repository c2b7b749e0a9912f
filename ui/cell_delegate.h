// SPDX-License-Identifier: MPL-2.0
// Paints a grid cell as one line of text cut at the cell's edge.
#pragma once

#include "ui/marks/mark_look.h"
#include "ui/marks/search_marks.h"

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

    // What the cells mark: the matches of the search that made the grid's result.
    void setSearchMarks(const SearchMarks &marks) { m_marks = marks; }
    // The marks in the part of the cell's text that is drawn, in UTF-16 units of that part.
    QList<MarkRange> marksShown(const QModelIndex &index, qsizetype shownLength) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    // Draws the text shown in the cell with its marks; false, drawing nothing, where none of
    // them shows.
    bool drawMarkedText(QPainter *painter, const QStyleOptionViewItem &cell, const QRect &area,
                        const QString &shown, const QModelIndex &index, QPalette::ColorGroup group,
                        const QColor &background) const;

    QAbstractItemView *m_view;
    SearchMarks m_marks;
    mutable MarkLookCache m_markLooks;
};

} // namespace ui
