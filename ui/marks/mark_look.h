// SPDX-License-Identifier: MPL-2.0
// The colours a mark of the search text is drawn in, on any palette and any background.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include <optional>

namespace ui {

// A mark is a fill behind the matched text and a line under it, so that it shows without
// telling colours apart. The text reaches the contrast its font needs on the fill, and the line
// stands 3:1 from the fill; the mark stands 3:1 from the background by its fill or by its line.
struct MarkLook {
    QColor fill;
    QColor text;
    QColor underline;
};

// Which colours a mark may take: a marker's yellow of its own, or only the palette's (what
// Windows asks of programs while its high contrast is on).
enum class MarkColours { Own, SystemOnly };

// For text drawn on `background` (a cell's, the current cell's or an editor's) in that font.
// With the system's high contrast on, the palette's colours alone.
MarkLook markLook(const QPalette &palette, QPalette::ColorGroup group, const QColor &background,
                  const QFont &font);
MarkLook markLook(const QPalette &palette, QPalette::ColorGroup group, const QColor &background,
                  const QFont &font, MarkColours colours);

// The last look asked for, kept: every cell of a grid asks for the same one or two, and working
// one out measures colours many times over.
class MarkLookCache {
public:
    const MarkLook &look(const QPalette &palette, QPalette::ColorGroup group,
                         const QColor &background, const QFont &font);

private:
    struct Key {
        QRgb highlight, highlightedText, text, base, background;
        QFont font;
        bool operator==(const Key &) const = default;
    };
    std::optional<Key> m_key;
    MarkLook m_look;
};

} // namespace ui
