#include "cell_delegate.h"

#include <QAbstractItemView>

namespace ui {
namespace {

// No character of the cell font is narrower than this, so this many pixels never hold more
// than (pixels / kNarrowestGlyph) characters; the margin covers the cell's padding.
constexpr int kNarrowestGlyph = 2;
constexpr int kMarginChars = 32;

} // namespace

CellDelegate::CellDelegate(QAbstractItemView *view) : QStyledItemDelegate(view), m_view(view) {}

void CellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int visibleWidth = m_view->viewport()->width() - option->rect.left();
    const qsizetype fits = std::max(0, visibleWidth) / kNarrowestGlyph + kMarginChars;
    if (option->text.size() > fits)
        option->text.truncate(fits);
}

} // namespace ui
