// SPDX-License-Identifier: MPL-2.0
// Paints a grid cell as one line of text, laying out only what can show.
#include "ui/cell_delegate.h"

#include "ui/look/contrast.h"
#include "ui/marks/mark_look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>

namespace ui {
namespace {

// No character of the cell font that takes room is narrower than this, so this many pixels
// never hold more than (pixels / kNarrowestGlyph) of them; the margin covers the cell's padding.
constexpr int kNarrowestGlyph = 2;
constexpr int kMarginChars = 32;

// Characters drawn with no width of their own, or as little as a tab needs to reach its stop.
bool mayTakeNoRoom(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7f && unit < 0xa0) || unit == 0xad ||
           (unit >= 0x300 && unit < 0x370) || (unit >= 0x200b && unit < 0x2010) ||
           (unit >= 0x2060 && unit < 0x2070) || unit == 0xfeff;
}

// How many characters of the text can reach into the first `pixels` of a cell, at most.
qsizetype visibleLength(const QString &text, int pixels)
{
    qsizetype length = 0;
    for (int covered = 0; length < text.size() && covered <= pixels; ++length)
        covered += mayTakeNoRoom(text.at(length).unicode()) ? 0 : kNarrowestGlyph;
    return length + kMarginChars;
}

} // namespace

CellDelegate::CellDelegate(QAbstractItemView *view) : QStyledItemDelegate(view), m_view(view) {}

void CellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int visibleWidth = m_view->viewport()->width() - option->rect.left();
    const qsizetype fits = visibleLength(option->text, std::max(0, visibleWidth));
    if (option->text.size() > fits)
        option->text.truncate(fits);
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();

    const QPalette::ColorGroup group =
        cell.state & QStyle::State_Enabled
            ? (cell.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive)
            : QPalette::Disabled;
    const bool selected = cell.state.testFlag(QStyle::State_Selected);
    // The current cell is filled with the selection's colour while the grid has the focus, and
    // framed; with the focus elsewhere it keeps a paler fill, so the row can still be found.
    const bool gridHasFocus = m_view->hasFocus();
    const QString text = cell.text;
    cell.text.clear();
    QColor textColour =
        cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    QColor background = cell.palette.color(group, QPalette::Base); // what a mark stands on
    if (selected && !gridHasFocus) {
        cell.state &= ~QStyle::State_Selected;
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        const QColor fill = look::mixed(cell.palette.color(group, QPalette::Base),
                                        cell.palette.color(group, QPalette::Highlight), 0.3);
        painter->fillRect(cell.rect, fill);
        textColour = look::readableFor(cell.palette.color(group, QPalette::Text), fill, cell.font);
        background = fill;
    } else if (selected) {
        // The selection's own pair is not always readable (Fusion's white on light blue): the
        // fill darkens or lightens until it is.
        const QColor highlight = cell.palette.color(group, QPalette::Highlight);
        const QColor fill = look::readableFor(highlight, textColour, cell.font);
        cell.palette.setColor(group, QPalette::Highlight, fill);
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        background = fill;
    } else {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    }

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(textColour);
    // Cut at the cell's edge, as the stock delegate cuts, not at the text's margin.
    painter->setClipRect(cell.rect);
    const QRect textArea = cell.rect.adjusted(margin, 0, -margin, 0);
    if (!drawMarkedText(painter, cell, textArea, text, index, group, background))
        painter->drawText(textArea,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                          text);
    if (selected && gridHasFocus) {
        // In the window's text colour, which stands out from both the fill and the grid's base.
        painter->setPen(QPen(QApplication::palette(widget).color(group, QPalette::WindowText), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(cell.rect).adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

QList<MarkRange> CellDelegate::marksShown(const QModelIndex &index, qsizetype shownLength) const
{
    QList<MarkRange> shown;
    if (m_marks.isEmpty())
        return shown;
    // Found in the whole text, not in the part drawn: a match that runs past the cut is still
    // marked as far as it shows.
    for (const MarkRange &mark : m_marks.in(index.data().toString())) {
        if (mark.start >= shownLength)
            break;
        shown.append({mark.start, int(std::min<qsizetype>(mark.length, shownLength - mark.start))});
    }
    return shown;
}

bool CellDelegate::drawMarkedText(QPainter *painter, const QStyleOptionViewItem &cell,
                                  const QRect &area, const QString &shown, const QModelIndex &index,
                                  QPalette::ColorGroup group, const QColor &background) const
{
    const QList<MarkRange> marks = marksShown(index, shown.size());
    if (marks.isEmpty())
        return false;
    const MarkLook look = markLook(cell.palette, group, background, cell.font);
    QTextCharFormat marked;
    marked.setBackground(look.fill);
    marked.setForeground(look.text);
    marked.setFontUnderline(true);
    marked.setUnderlineColor(look.underline);
    QList<QTextLayout::FormatRange> formats;
    formats.reserve(marks.size());
    for (const MarkRange &mark : marks)
        formats.append({mark.start, mark.length, marked});
    // One line laid out as drawText lays it out, centred the same way, so the text stands
    // where it stands in a cell without marks.
    QTextLayout layout(shown, cell.font, painter->device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(area.width());
    layout.endLayout();
    const qreal top = area.top() + (area.height() - line.height()) / 2;
    layout.draw(painter, QPointF(area.left(), top), formats);
    return true;
}

} // namespace ui
