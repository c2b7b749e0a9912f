// SPDX-License-Identifier: MPL-2.0
// Measures the real window's first screen, and keeps it in a file for the start-up floor.
#include "bench/screen_layout.h"

#include <QDataStream>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace bench {
namespace {

constexpr quint32 kFormat = 1; // bumped whenever the fields change

// The shortest start of the text that reaches `pixels` wide, and one character more for a
// glyph the edge cuts through.
QString visiblePart(const QString &text, const QFontMetrics &metrics, int pixels)
{
    // Binary search on the character count, which holds because the width grows with the length.
    // With 10 characters of 8 pixels each and 30 pixels to fill, the middles 5, 2, 3 and 4 leave
    // low at 4 (32 pixels), and 5 characters are returned.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (metrics.horizontalAdvance(text, static_cast<int>(middle)) >= pixels)
            high = middle;
        else
            low = middle + 1;
    }
    // A text narrower than the space leaves low at its full size, so the extra character is
    // capped. Zero pixels still keep one character.
    return text.left(std::min(text.size(), low + 1));
}

QDataStream &operator<<(QDataStream &out, const ScreenLayout &layout)
{
    return out << layout.title << layout.windowSize << layout.gridGeometry << layout.cellFont
               << layout.titleFont << layout.textColor << layout.rowHeight << layout.indicatorWidth
               << layout.columnTitles << layout.columnWidths << layout.rows;
}

// Reads the fields in exactly the order the operator above writes them; a field added to one must
// go into the other at the same place.
QDataStream &operator>>(QDataStream &in, ScreenLayout &layout)
{
    return in >> layout.title >> layout.windowSize >> layout.gridGeometry >> layout.cellFont >>
           layout.titleFont >> layout.textColor >> layout.rowHeight >> layout.indicatorWidth >>
           layout.columnTitles >> layout.columnWidths >> layout.rows;
}

} // namespace

ScreenLayout captureLayout(const QWidget &window, const QTableView &grid, int rowLimit)
{
    ScreenLayout layout;
    layout.title = window.windowTitle();
    layout.windowSize = window.size();
    // The grid may sit several widgets deep, so its corner is mapped to the window, which must be
    // one of its ancestors.
    layout.gridGeometry = QRect(grid.mapTo(&window, QPoint(0, 0)), grid.size());
    layout.cellFont = grid.font();
    layout.titleFont = grid.horizontalHeader()->font();
    layout.textColor = grid.palette().color(QPalette::Text);
    layout.rowHeight = grid.verticalHeader()->defaultSectionSize();
    layout.indicatorWidth = grid.verticalHeader()->width();

    const QAbstractItemModel &model = *grid.model();
    const QFontMetrics metrics(layout.cellFont);
    const int viewWidth = grid.viewport()->width();
    for (int column = 0; column < model.columnCount(); ++column) {
        layout.columnTitles << model.headerData(column, Qt::Horizontal).toString();
        layout.columnWidths << grid.columnWidth(column);
    }
    for (int row = 0; row < std::min(rowLimit, model.rowCount()); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            // The part of the column between its left edge and the viewport's right one. In a
            // viewport 600 wide, a column 300 wide at 450 has 150 pixels in sight, and one
            // starting at 700 is clamped to 0.
            const int inSight = std::clamp(viewWidth - grid.columnViewportPosition(column), 0,
                                           grid.columnWidth(column));
            cells << visiblePart(model.index(row, column).data().toString(), metrics, inSight);
        }
        layout.rows << cells;
    }
    return layout;
}

bool writeLayout(const ScreenLayout &layout, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    out << kFormat << layout;
    // The flush brings out a write error still hidden in the file's buffer, such as a full disk,
    // while it can be returned.
    return out.status() == QDataStream::Ok && file.flush();
}

std::optional<ScreenLayout> readLayout(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    quint32 format = 0;
    ScreenLayout layout;
    in >> format;
    // An empty file leaves the format at 0, which is refused here as well.
    if (format != kFormat)
        return std::nullopt;
    in >> layout;
    // A file cut short fails only now; the half-filled layout is dropped.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return layout;
}

} // namespace bench
