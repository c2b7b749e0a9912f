// SPDX-License-Identifier: MPL-2.0
// StatusBar1: panel 0 for hints and questions, panel 1 for the clock.
#include "ui/status_panels.h"

#include <QLabel>

namespace ui {

// Lays two sunken labels side by side in a strip of fixed height, without the bar's own layout;
// setPanelText and panelText then reach them by using the StatusPanel value as the array index.
StatusPanels::StatusPanels(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    setFixedHeight(kHeight);
    struct Place {
        int left, width;
        Qt::Alignment alignment;
    };
    // In the order of StatusPanel's values. The first panel ends at 500 and the second starts at
    // 502, so two pixels stay free between them.
    const Place places[] = {{0, 500, Qt::AlignLeft | Qt::AlignVCenter},
                            {502, 200, Qt::AlignCenter}};
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        m_panels[i]->setGeometry(places[i].left, 0, places[i].width, kHeight);
        m_panels[i]->setAlignment(places[i].alignment);
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[i]->setTextFormat(Qt::PlainText);
        m_panels[i]->setIndent(2);
    }
}

void StatusPanels::setPanelText(StatusPanel panel, const QString &text)
{
    m_panels[panel]->setText(text);
}

QString StatusPanels::panelText(StatusPanel panel) const { return m_panels[panel]->text(); }

} // namespace ui
