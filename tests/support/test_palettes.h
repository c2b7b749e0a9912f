// SPDX-License-Identifier: MPL-2.0
// The palettes the colour tests run the windows on, beside the style's own.
#pragma once

#include <QPalette>

namespace fixtures {

inline QPalette darkPalette()
{
    // Adwaita-Dark's colours.
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
    dark.setColor(QPalette::Highlight, QColor(0x21, 0x5d, 0x9c));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x35, 0x84, 0xe4));
    return dark;
}

// One ink on one ground everywhere, with a selection and links of their own: Windows' high
// contrast themes.
inline QPalette contrastPalette(const QColor &ground, const QColor &ink, const QColor &highlight,
                                const QColor &highlightedText, const QColor &link)
{
    QPalette contrast(ground);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        contrast.setColor(role, ground);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        contrast.setColor(role, ink);
    contrast.setColor(QPalette::Highlight, highlight);
    contrast.setColor(QPalette::HighlightedText, highlightedText);
    contrast.setColor(QPalette::Link, link);
    return contrast;
}

// Light text on black, with the selection in Windows' "High Contrast Black" colours.
inline QPalette highContrastPalette()
{
    return contrastPalette(Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff), Qt::black,
                           QColor(0xff, 0xff, 0x00));
}

// Windows' "High Contrast White": black on white, the selection white on purple.
inline QPalette highContrastWhitePalette()
{
    return contrastPalette(Qt::white, Qt::black, QColor(0x37, 0x00, 0x6e), Qt::white,
                           QColor(0x00, 0x00, 0x9f));
}

} // namespace fixtures
