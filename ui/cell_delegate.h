#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace ui {

// Paints a grid cell with only as much of its text as can show. A meaning runs to thousands
// of characters in a column far wider than the grid; laying all of it out for every painted
// cell would only cost time, since the cell clips it anyway.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(QAbstractItemView *view);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QAbstractItemView *m_view;
};

} // namespace ui
