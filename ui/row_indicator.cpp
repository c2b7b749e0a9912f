// SPDX-License-Identifier: MPL-2.0
// The grid's indicator column, with a marker beside the current row.
#include "ui/row_indicator.h"

#include "ui/data_source.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace ui {

RowIndicator::RowIndicator(const DataSource &source, QWidget *parent)
    : QHeaderView(Qt::Vertical, parent), m_source(source)
{
}

void RowIndicator::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (logicalIndex != m_source.currentRow())
        return;
    // A small solid triangle pointing right, centred in the section.
    const int half = std::max(2, std::min(rect.width(), rect.height()) / 3);
    const QPoint centre = rect.center();
    QPolygon arrow;
    // In a section 16 wide and 18 high, half is 5: the back edge is 2 left of the centre, the tip
    // 3 right of it.
    arrow << QPoint(centre.x() - half / 2, centre.y() - half)
          << QPoint(centre.x() - half / 2, centre.y() + half)
          << QPoint(centre.x() + half - half / 2, centre.y());
    painter->save();
    painter->setClipRect(rect); // the style leaves its own clip behind
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::ButtonText));
    painter->drawPolygon(arrow);
    painter->restore();
}

} // namespace ui
