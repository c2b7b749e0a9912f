// SPDX-License-Identifier: MPL-2.0
// The contrast of text against its background, measured from the pixels a window shows.
#include "tests/support/text_contrast.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace fixtures {
namespace {

// WCAG's relative luminance, worked out here on its own rather than taken from the program.
double luminance(QRgb pixel)
{
    // Undoes the sRGB curve for one channel: 10 gives 0.039 and takes the straight segment, 11
    // gives 0.043 and takes the power.
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

double ratio(QRgb one, QRgb other)
{
    const double a = luminance(one), b = luminance(other);
    // The lighter colour goes on top, so the order of the arguments doesn't matter: black and
    // white give 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

MeasuredContrast measureTextContrast(const QImage &image, const QRect &area)
{
    const QImage pixels = image.copy(area).convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            ++counts[pixels.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    // Below any count, so the first colour met is always taken; with no pixels at all, the
    // background stays 0.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // An area of a single colour keeps this start: ratio 1, with ink and background alike.
    MeasuredContrast measured{1, QColor(background), QColor(background)};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double candidate = ratio(it.key(), background);
        if (candidate > measured.ratio) {
            measured.ratio = candidate;
            measured.ink = QColor(it.key());
        }
    }
    return measured;
}

double contrastAskedFor(int pixelSize, bool bold)
{
    // At 19 px, bold text is asked for 3.0 and regular text for 4.5.
    return pixelSize >= 24 || (bold && pixelSize >= 19) ? 3.0 : 4.5;
}

} // namespace fixtures
