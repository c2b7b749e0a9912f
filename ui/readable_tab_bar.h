// SPDX-License-Identifier: MPL-2.0
// The page control's tabs: their captions as the style draws them, wherever they read well.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTabBar>

#include <optional>

namespace ui {

// The page control's tab bar. Some styles draw the captions of the tabs not selected in a colour
// of their own, dimmed from the window's text, and dim them further in an inactive window
// (adwaita-qt's dark variant to 4.47:1). Whether a caption reads well is told from the pixels of
// its tab as the style draws it; where it falls short, the style draws the tab without it and
// the caption is drawn over it in the window's text, made readable on the tab's fill.
class ReadableTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit ReadableTabBar(QWidget *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionTab *option, int tabIndex) const override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Tells, for the colour group the bar is in now, the colour to draw a selected tab's caption
    // in and another's, or none where the style's own reads well: once for each palette, style
    // and font.
    void tellCaptions();
    void tellCaptionsSoon();
    void paintTabs(QPaintEvent *event);
    // The bar as it paints itself, with its captions or without them.
    QImage picture(bool withCaptions);

    QHash<int, std::optional<QColor>> m_ownCaptionColour;
    QSet<int> m_withoutCaptions;
    bool m_measuring = false; // painting a picture to tell whether captions read well
    bool m_tellQueued = false;
};

} // namespace ui
