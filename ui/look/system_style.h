// SPDX-License-Identifier: MPL-2.0
// The style that draws every part of the windows in the system's own colours when it asks so.
#pragma once

namespace ui::look {

// Windows' themed style draws tabs, title rows, menus and the like from its theme, whatever
// the system's colours are. Under high contrast, or with system colours darker than its theme,
// that puts the system's light text on the theme's light parts; Windows' classic style, which
// draws every part in the system's colours, stands in then. Elsewhere the style stays.
void followSystemColours();

} // namespace ui::look
