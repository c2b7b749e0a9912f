// SPDX-License-Identifier: MPL-2.0
// The start-up floor: the least a Qt Widgets program does to show the main window's first screen.
#pragma once

#include "bench/screen_layout.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

namespace bench {

// A window of the main window's size and title with a stock table at the grid's place: the
// same rows, fonts and colours, from a model filled in advance. No menu, pages, status bar,
// store or start-up sequence: what it costs beyond this is ours.
class FloorWindow : public QWidget {
public:
    explicit FloorWindow(const ScreenLayout &layout);

    QTableView &grid() { return m_grid; }

private:
    QStandardItemModel m_model;
    QTableView m_grid;
};

} // namespace bench
