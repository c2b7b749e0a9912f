// SPDX-License-Identifier: MPL-2.0
// A line of text that opens an address, by mouse or keyboard.
#pragma once

#include <QLabel>

namespace ui {

// A line of text that opens an address: clicked with the left button, or pressed with Return
// or Space once it has the keyboard focus, which it shows with a focus frame. Screen readers
// hear it as a link and can press it.
class LinkLine : public QLabel {
    Q_OBJECT
public:
    explicit LinkLine(const QString &text, QWidget *parent = nullptr);

    // Presses the line as a click would.
    void press() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The second release of a double-click ends the same click, not a new one.
    bool m_releaseEndsDoubleClick = false;
};

} // namespace ui
