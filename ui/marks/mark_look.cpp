// SPDX-License-Identifier: MPL-2.0
// A mark's fill, text and underline worked out from the palette and the background.
#include "ui/marks/mark_look.h"

#include "platform/high_contrast.h"
#include "ui/look/contrast.h"

#include <algorithm>
#include <utility>

namespace ui {
namespace {

// WCAG's least contrast for what is not text: here the line under a mark, and a mark's edge.
constexpr double kShapeContrast = 3.0;

// Light enough for dark text to read on, and far from every dark background.
QColor markerYellow() { return QColor(0xff, 0xe0, 0x5c); }

QColor strongerOn(const QColor &background, const QColor &one, const QColor &other)
{
    return look::contrastRatio(one, background) >= look::contrastRatio(other, background) ? one
                                                                                          : other;
}

} // namespace

MarkLook markLook(const QPalette &palette, QPalette::ColorGroup group, const QColor &background,
                  const QFont &font)
{
    return markLook(palette, group, background, font,
                    platform::highContrastAsked() ? MarkColours::SystemOnly : MarkColours::Own);
}

MarkLook markLook(const QPalette &palette, QPalette::ColorGroup group, const QColor &background,
                  const QFont &font, MarkColours colours)
{
    MarkLook look;
    QColor ink;
    if (colours == MarkColours::SystemOnly) {
        // The selection's pair; on a cell already in the selection's colour, the pair swapped.
        look.fill = palette.color(group, QPalette::Highlight);
        ink = palette.color(group, QPalette::HighlightedText);
        if (look::contrastRatio(look.fill, background) < kShapeContrast)
            std::swap(look.fill, ink);
    } else {
        look.fill = markerYellow();
        // Of the palette's own text and base colours, the one that stands out on the fill: the
        // text on a light palette, the base on a dark one.
        ink = strongerOn(look.fill, palette.color(group, QPalette::Text),
                         palette.color(group, QPalette::Base));
    }
    look.text = look::readableFor(ink, look.fill, font);
    look.underline = look.text;
    // Where neither the fill nor the line stands out from the background, the line goes to
    // black or white, whichever stands out from both the more.
    if (look::contrastRatio(look.fill, background) < kShapeContrast &&
        look::contrastRatio(look.underline, background) < kShapeContrast) {
        const auto least = [&](const QColor &line) {
            return std::min(look::contrastRatio(line, background),
                            look::contrastRatio(line, look.fill));
        };
        look.underline =
            least(Qt::black) >= least(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
    }
    return look;
}

const MarkLook &MarkLookCache::look(const QPalette &palette, QPalette::ColorGroup group,
                                    const QColor &background, const QFont &font)
{
    Key key{palette.color(group, QPalette::Highlight).rgba(),
            palette.color(group, QPalette::HighlightedText).rgba(),
            palette.color(group, QPalette::Text).rgba(),
            palette.color(group, QPalette::Base).rgba(),
            background.rgba(),
            font};
    if (key != m_key) {
        m_look = markLook(palette, group, background, font);
        m_key = std::move(key);
    }
    return m_look;
}

} // namespace ui
