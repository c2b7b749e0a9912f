// SPDX-License-Identifier: MPL-2.0
// The entry window's heading, which can show where the search text stands in the term.
#include "ui/marked_heading.h"

#include "ui/marks/mark_look.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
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
    const qreal top = area.top() + (area.height() - metrics.height()) / 2;
    QPainterPath marked;
    QList<QRectF> spans;
    for (const MarkRange &mark : m_marks) {
        const qreal from = left + line.cursorToX(mark.start);
        const qreal to = left + line.cursorToX(mark.start + mark.length);
        spans.append(QRectF(std::min(from, to), top, std::abs(to - from), metrics.height()));
        marked.addRect(spans.last());
    }

    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const MarkLook look = markLook(palette(), group, palette().color(backgroundRole()), font());
    QPainterPath outside;
    outside.addRect(rect());
    painter.save();
    painter.setClipPath(outside.subtracted(marked));
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
    painter.restore();

    for (const QRectF &span : spans)
        painter.fillRect(span, look.fill);
    QPalette markPalette = palette();
    markPalette.setColor(foregroundRole(), look.text);
    painter.save();
    painter.setClipPath(marked);
    style()->drawItemText(&painter, area, flags, markPalette, isEnabled(), text(),
                          foregroundRole());
    painter.restore();
    // Not by colour alone: a line under each mark.
    const qreal thickness = std::max<qreal>(1, metrics.lineWidth());
    const qreal under = top + metrics.ascent() + metrics.underlinePos();
    for (const QRectF &span : spans)
        painter.fillRect(QRectF(span.left(), under, span.width(), thickness), look.underline);
}

} // namespace ui
