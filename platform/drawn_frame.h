// SPDX-License-Identifier: MPL-2.0
// The frame round a window as the window system itself measures it.
#pragma once

#include <QMargins>

#include <optional>

class QWindow;

namespace platform {

// The frame that the window system draws round a top-level window's client area, in device
// pixels, once the native window exists; nothing where the system does not tell it, and Qt's
// own account of the frame serves. Windows tells the frame that can be seen, without the
// invisible resize borders of Windows 10 and later.
std::optional<QMargins> drawnFrame(const QWindow *window);

} // namespace platform
