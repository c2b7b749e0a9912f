// SPDX-License-Identifier: MPL-2.0
// The entry window's heading, which can show where the search text stands in the term.
#include "ui/marked_heading.h"

#include "ui/marks/mark_look.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>
#include <QTextLayout>

namespace ui {

MarkedHeading::MarkedHeading(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void MarkedHeading::setMarks(const QList<MarkRange> &marks)
{
    m_marks = marks;
    update();
}

void MarkedHeading::paintEvent(QPaintEvent *event)
{
    if (m_marks.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // The text is drawn by the same call as the label's own, once outside the marks in the
    // label's colour and once inside them in the mark's, so the glyphs stand where they stood.
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));

    QTextLayout layout(text(), font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal left = area.left() + (area.width() - line.naturalTextWidth()) / 2;
    const QFontMetricsF metrics(font());
    const qreal baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    // Tahoma has no italic of its own: its letters lean as the machine slants them, about a
    // fifth of their height, and a mark leans with them so that it holds its letters whole.
    const qreal lean = font().italic() ? 0.2 : 0.0;
    const auto at = [&](qreal x, qreal height) {
        return QPointF(x + lean * height, baseline - height);
    };
    QPainterPath marked;
    QList<QPolygonF> spans;
    QList<QLineF> underlines;
    const qreal under = metrics.underlinePos();
    for (const MarkRange &mark : m_marks) {
        const qreal from = left + line.cursorToX(mark.start);
        const qreal to = left + line.cursorToX(mark.start + mark.length);
        spans.append(QPolygonF({at(from, -metrics.descent()), at(to, -metrics.descent()),
                                at(to, metrics.ascent()), at(from, metrics.ascent())}));
        marked.addPolygon(spans.last());
        marked.closeSubpath();
        underlines.append(QLineF(at(from, -under), at(to, -under)));
    }

    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const MarkLook look = markLook(palette(), group, palette().color(backgroundRole()), font());
    QPainterPath outside;
    outside.addRect(rect());
    painter.save();
    painter.setClipPath(outside.subtracted(marked));
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
    painter.restore();

    painter.setPen(Qt::NoPen);
    painter.setBrush(look.fill);
    for (const QPolygonF &span : spans)
        painter.drawPolygon(span);
    QPalette markPalette = palette();
    markPalette.setColor(foregroundRole(), look.text);
    painter.save();
    painter.setClipPath(marked);
    style()->drawItemText(&painter, area, flags, markPalette, isEnabled(), text(),
                          foregroundRole());
    painter.restore();
    // Not by colour alone: a line under each mark.
    painter.setPen(
        QPen(look.underline, std::max<qreal>(1, metrics.lineWidth()), Qt::SolidLine, Qt::FlatCap));
    for (const QLineF &underline : underlines)
        painter.drawLine(underline);
}

} // namespace ui
