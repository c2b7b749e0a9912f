#include "status_panels.h"

#include <QLabel>

namespace ui {

StatusPanels::StatusPanels(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    setFixedHeight(19);
    const int widths[] = {500, 200};
    const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter};
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        m_panels[i]->setFixedWidth(widths[i]);
        m_panels[i]->setAlignment(alignments[i]);
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[i]->setTextFormat(Qt::PlainText);
        addWidget(m_panels[i]);
    }
    setContentsMargins(0, 0, 0, 0);
}

void StatusPanels::setPanelText(int panel, const QString &text) { m_panels[panel]->setText(text); }

QString StatusPanels::panelText(int panel) const { return m_panels[panel]->text(); }

} // namespace ui
