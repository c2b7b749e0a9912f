// SPDX-License-Identifier: MPL-2.0
// Contrast between a text's colour and its background, as WCAG measures it.
#pragma once

#include <QColor>

class QFont;

namespace ui::look {

// WCAG's least contrast for text: normal text, and large text (24 px, or 19 px bold).
constexpr double kNormalTextContrast = 4.5;
constexpr double kLargeTextContrast = 3.0;
// A colour that has to be adjusted aims this much past the contrast asked: small glyphs' strokes
// cover few pixels whole, so what the eye gets is a little short of the colour's own contrast.
constexpr double kStrokeMargin = 1.1;

double relativeLuminance(const QColor &colour);
// From 1 (the same luminance) to 21 (black on white), whichever of the two is lighter.
double contrastRatio(const QColor &one, const QColor &other);
// The contrast that text in this font needs.
double neededContrast(const QFont &font);

// The designed colour where it is readable on the background; otherwise the same hue made
// lighter or darker, as little as reaches the contrast (or as far as it goes, where even white
// or black would not).
QColor readableOn(const QColor &designed, const QColor &background, double contrast);

// `share` of the way from one colour to the other, channel by channel.
QColor mixed(const QColor &from, const QColor &to, double share);

} // namespace ui::look
