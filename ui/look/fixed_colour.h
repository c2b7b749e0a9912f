// SPDX-License-Identifier: MPL-2.0
// Text in a colour of the window's design, kept readable on the background it is drawn on.
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>

#include <functional>

class QWidget;

namespace ui::look {

// Gives the widget's text role the designed colour where it is readable on the background,
// and the same hue, lighter or darker, where it is not; the background role gets that very
// background, so the two always come as a pair. With the system's high contrast on, the
// system's own text colour stands instead of the design's. Both are worked out when the widget
// is polished, and again whenever the palette it inherits or its style changes.
class FixedTextColour : public QObject {
public:
    using PaletteColour = std::function<QColor(const QPalette &system)>;

    FixedTextColour(QWidget *widget, QPalette::ColorRole textRole,
                    QPalette::ColorRole backgroundRole, PaletteColour designed,
                    PaletteColour background);

    // The same, for a colour of its own rather than one of the system's.
    static PaletteColour fixed(const QColor &colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QWidget *m_widget;
    QPalette::ColorRole m_textRole;
    QPalette::ColorRole m_backgroundRole;
    PaletteColour m_designed;
    PaletteColour m_background;
    bool m_applying = false; // its own change of the palette is no news to it
};

// The colour a tab widget's pages are drawn on: its style's pane, as the style paints it.
QColor tabPageBackground(QWidget *tabWidget);

} // namespace ui::look
