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

// Light text on black, with the selection in Windows' "High Contrast Black" colours.
inline QPalette highContrastPalette()
{
    QPalette contrast(Qt::black);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        contrast.setColor(role, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        contrast.setColor(role, Qt::white);
    contrast.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    contrast.setColor(QPalette::HighlightedText, Qt::black);
    contrast.setColor(QPalette::Link, QColor(0xff, 0xff, 0x00));
    return contrast;
}

// Windows' "High Contrast White": black on white, the selection white on purple.
inline QPalette highContrastWhitePalette()
{
    QPalette contrast(Qt::white);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        contrast.setColor(role, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        contrast.setColor(role, Qt::black);
    contrast.setColor(QPalette::Highlight, QColor(0x37, 0x00, 0x6e));
    contrast.setColor(QPalette::HighlightedText, Qt::white);
    contrast.setColor(QPalette::Link, QColor(0x00, 0x00, 0x9f));
    return contrast;
}

} // namespace fixtures
