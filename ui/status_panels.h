// SPDX-License-Identifier: MPL-2.0
// StatusBar1: panel 0 for hints and questions, panel 1 for the clock.
#pragma once

#include <QStatusBar>

class QLabel;

namespace ui {

// Panel 0 shows hints and the exit question, panel 1 the clock.
enum StatusPanel { HintPanel = 0, ClockPanel = 1 };

// StatusBar1: a strip along the foot of the window with panel 0 (500 wide, left) for hints and
// questions and panel 1 (200 wide, centred) for the clock. It is a real status bar, so a screen
// reader finds it by its role, but the panels are plain children at fixed places: the bar's own
// layout (addWidget) would move them, and its message line (showMessage) would hide them.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kHeight = 19;

    explicit StatusPanels(QWidget *parent = nullptr);

    void setPanelText(StatusPanel panel, const QString &text);
    QString panelText(StatusPanel panel) const;

private:
    QLabel *m_panels[2];
};

} // namespace ui
