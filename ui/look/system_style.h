// SPDX-License-Identifier: MPL-2.0
// The style that draws every part of the windows in the system's own colours when it asks so.
// Qt 6.4.2, 6.8.2: Windows' themed styles keep their theme's colours under high contrast, and
// "windows11" (Qt 6.7 and later) its fills and accents; goes when they take the system's colours.
#pragma once

class QColor;
class QString;

namespace ui::look {

// Windows' themed styles draw tabs, title rows, menus and the like from their theme, whatever
// the system's colours are. Under high contrast, or with system colours darker than its theme,
// that puts the system's light text on the theme's light parts; Windows' classic style, which
// draws every part in the system's colours, stands in then. Elsewhere the style stays.
void followSystemColours();

// Whether the classic style stands in for the STYLE Qt picked, with that WINDOW colour and
// high contrast ASKED or not. "windowsvista" (Windows 10) has no dark theme at all;
// "windows11" draws a dark one of its own from the palette, but its fills and accents stay
// Fluent's under high contrast.
bool classicStyleWanted(const QString &style, const QColor &window, bool highContrastAsked);

} // namespace ui::look
