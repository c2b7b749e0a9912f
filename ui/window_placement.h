// SPDX-License-Identifier: MPL-2.0
// Centres a window, frame included, on its screen.
#pragma once

class QPoint;
class QRect;
class QSize;
class QWidget;

namespace ui {

// Where the frame of a window of this outer size goes so that it sits in the middle of the
// available area. A frame larger than the area keeps its title bar on screen: it is pinned to
// the area's top (and left) edge instead.
QPoint centredFramePosition(const QRect &available, const QSize &frame);

// Centres a top-level window, frame included, on the screen it is on. Where the window manager
// adds the frame only after the window is mapped, the window is centred again, once, when the
// frame's size becomes known.
void centerOnScreen(QWidget *window);

} // namespace ui
