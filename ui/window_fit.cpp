// SPDX-License-Identifier: MPL-2.0
// Keeps a fixed-size window wholly on its screen, at any scale.
#include "ui/window_fit.h"

#include "ui/window_frame.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {

QSize fittedClientSize(const QSize &client, const QSize &room, const QSize &scrollBars)
{
    bool across = client.width() > room.width();
    bool down = client.height() > room.height();
    // A bar across takes height, one down takes width; either may make the other needed.
    down = down || (across && client.height() + scrollBars.height() > room.height());
    across = across || (down && client.width() + scrollBars.width() > room.width());
    if (!across && !down)
        return client;
    return {std::min(client.width() + (down ? scrollBars.width() : 0), room.width()),
            std::min(client.height() + (across ? scrollBars.height() : 0), room.height())};
}

WindowFit::WindowFit(QWidget *window, QWidget *client,
                     std::function<void(QWidget *holder)> holdClient)
    : QObject(window), m_window(window), m_client(client), m_holdClient(std::move(holdClient))
{
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { scrollFocusIntoSight(now); });
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        watchScreen();
        fit();
        break;
    case QEvent::WindowStateChange:
        // Some window systems maximise a window that has no maximise box all the same (the
        // system menu's command under Wine); a window of fixed size goes back at once.
        if (m_window->isMaximized() || m_window->isFullScreen()) {
            QMetaObject::invokeMethod(
                m_window, [window = m_window] { window->setWindowState(Qt::WindowNoState); },
                Qt::QueuedConnection);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        fit(); // the frame may have become known; fit() goes no further when nothing changed
        break;
    default:
        break;
    }
    return false;
}

void WindowFit::watchScreen()
{
    QWindow *handle = m_window->windowHandle();
    if (handle == nullptr || handle == m_watchedHandle)
        return;
    m_watchedHandle = handle;
    const auto watchArea = [this](QScreen *screen) {
        if (screen)
            connect(screen, &QScreen::availableGeometryChanged, this, &WindowFit::fit,
                    Qt::UniqueConnection);
    };
    watchArea(handle->screen());
    connect(handle, &QWindow::screenChanged, this, [this, watchArea](QScreen *screen) {
        watchArea(screen);
        fit();
    });
}

void WindowFit::fit()
{
    const QScreen *screen = m_window->screen();
    // A minimised or maximised window's frame is not the one it comes back with.
    if (!screen || !m_window->isVisible() || m_window->isMinimized() || m_window->isMaximized() ||
        m_window->isFullScreen())
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameRoom(m_window);
    if (available == m_fittedFor && frame == m_fittedFrame)
        return;
    m_fittedFor = available;
    m_fittedFrame = frame;

    // What the window holds besides the client (a menu bar) stays as it is.
    const QWidget *holder = m_scrollArea ? static_cast<QWidget *>(m_scrollArea) : m_client;
    const QSize around = m_window->size() - holder->size();
    const QSize room = available.size() -
                       QSize(frame.left() + frame.right(), frame.top() + frame.bottom()) - around;
    const int bar = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_window);
    const QSize size = fittedClientSize(m_client->size(), room, QSize(bar, bar));
    if (size == m_client->size() && m_scrollArea == nullptr)
        return; // it fits as designed
    if (!m_scrollArea) {
        m_scrollArea = new QScrollArea;
        m_scrollArea->setObjectName(QStringLiteral("WindowFitArea"));
        m_scrollArea->setFrameShape(QFrame::NoFrame);
        m_scrollArea->setFocusPolicy(Qt::NoFocus); // no stop of its own on the way round
        m_holdClient(m_scrollArea);                // first, so the window lets go of the client
        m_scrollArea->setWidget(m_client);
        m_scrollArea->show();
    }
    m_scrollArea->setFixedSize(size);
    m_window->setFixedSize(around + size);
    centerOnScreen(m_window);
}

void WindowFit::scrollFocusIntoSight(QWidget *focused)
{
    if (m_scrollArea && focused && m_client->isAncestorOf(focused))
        m_scrollArea->ensureWidgetVisible(focused);
}

} // namespace ui
