// SPDX-License-Identifier: MPL-2.0
// The room a top-level window's frame takes on the screen, in the window's own pixels.
#include "ui/window_frame.h"

#include "platform/drawn_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {
namespace {

// The ratio's own rounding error is left out, so that a side of whole pixels stays whole.
constexpr double kSlack = 1e-6;

// The frame in device pixels: measured, told by Qt, or none yet.
std::optional<QMargins> deviceFrame(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (!handle)
        return std::nullopt;
    if (const std::optional<QMargins> drawn = platform::drawnFrame(handle))
        return drawn;
    const QMargins told = handle->frameMargins();
    if (told.isNull())
        return std::nullopt;
    return deviceFrameWithin(told, handle->devicePixelRatio());
}

} // namespace

QMargins deviceFrameWithin(const QMargins &margins, qreal ratio)
{
    const auto most = [ratio](int side) {
        // The next device pixel would be told as a pixel more.
        return std::max(0, int(std::ceil((std::max(side, 0) + 0.5) * ratio - kSlack)) - 1);
    };
    return {most(margins.left()), most(margins.top()), most(margins.right()),
            most(margins.bottom())};
}

QMargins frameRoom(const QMargins &deviceFrame, qreal ratio)
{
    const int rounding = qFuzzyCompare(ratio, 1.0) ? 0 : 1;
    const auto room = [ratio, rounding](int side) {
        return int(std::ceil(std::max(side, 0) / ratio - kSlack)) + rounding;
    };
    return {room(deviceFrame.left()), room(deviceFrame.top()), room(deviceFrame.right()),
            room(deviceFrame.bottom())};
}

QMargins frameRoom(const QWidget *window)
{
    const qreal ratio = window->devicePixelRatioF();
    if (const std::optional<QMargins> frame = deviceFrame(window))
        return frameRoom(*frame, ratio);
    constexpr int kSide = 4, kTitle = 32;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return {kSide, kTitle, kSide, kTitle};
    return {kSide, kTitle, kSide, kSide};
}

bool frameKnown(const QWidget *window) { return deviceFrame(window).has_value(); }

} // namespace ui
