// SPDX-License-Identifier: MPL-2.0
// What the main window shows at its first paint, as the start-up floor redraws it.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QTableView;
class QWidget;

namespace bench {

// The window and the grid's content, measured off the real program once its listing is up:
// the floor shows the same rows in the same fonts and places, and nothing else of ours.
struct ScreenLayout {
    QString title;
    QSize windowSize;
    QRect gridGeometry; // in the window's coordinates
    QFont cellFont;
    QFont titleFont;
    QColor textColor;
    int rowHeight = 0;
    int indicatorWidth = 0;
    QStringList columnTitles;
    QList<int> columnWidths;
    // Each row's cells cut to the characters that reach into sight: the floor draws what the
    // grid draws, not the rest of a meaning far past the window's edge.
    QList<QStringList> rows;
};

// The first `rowLimit` rows of the grid as the window shows them.
ScreenLayout captureLayout(const QWidget &window, const QTableView &grid, int rowLimit);

bool writeLayout(const ScreenLayout &layout, const QString &path);
std::optional<ScreenLayout> readLayout(const QString &path);

} // namespace bench
