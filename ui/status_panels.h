#pragma once

#include <QFrame>

class QLabel;

namespace ui {

// StatusBar1: a strip along the foot of the window with panel 0 (500 wide, left) for hints and
// questions and panel 1 (200 wide, centred) for the clock.
class StatusPanels : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHeight = 19;

    explicit StatusPanels(QWidget *parent = nullptr);

    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const;

private:
    QLabel *m_panels[2];
};

} // namespace ui
