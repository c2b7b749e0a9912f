// SPDX-License-Identifier: MPL-2.0
// How readable a text is that a style paints in colours of its own, told from the pixels.
#pragma once

#include <QColor>
#include <QPalette>

#include <functional>
#include <optional>

class QAbstractItemView;
class QFont;
class QImage;
class QPainter;
class QWidget;
class QPoint;

namespace ui::look {

// The contrast of a text the style painted: the picture with the text against the same picture
// without it, pixel by pixel, where the text covers one whole. Some styles draw texts in a
// colour of their own, such as titles dimmed from the window's text, so the palette alone does
// not tell whether they read well.
double paintedTextContrast(const QImage &withText, const QImage &withoutText);

// The colours the widget is drawn in now: an inactive window has colours of its own.
QPalette::ColorGroup colourGroupOf(const QWidget *widget);

// Some styles draw a text of theirs (a column title, a tab caption) in a colour of their own,
// dimmed from the window's text, which can fall short of readable. PAINT paints the part, with
// its text or without it, on a copy of GROUND, the picture of what lies behind the part. Where
// the style's text reads well, none; where it falls short, the colour to draw the text in over
// the part painted without it: DESIGNED, made readable on the part's fill at TEXT_AT.
std::optional<QColor> colourForStyleText(const QImage &ground,
                                         const std::function<void(QPainter &, bool)> &paint,
                                         const QColor &designed, const QPoint &textAt,
                                         const QFont &font);

// The contrast that text in this colour and font shows on the background once painted, as the
// font is drawn here (hinted or not, in grey or subpixel colours).
double paintedTextContrast(const QColor &ink, const QColor &background, const QFont &font);

// The fill a cell of the view is really painted on with this palette: the view's background as
// the style fills a row and an item over it, which is not always the palette's base.
QColor paintedCellBackground(const QAbstractItemView *view, const QPalette &palette);

} // namespace ui::look
