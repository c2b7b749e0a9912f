// SPDX-License-Identifier: MPL-2.0
// Text colours kept readable on their background: the design's own, and an inactive window's.
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>

#include <functional>

class QWidget;

namespace ui::look {

// Keeps a widget's palette worked out from the system's: when the widget is polished, and again
// whenever the palette it inherits or its style changes. Its own change is no news to it.
class PaletteKeeper : public QObject {
protected:
    explicit PaletteKeeper(QWidget *widget);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Works the widget's palette out; called once the widget has been polished.
    virtual void apply() = 0;
    void setWidgetPalette(const QPalette &palette);

    QWidget *m_widget;

private:
    bool m_applying = false;
};

// Gives the widget's text role the designed colour where it is readable on the background,
// and the same hue, lighter or darker, where it is not; the background role gets that very
// background, so the two always come as a pair. With the system's high contrast on, the
// system's own text colour stands instead of the design's. Both are worked out when the widget
// is polished, and again whenever the palette it inherits or its style changes.
class FixedTextColour : public PaletteKeeper {
public:
    using PaletteColour = std::function<QColor(const QPalette &system)>;

    FixedTextColour(QWidget *widget, QPalette::ColorRole textRole,
                    QPalette::ColorRole backgroundRole, PaletteColour designed,
                    PaletteColour background);

    // The same, for a colour of its own rather than one of the system's.
    static PaletteColour fixed(const QColor &colour);

protected:
    void apply() override;

private:
    QPalette::ColorRole m_textRole;
    QPalette::ColorRole m_backgroundRole;
    PaletteColour m_designed;
    PaletteColour m_background;
};

// Keeps a window's texts readable while it is inactive. Some desktops dim an inactive window's
// texts (GNOME's Adwaita-Dark to 3.9:1, and the style dims its tab captions further); where a
// text colour of the inactive window would not be readable on its background, the window keeps
// the active window's colours while inactive.
class ReadableWhenInactive : public PaletteKeeper {
public:
    explicit ReadableWhenInactive(QWidget *window);

protected:
    void apply() override;
};

// The colour a tab widget's pages are drawn on: its style's pane, as the style paints it.
QColor tabPageBackground(QWidget *tabWidget);

} // namespace ui::look
