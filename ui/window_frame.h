// SPDX-License-Identifier: MPL-2.0
// The room a top-level window's frame takes on the screen, in the window's own pixels.
#pragma once

#include <QMargins>

class QWidget;

namespace ui {

// The most device pixels a frame side can have of which Qt tells `margins` in a window's own
// pixels, at `ratio` device pixels to a pixel: Qt rounds each side to the nearest whole pixel,
// which can take off up to half a pixel. A side below nothing counts as nothing.
QMargins deviceFrameWithin(const QMargins &margins, qreal ratio);

// The room, in a window's own pixels, that a frame of `deviceFrame` device pixels takes at
// `ratio`: each side rounded up to whole pixels. Where a pixel is not one device pixel, each
// side has a pixel more, for the window system rounds the window's place, its size and the
// screen's area to whole device pixels, each by up to half a device pixel; so the frame lies
// within the area wherever the room left for it does.
QMargins frameRoom(const QMargins &deviceFrame, qreal ratio);

// The room `window`'s frame takes: the frame as the window system measures it, or else as Qt
// tells it. A window manager that frames the window only once it is mapped has not told its
// frame yet; until it does, room is left for a usual one. A Wayland compositor that draws the
// frame itself never tells it, and places the window itself, its content in the middle of the
// screen: room for the title bar is left at both ends then.
QMargins frameRoom(const QWidget *window);

// Whether `window`'s frame is known yet, not only guessed.
bool frameKnown(const QWidget *window);

} // namespace ui
