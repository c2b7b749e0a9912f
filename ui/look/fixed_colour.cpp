// SPDX-License-Identifier: MPL-2.0
// Text colours kept readable on their background: the design's own, and an inactive window's.
#include "ui/look/fixed_colour.h"

#include "platform/high_contrast.h"
#include "ui/look/contrast.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace ui::look {

PaletteKeeper::PaletteKeeper(QWidget *widget) : QObject(widget), m_widget(widget)
{
    widget->installEventFilter(this);
}

void PaletteKeeper::setWidgetPalette(const QPalette &palette)
{
    m_applying = true;
    m_widget->setPalette(palette);
    m_applying = false;
}

bool PaletteKeeper::eventFilter(QObject *watched, QEvent *event)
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

FixedTextColour::FixedTextColour(QWidget *widget, QPalette::ColorRole textRole,
                                 QPalette::ColorRole backgroundRole, PaletteColour designed,
                                 PaletteColour background)
    : PaletteKeeper(widget), m_textRole(textRole), m_backgroundRole(backgroundRole),
      m_designed(std::move(designed)), m_background(std::move(background))
{
    // Worked out when the widget is polished, once its style has dressed the widgets round it.
    if (widget->testAttribute(Qt::WA_WState_Polished))
        FixedTextColour::apply();
}

FixedTextColour::PaletteColour FixedTextColour::fixed(const QColor &colour)
{
    return [colour](const QPalette &) { return colour; };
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
    setWidgetPalette(palette);
}

ReadableWhenInactive::ReadableWhenInactive(QWidget *window) : PaletteKeeper(window)
{
    if (window->testAttribute(Qt::WA_WState_Polished))
        ReadableWhenInactive::apply();
}

void ReadableWhenInactive::apply()
{
    const QPalette system = QApplication::palette(m_widget);
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button}};
    const bool readable = std::all_of(std::begin(pairs), std::end(pairs), [&](const auto &pair) {
        return contrastRatio(system.color(QPalette::Inactive, pair.first),
                             system.color(QPalette::Inactive, pair.second)) >= kNormalTextContrast;
    });
    // The style dims some texts further from these (tab captions), so the whole of the active
    // window's colours stands in, not only the texts that fall short.
    QPalette palette = m_widget->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = QPalette::ColorRole(role);
        palette.setColor(
            QPalette::Inactive, colourRole,
            system.color(readable ? QPalette::Inactive : QPalette::Active, colourRole));
    }
    setWidgetPalette(palette);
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
