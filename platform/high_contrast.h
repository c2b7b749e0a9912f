// SPDX-License-Identifier: MPL-2.0
// Whether the user has asked the system for its high-contrast colours.
#pragma once

namespace platform {

// Windows' high-contrast setting. Programs are asked to draw with the system's colours alone
// then; other systems carry high contrast in their palette, which the program reads as it is.
bool highContrastAsked();

} // namespace platform
