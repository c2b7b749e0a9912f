// SPDX-License-Identifier: MPL-2.0
// Buttons with a picture left of their caption, greyed when disabled.
#include "ui/glyph_button.h"

#include <QBitmap>
#include <QPixmap>

namespace ui {
namespace {

// Cuts one 16 x 16 image out of the strip: half 0 starts at x = 0, half 1 at x = 16.
QPixmap transparentHalf(const QPixmap &glyph, int half)
{
    QPixmap image = glyph.copy(half * 16, 0, 16, 16);
    // Only pixels of exactly this colour are masked out; a near shade stays visible.
    image.setMask(image.createMaskFromColor(QColor(128, 128, 0)));
    return image;
}

} // namespace

QIcon glyphIcon(const QString &resourcePath)
{
    const QPixmap glyph(resourcePath);
    QIcon icon;
    // A picture that fails to load gives an empty icon, so the button shows its caption alone.
    if (glyph.isNull())
        return icon;
    icon.addPixmap(transparentHalf(glyph, 0), QIcon::Normal);
    icon.addPixmap(transparentHalf(glyph, 1), QIcon::Disabled);
    return icon;
}

QPushButton *createGlyphButton(const QString &caption, const QString &glyphPath, QWidget *parent)
{
    auto *button = new QPushButton(glyphIcon(glyphPath), caption, parent);
    button->setIconSize(QSize(16, 16));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace ui
