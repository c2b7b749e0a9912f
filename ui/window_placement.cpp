// SPDX-License-Identifier: MPL-2.0
// Centres a window, frame included, on its screen.
#include "ui/window_placement.h"

#include "ui/window_frame.h"

#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

// The window's outer size, with the room its frame takes, known or guessed.
QSize frameSize(const QWidget *window) { return window->size().grownBy(frameRoom(window)); }

// The window is placed by its client area, inside the room left for the frame: a move by the
// frame's corner goes by Qt's own account of the frame, which can be smaller than the frame
// drawn (see platform/drawn_frame_windows.cpp).
void moveFrameToCentre(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QMargins frame = frameRoom(window);
    const QPoint corner =
        centredFramePosition(screen->availableGeometry(), window->size().grownBy(frame));
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
}

// Waits for the first move or resize after which the frame is not the size the window was
// centred with (the window manager has put its frame round it), centres again, and goes.
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(QWidget *window) : QObject(window), m_centredWith(frameSize(window))
    {
        setObjectName(QStringLiteral("FrameWatcher"));
        window->installEventFilter(this);
    }

    void recentred(QWidget *window) { m_centredWith = frameSize(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        const QEvent::Type type = event->type();
        const bool placed =
            type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate;
        if (placed && frameSize(window) != m_centredWith) {
            window->removeEventFilter(this);
            moveFrameToCentre(window);
            deleteLater();
        }
        return false;
    }

private:
    QSize m_centredWith;
};

} // namespace

QPoint centredFramePosition(const QRect &available, const QSize &frame)
{
    const int left = available.left() + (available.width() - frame.width()) / 2;
    const int top = available.top() + (available.height() - frame.height()) / 2;
    return {std::max(left, available.left()), std::max(top, available.top())};
}

void centerOnScreen(QWidget *window)
{
    moveFrameToCentre(window);
    if (auto *watcher = window->findChild<QObject *>(QStringLiteral("FrameWatcher"),
                                                     Qt::FindDirectChildrenOnly))
        static_cast<FrameWatcher *>(watcher)->recentred(window);
    else if (!frameKnown(window))
        new FrameWatcher(window);
}

} // namespace ui
