// SPDX-License-Identifier: MPL-2.0
// The grid's title row: the column titles as the style draws them, wherever they read well.
#pragma once

#include <QColor>
#include <QHash>
#include <QHeaderView>
#include <QStyleOptionHeader>

#include <optional>

namespace ui {

// The grid's title row. Some styles draw the titles in a colour of their own, dimmed from the
// window's text (adwaita-qt's dark variant), which can fall short of readable on its section.
// Whether they do is told from the pixels of a title as the style draws it; where they fall
// short, the style draws the sections without their titles and the titles are drawn over them
// in the window's text, made readable on the section's fill. Elsewhere the style draws all.
class TitleRow : public QHeaderView {
    Q_OBJECT
public:
    explicit TitleRow(QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
    bool event(QEvent *event) override;

private:
    // The colour to draw the titles in over the style's sections, or none where the style's own
    // titles read well; told once for each palette, style and font, in each colour group.
    std::optional<QColor> ownTitleColour() const;
    // The section's title, its text and where the style puts it in SECTION.
    QStyleOptionHeader titleOption(int logicalIndex, const QRect &section) const;

    mutable QHash<QPalette::ColorGroup, std::optional<QColor>> m_ownTitleColour;
    mutable bool m_withoutTitles = false;
};

} // namespace ui
