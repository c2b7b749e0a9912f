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
        m_ownTitleColour.reset();
        break;
    default:
        break;
    }
    return QHeaderView::event(event);
}

QImage TitleRow::sectionPicture(int logicalIndex, bool withTitle) const
{
    QImage picture(sectionSize(logicalIndex), height(), QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.setFont(font());
    m_withoutTitles = !withTitle;
    QHeaderView::paintSection(&painter, picture.rect(), logicalIndex);
    m_withoutTitles = false;
    return picture;
}

QStyleOptionHeader TitleRow::titleOption(int logicalIndex, const QRect &section) const
{
    QStyleOptionHeader option;
    QHeaderView::initStyleOptionForIndex(&option, logicalIndex);
    option.rect = section;
    option.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    return option;
}

std::optional<QColor> TitleRow::ownTitleColour() const
{
    if (m_ownTitleColour)
        return *m_ownTitleColour;
    if (count() == 0 || sectionSize(0) <= 0 || height() <= 0)
        return std::nullopt;
    const QImage bare = sectionPicture(0, false);
    const double contrast = look::paintedTextContrast(sectionPicture(0, true), bare);
    std::optional<QColor> own;
    if (contrast < look::neededContrast(font())) {
        own = look::readableFor(palette().color(QPalette::WindowText),
                                bare.pixelColor(titleOption(0, bare.rect()).rect.center()), font());
    }
    m_ownTitleColour = own;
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
