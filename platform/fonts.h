// SPDX-License-Identifier: MPL-2.0
// Tahoma for the pixel layout, built in for the systems that lack it.
#pragma once

#include <QFont>

namespace platform {

// Registers the Tahoma faces built into the program, so the pixel layout holds on systems
// without Tahoma. Safe to call more than once.
void registerEmbeddedFonts();

// Tahoma with the given character height in pixels.
QFont tahoma(int pixelHeight, bool bold = false, bool italic = false);

} // namespace platform
