#pragma once

#include <QStatusBar>

class QLabel;

namespace ui {

// StatusBar1: panel 0 (500 wide, left) for hints and questions, panel 1 (200 wide, centred)
// for the clock. The panels are labels, because the bar's own message line would hide them.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusPanels(QWidget *parent = nullptr);

    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const;

private:
    QLabel *m_panels[2];
};

} // namespace ui
