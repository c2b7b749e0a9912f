#pragma once

#include <QStatusBar>

class QLabel;

namespace ui {

// StatusBar1: a strip along the foot of the window with panel 0 (500 wide, left) for hints and
// questions and panel 1 (200 wide, centred) for the clock. It is a real status bar, so a screen
// reader finds it by its role, but the panels are plain children at fixed places: the bar's own
// layout (addWidget) would move them, and its message line (showMessage) would hide them.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    enum Panel { HintPanel = 0, ClockPanel = 1 };
    static constexpr int kHeight = 19;

    explicit StatusPanels(QWidget *parent = nullptr);

    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const;
    QLabel *panel(int panel) const { return m_panels[panel]; }

private:
    QLabel *m_panels[2];
};

} // namespace ui
