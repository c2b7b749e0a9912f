// SPDX-License-Identifier: MPL-2.0
// Keeps a fixed-size window wholly on its screen, at any scale.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>

class QScreen;
class QScrollArea;
class QWidget;
class QWindow;

namespace ui {

// The size the client area's holder takes on a screen: the client's own size where it fits the
// room the screen leaves, else the largest that fits, with room for the scroll bars it needs.
QSize fittedClientSize(const QSize &client, const QSize &room, const QSize &scrollBars);

// A window of fixed size holds its designed client area as it is wherever the window, frame
// included, fits the screen's available area. Where it does not (a small screen at a large
// scale), the client moves into a scroll area of the largest size that fits, and the keyboard
// focus scrolls into sight wherever it goes. Worked out when the window is first shown, when
// the window manager's frame becomes known, and when the window moves to another screen or the
// screen's area changes. The window is never maximised either. `holdClient` puts the scroll area in
// the client's place in the window, where the window must let go of the client, which then moves
// into the area.
class WindowFit : public QObject {
public:
    WindowFit(QWidget *window, QWidget *client, std::function<void(QWidget *holder)> holdClient);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void watchScreen();
    void scrollFocusIntoSight(QWidget *focused);

    QWidget *m_window;
    QWidget *m_client;
    std::function<void(QWidget *)> m_holdClient;
    QScrollArea *m_scrollArea = nullptr;
    QPointer<QWindow> m_watchedHandle; // the native window whose screen is watched
    // What the last fit was made for, so that its own resize does not start another.
    QRect m_fittedFor;
    QMargins m_fittedFrame;
};

} // namespace ui
