// SPDX-License-Identifier: MPL-2.0
// Paints a grid cell as one line of text, laying out only what can show.
#include "ui/cell_delegate.h"

#include "ui/look/contrast.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGlyphRun>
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
    for (const MarkRange &mark : m_marks.in(index.data().toString(), int(shownLength)))
        shown.append({mark.start, int(std::min<qsizetype>(mark.length, shownLength - mark.start))});
    return shown;
}

bool CellDelegate::drawMarkedText(QPainter *painter, const QStyleOptionViewItem &cell,
                                  const QRect &area, const QString &shown, const QModelIndex &index,
                                  QPalette::ColorGroup group, const QColor &background) const
{
    const QList<MarkRange> marks = marksShown(index, shown.size());
    if (marks.isEmpty())
        return false;
    const MarkLook &look = m_markLooks.look(cell.palette, group, background, cell.font);
    // One line laid out as drawText lays it out, centred the same way, so the text stands
    // where it stands in a cell without marks. It is shaped once: the marks' fills go down
    // first, then the line in the cell's colour, and where the mark's text has a colour of its
    // own, its glyphs are drawn again in it. (Formats or selections of the layout would shape or
    // draw the whole line again for every mark.)
    QTextLayout layout(shown, cell.font, painter->device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true); // kept, not shaped again by each measure and each drawing
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(area.width());
    layout.endLayout();
    const QPointF origin(area.left(), area.top() + (area.height() - line.height()) / 2);

    const QFontMetricsF metrics(cell.font);
    const qreal underlineTop = origin.y() + line.ascent() + metrics.underlinePos();
    const qreal thickness = std::max<qreal>(1, metrics.lineWidth());
    const int visibleRight = m_view->viewport()->width();
    const bool ownColour = look.text != painter->pen().color();
    qsizetype drawn = 0; // the marks that can show
    QRegion filled;
    for (const MarkRange &mark : marks) {
        const qreal left = origin.x() + line.cursorToX(mark.start);
        if (left >= visibleRight)
            break;
        const qreal right = origin.x() + line.cursorToX(mark.start + mark.length);
        const QRectF fill(left, origin.y(), right - left, line.height());
        painter->fillRect(fill, look.fill);
        painter->fillRect(QRectF(left, underlineTop, right - left, thickness), look.underline);
        if (ownColour)
            filled += fill.toAlignedRect();
        ++drawn;
    }
    if (!ownColour) {
        layout.draw(painter, origin);
        return true;
    }
    painter->save();
    painter->setClipRegion(QRegion(cell.rect) - filled, Qt::IntersectClip);
    layout.draw(painter, origin);
    painter->restore();
    painter->setPen(look.text);
    for (const MarkRange &mark : marks.first(drawn))
        for (const QGlyphRun &glyphs : layout.glyphRuns(mark.start, mark.length))
            painter->drawGlyphRun(origin, glyphs);
    return true;
}

} // namespace ui
