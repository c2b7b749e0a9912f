// SPDX-License-Identifier: MPL-2.0
// The zoom levels a window steps through, and the sizes and texts that follow from a level.
#pragma once

#include <QString>

#include <functional>

namespace ui::zoom {

// The level every window starts at, and Ctrl+0 brings back: the design's own sizes.
inline constexpr int kDesignLevel = 100;

// The level one step up (steps > 0) or down (steps < 0) from `level`, as far as the ends of
// the steps, where it stays. A level between two steps goes to the next one on its way.
int steppedLevel(int level, int steps);

// A size of the design at the level, to the nearest pixel, never under one.
int scaledPixels(int designPixels, int level);

// A text's size at the level where its room is fixed: the size of the level when the text fits
// in it there, else the largest that fits, yet never under the design's. Below the design's
// level the text is only smaller, so it fits wherever it fitted.
int fittedPixels(int designPixels, int level, const std::function<bool(int pixels)> &fits);

// What the status bar shows, and a screen reader hears, of a level: "Nagyítás: 150%".
QString levelText(int level);

} // namespace ui::zoom
