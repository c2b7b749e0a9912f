// SPDX-License-Identifier: MPL-2.0
// The zoom levels, and the sizes and texts that follow from a level.
#include "ui/zoom/zoom_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ui::zoom {
namespace {

// Steps a level through a table of percentages and scales design pixels by it. The binary searches
// below need the table in ascending order.
constexpr std::array kLevels{50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

} // namespace

int steppedLevel(int level, int steps)
{
    for (; steps > 0; --steps) {
        // The first entry strictly above the level: 100 and 105 both go to 110.
        const auto *next = std::upper_bound(kLevels.begin(), kLevels.end(), level);
        level = next == kLevels.end() ? kLevels.back() : *next;
    }
    for (; steps < 0; ++steps) {
        // The first entry not below the level: 105 finds 110 and takes the one before it, 100; 100
        // finds itself and gives 90.
        const auto *next = std::lower_bound(kLevels.begin(), kLevels.end(), level);
        level = next == kLevels.begin() ? kLevels.front() : *(next - 1);
    }
    return level;
}

int scaledPixels(int designPixels, int level)
{
    return std::max(1, static_cast<int>(std::lround(designPixels * level / 100.0)));
}

int fittedPixels(int designPixels, int level, const std::function<bool(int pixels)> &fits)
{
    int pixels = scaledPixels(designPixels, level);
    // The design's size is never put to `fits`: 12 at level 150 tries 18 down to 13, then settles
    // for 12.
    while (pixels > designPixels && !fits(pixels))
        --pixels;
    return pixels;
}

QString levelText(int level) { return QStringLiteral("Nagyítás: %1%").arg(level); }

} // namespace ui::zoom
