// SPDX-License-Identifier: MPL-2.0
// Elsewhere the frame is known only as Qt tells it, from the window manager.
#include "platform/drawn_frame.h"

namespace platform {

std::optional<QMargins> drawnFrame(const QWindow *) { return std::nullopt; }

} // namespace platform
