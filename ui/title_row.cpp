// SPDX-License-Identifier: MPL-2.0
// The grid's title row: the column titles as the style draws them, wherever they read well.
#include "ui/title_row.h"

#include "ui/look/contrast.h"
#include "ui/look/painted_text.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionHeader>

namespace ui {

// Paints each section either wholly through the style or, where the style's title reads poorly,
// blank with the title drawn on top. paintSection takes that choice from ownTitleColour, which
// measures section 0 and keeps the answer for each colour group until event sees the palette,
// style or font change. Both set m_withoutTitles around a base class paint, and
// initStyleOptionForIndex then drops the text.
TitleRow::TitleRow(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    // As a table's own title row has it: the current cell's column title is lit.
    setHighlightSections(true);
}

void TitleRow::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (m_withoutTitles)
        option->text.clear();
}

bool TitleRow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        m_ownTitleColour.clear();
        break;
    default:
        break;
    }
    return QHeaderView::event(event);
}

QStyleOptionHeader TitleRow::titleOption(int logicalIndex, const QRect &section) const
{
    QStyleOptionHeader option;
    // The base version is named so that the text is filled in whatever m_withoutTitles says.
    QHeaderView::initStyleOptionForIndex(&option, logicalIndex);
    option.rect = section;
    option.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    return option;
}

std::optional<QColor> TitleRow::ownTitleColour() const
{
    // An inactive window has colours of its own, which some styles dim further.
    const QPalette::ColorGroup group = look::colourGroupOf(this);
    // A stored empty value is an answer too, so the test is for the key and not for a colour.
    if (const auto told = m_ownTitleColour.constFind(group); told != m_ownTitleColour.cend())
        return *told;
    // Nothing can be measured yet; the answer is not stored, so a later paint tries again.
    if (count() == 0 || sectionSize(0) <= 0 || height() <= 0)
        return std::nullopt;
    const QRect section(0, 0, sectionSize(0), height());
    QImage ground(section.size(), QImage::Format_RGB32);
    ground.fill(palette().color(QPalette::Window));
    const std::optional<QColor> own = look::colourForStyleText(
        ground,
        [this, section](QPainter &painter, bool withTitle) {
            m_withoutTitles = !withTitle;
            // The base version again: this class's own paintSection would ask for the colour
            // before it is stored, and recurse without end.
            QHeaderView::paintSection(&painter, section, 0);
            m_withoutTitles = false;
        },
        palette().color(group, QPalette::WindowText), titleOption(0, section).rect.center(),
        font());
    m_ownTitleColour.insert(group, own);
    return own;
}

void TitleRow::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const std::optional<QColor> own = ownTitleColour();
    if (!own) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    m_withoutTitles = true;
    QHeaderView::paintSection(painter, rect, logicalIndex);
    m_withoutTitles = false;

    const QStyleOptionHeader title = titleOption(logicalIndex, rect);
    painter->save();
    painter->setClipRect(rect); // the style leaves its own clip behind
    painter->setFont(font());
    painter->setPen(*own);
    painter->drawText(title.rect, int(title.textAlignment),
                      fontMetrics().elidedText(title.text, textElideMode(), title.rect.width()));
    painter->restore();
}

} // namespace ui
