// SPDX-License-Identifier: MPL-2.0
// Centres a window, frame included, on its screen.
#include "ui/window_placement.h"

#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {
namespace {

// The window's outer size as the window system knows it now; before the window manager has
// framed the window that is its own size.
QSize frameSize(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? window->size().grownBy(handle->frameMargins()) : window->frameGeometry().size();
}

void moveFrameToCentre(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    window->move(centredFramePosition(screen->availableGeometry(), frameSize(window)));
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
    else if (frameSize(window) == window->size())
        new FrameWatcher(window); // no frame known yet
}

} // namespace ui
