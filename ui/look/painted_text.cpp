// SPDX-License-Identifier: MPL-2.0
// How readable a text is that a style paints in colours of its own, told from the pixels.
#include "ui/look/painted_text.h"

#include "ui/look/contrast.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <algorithm>

namespace ui::look {
namespace {

// A line of text painted as a widget paints it: Qt draws glyphs in subpixel colours only where
// it paints on a widget, so a picture painted straight would show more contrast than a window.
// One, never shown, serves every measure.
class SampleText : public QWidget {
public:
    void prepare(const QColor &ink, const QFont &font)
    {
        m_ink = ink;
        setFont(font);
        resize(fontMetrics().horizontalAdvance(kSample) + 4, fontMetrics().height() + 4);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(m_ink);
        painter.drawText(rect(), Qt::AlignCenter, kSample);
    }

private:
    // Letters of upright stems alone: a stem is the stroke that subpixel colours spread the
    // most, while a level stroke still covers its pixels whole.
    static inline const QString kSample = QStringLiteral("lmnuhil");
    QColor m_ink;
};

} // namespace

double paintedTextContrast(const QImage &withText, const QImage &withoutText)
{
    const QImage ink = withText.convertToFormat(QImage::Format_RGB32);
    const QImage ground = withoutText.convertToFormat(QImage::Format_RGB32);
    double best = 1;
    const int width = std::min(ink.width(), ground.width());
    const int height = std::min(ink.height(), ground.height());
    for (int y = 0; y < height; ++y) {
        const auto *inkLine = reinterpret_cast<const QRgb *>(ink.constScanLine(y));
        const auto *groundLine = reinterpret_cast<const QRgb *>(ground.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (inkLine[x] != groundLine[x])
                best = std::max(best, contrastRatio(inkLine[x], groundLine[x]));
    }
    return best;
}

double paintedTextContrast(const QColor &ink, const QColor &background, const QFont &font)
{
    // Made once for the application that is running.
    static QPointer<SampleText> sample;
    if (!sample)
        sample = new SampleText;
    sample->prepare(ink, font);
    QImage ground(sample->size(), QImage::Format_RGB32);
    ground.fill(background);
    QImage text = ground;
    sample->render(&text, QPoint(), QRegion(), QWidget::RenderFlags());
    return paintedTextContrast(text, ground);
}

QPalette::ColorGroup colourGroupOf(const QWidget *widget)
{
    if (!widget->isEnabled())
        return QPalette::Disabled;
    return widget->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

std::optional<QColor> colourForStyleText(const QImage &ground,
                                         const std::function<void(QPainter &, bool)> &paint,
                                         const QColor &designed, const QPoint &textAt,
                                         const QFont &font)
{
    const auto picture = [&](bool withText) {
        QImage image = ground.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setFont(font);
        paint(painter, withText);
        return image;
    };
    const QImage bare = picture(false);
    if (paintedTextContrast(picture(true), bare) >= neededContrast(font))
        return std::nullopt;
    return readableFor(designed, bare.pixelColor(textAt), font);
}

QColor paintedCellBackground(const QAbstractItemView *view, const QPalette &palette)
{
    // A cell with nothing in it, in the state an ordinary row is drawn in.
    QStyleOptionViewItem cell;
    cell.initFrom(view);
    cell.palette = palette;
    cell.state = QStyle::State_Enabled;
    if (palette.currentColorGroup() != QPalette::Inactive)
        cell.state |= QStyle::State_Active;
    cell.rect = QRect(0, 0, 8, 8);
    cell.widget = view;
    QImage picture(cell.rect.size(), QImage::Format_RGB32);
    picture.fill(palette.color(view->viewport()->backgroundRole()));
    QPainter painter(&picture);
    view->style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &painter, view);
    view->style()->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, view);
    painter.end();
    return picture.pixelColor(cell.rect.center());
}

} // namespace ui::look
