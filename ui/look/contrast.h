// SPDX-License-Identifier: MPL-2.0
// Contrast between a text's colour and its background, as WCAG measures it.
#pragma once

#include <QColor>

#include <functional>

class QFont;

namespace ui::look {

// WCAG's least contrast for text: normal text, and large text (24 px, or 19 px bold).
constexpr double kNormalTextContrast = 4.5;
constexpr double kLargeTextContrast = 3.0;

double relativeLuminance(const QColor &colour);
// From 1 (the same luminance) to 21 (black on white), whichever of the two is lighter.
double contrastRatio(const QColor &one, const QColor &other);
// The same, for two colours of 8 bits a channel, as painted pixels are.
double contrastRatio(QRgb one, QRgb other);
// The contrast that text in this font needs.
double neededContrast(const QFont &font);

// The designed colour where it reaches the contrast that text in this font needs on the
// background; otherwise the same hue made lighter or darker, as little as reaches a little more
// than that, and that text in this font shows once painted (or as far as it goes, where even
// white or black would not). Every colour the windows adjust comes from here, so all follow the
// one rule.
QColor readableFor(const QColor &designed, const QColor &background, const QFont &font);

// The same hue as DESIGNED, lighter or darker away from BACKGROUND, as little as is ENOUGH (or
// as far as it goes).
QColor adjustedUntil(const QColor &designed, const QColor &background,
                     const std::function<bool(const QColor &)> &enough);

// `share` of the way from one colour to the other, channel by channel.
QColor mixed(const QColor &from, const QColor &to, double share);

} // namespace ui::look
