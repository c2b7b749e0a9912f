// SPDX-License-Identifier: MPL-2.0
// Windows' frame round a window, from the window's own rectangles in device pixels.
#include "platform/drawn_frame.h"

#include <QWindow>

#include <windows.h>

#include <dwmapi.h>

namespace platform {

// Qt's own frame margins cannot serve here: they take Windows 10's invisible resize borders off
// every framed window, which Wine does not have, so under Wine they come out smaller than the
// frame drawn, even below nothing (checked on Qt 6.4.2 with Wine 8.0 at 192 DPI: -2 device pixels
// at the sides and the foot for a drawn 3). The window's own rectangles are what the frame is.
std::optional<QMargins> drawnFrame(const QWindow *window)
{
    if (window->handle() == nullptr)
        return std::nullopt; // not created yet, and asking would create it
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    if (IsIconic(hwnd))
        return std::nullopt; // a minimised window's rectangle is its icon's
    // The frame that can be seen; Wine does not tell it (it has no invisible borders either), and
    // then the window's rectangle is the frame.
    RECT frame{};
    if (FAILED(DwmGetWindowAttribute(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof(frame))) &&
        !GetWindowRect(hwnd, &frame))
        return std::nullopt;
    RECT client{};
    POINT origin{0, 0};
    if (!GetClientRect(hwnd, &client) || !ClientToScreen(hwnd, &origin))
        return std::nullopt;
    return QMargins(int(origin.x - frame.left), int(origin.y - frame.top),
                    int(frame.right - (origin.x + client.right)),
                    int(frame.bottom - (origin.y + client.bottom)));
}

} // namespace platform
