// SPDX-License-Identifier: MPL-2.0
// Text in a colour of the window's design, kept readable on the background it is drawn on.
#include "ui/look/fixed_colour.h"

#include "platform/high_contrast.h"
#include "ui/look/contrast.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>

namespace ui::look {

FixedTextColour::FixedTextColour(QWidget *widget, QPalette::ColorRole textRole,
                                 QPalette::ColorRole backgroundRole, PaletteColour designed,
                                 PaletteColour background)
    : QObject(widget), m_widget(widget), m_textRole(textRole), m_backgroundRole(backgroundRole),
      m_designed(std::move(designed)), m_background(std::move(background))
{
    // Worked out when the widget is polished, once its style has dressed the widgets round it.
    if (widget->testAttribute(Qt::WA_WState_Polished))
        apply();
    widget->installEventFilter(this);
}

FixedTextColour::PaletteColour FixedTextColour::fixed(const QColor &colour)
{
    return [colour](const QPalette &) { return colour; };
}

bool FixedTextColour::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget || m_applying)
        return false;
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
        apply();
        break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        // A new palette reaches a child widget as a change of the palette it inherits.
        if (m_widget->testAttribute(Qt::WA_WState_Polished))
            apply();
        break;
    default:
        break;
    }
    return false;
}

void FixedTextColour::apply()
{
    const QPalette system = QApplication::palette(m_widget);
    QPalette palette = m_widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QPalette groupSystem = system;
        groupSystem.setCurrentColorGroup(group);
        const QColor background = m_background(groupSystem);
        const QColor designed = platform::highContrastAsked() ? system.color(group, m_textRole)
                                                              : m_designed(groupSystem);
        palette.setColor(group, m_textRole, readableFor(designed, background, m_widget->font()));
        palette.setColor(group, m_backgroundRole, background);
    }
    m_applying = true;
    m_widget->setPalette(palette);
    m_applying = false;
}

QColor tabPageBackground(QWidget *tabWidget)
{
    // One pixel at the middle of the pane, painted as the page control paints itself without
    // its pages: some styles fill the pane from the page control's own geometry, and in another
    // colour than the palette's window (Fusion, Adwaita). Checked on Qt 6.4.2, 6.8.2; goes when
    // a style can be asked for its pane's colour.
    const QPoint middle = tabWidget->rect().center();
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(tabWidget->palette().color(QPalette::Window));
    tabWidget->render(&pixel, QPoint(), QRegion(QRect(middle, QSize(1, 1))),
                      QWidget::DrawWindowBackground);
    return pixel.pixelColor(0, 0);
}

} // namespace ui::look
