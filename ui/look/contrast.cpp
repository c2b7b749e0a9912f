// SPDX-License-Identifier: MPL-2.0
// Contrast between a text's colour and its background, as WCAG measures it.
#include "ui/look/contrast.h"

#include "ui/look/painted_text.h"

#include <QFont>
#include <QFontInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

namespace ui::look {
namespace {

// An adjusted colour aims this much past the contrast asked: small glyphs' strokes cover few
// pixels whole, so what the eye gets is a little short of the colour's own contrast.
constexpr double kStrokeMargin = 1.1;

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The designed colour at HSL lightness `lightness`, hue and saturation kept, in the 8 bits a
// channel is painted with.
QColor atLightness(const QColor &designed, double lightness)
{
    const QColor hsl = designed.toHsl();
    const float clamped = float(std::clamp(lightness, 0.0, 1.0));
    return QColor(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), clamped).rgb());
}

// linear() of each 8-bit channel value, worked out once: a painted sample's every pixel is
// measured, and pow() for each was most of what telling its contrast cost.
const std::array<double, 256> &linearChannels()
{
    static const std::array<double, 256> channels = [] {
        std::array<double, 256> table{};
        for (int value = 0; value < 256; ++value)
            table[std::size_t(value)] = linear(value / 255.0);
        return table;
    }();
    return channels;
}

double luminanceOf(QRgb rgb)
{
    const std::array<double, 256> &channel = linearChannels();
    return 0.2126 * channel[std::size_t(qRed(rgb))] + 0.7152 * channel[std::size_t(qGreen(rgb))] +
           0.0722 * channel[std::size_t(qBlue(rgb))];
}

double ratioOf(double first, double second)
{
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &one, const QColor &other)
{
    return ratioOf(relativeLuminance(one), relativeLuminance(other));
}

double contrastRatio(QRgb one, QRgb other) { return ratioOf(luminanceOf(one), luminanceOf(other)); }

double neededContrast(const QFont &font)
{
    // The size the font asks for: the windows set theirs in pixels, and matching a font to find
    // out would load it before anything is drawn.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const bool large = pixels >= 24 || (font.bold() && pixels >= 19);
    return large ? kLargeTextContrast : kNormalTextContrast;
}

QColor adjustedUntil(const QColor &designed, const QColor &background,
                     const std::function<bool(const QColor &)> &enough)
{
    // Towards whichever end, white or black, stands further from the background.
    const bool lighten =
        contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
    double near = designed.toHsl().lightnessF();
    double far = lighten ? 1.0 : 0.0;
    if (!enough(atLightness(designed, far)))
        return atLightness(designed, far);
    // The least change that is enough, once rounded to whole channels.
    for (int step = 0; step < 16; ++step) {
        const double middle = (near + far) / 2;
        if (enough(atLightness(designed, middle)))
            far = middle;
        else
            near = middle;
    }
    return atLightness(designed, far);
}

QColor readableFor(const QColor &designed, const QColor &background, const QFont &font)
{
    const double contrast = neededContrast(font);
    // A colour with the margin to spare keeps it when painted, whatever the glyphs are drawn in.
    const double designedContrast = contrastRatio(designed, background);
    if (designedContrast >= contrast * kStrokeMargin)
        return designed;
    // Told once for each colour, background and font: telling it paints text.
    static QHash<QString, QColor> told;
    const QString key =
        designed.name(QColor::HexArgb) + background.name(QColor::HexArgb) + font.key();
    if (const auto found = told.constFind(key); found != told.cend())
        return *found;
    // Where glyphs are drawn in subpixel colours, no pixel of a stroke carries the colour whole:
    // the text as painted must show the contrast too.
    const auto reaches = [&](const QColor &colour, double wanted) {
        return contrastRatio(colour, background) >= wanted &&
               paintedTextContrast(colour, background, font) >= wanted;
    };
    const QColor readable = designedContrast >= contrast && reaches(designed, contrast)
                                ? designed
                                : adjustedUntil(designed, background, [&](const QColor &colour) {
                                      return reaches(colour, contrast * kStrokeMargin);
                                  });
    told.insert(key, readable);
    return readable;
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](double a, double b) { return float(a + (b - a) * share); };
    const QColor one = from.toRgb(), other = to.toRgb();
    return QColor::fromRgbF(channel(one.redF(), other.redF()),
                            channel(one.greenF(), other.greenF()),
                            channel(one.blueF(), other.blueF()));
}

} // namespace ui::look
