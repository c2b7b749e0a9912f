// SPDX-License-Identifier: MPL-2.0
// The contrast of text against its background, measured from the pixels a window shows.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace fixtures {

struct MeasuredContrast {
    double ratio = 1;
    QColor ink;
    QColor background;
};

// In `area` of the image: the background is the colour most pixels have, and the ink the pixel
// that stands furthest from it, which is where a glyph's stroke covers a pixel whole.
MeasuredContrast measureTextContrast(const QImage &image, const QRect &area);

// What WCAG asks of text in this font: 3:1 for large text (24 px, or 19 px bold), else 4.5:1.
double contrastAskedFor(int pixelSize, bool bold);

} // namespace fixtures
