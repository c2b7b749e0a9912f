// SPDX-License-Identifier: MPL-2.0
// Builds the start-up floor's window from the layout measured off the real one.
#include "bench/floor_window.h"

#include <QHeaderView>

namespace bench {

FloorWindow::FloorWindow(const ScreenLayout &layout)
    : m_model(static_cast<int>(layout.rows.size()), static_cast<int>(layout.columnTitles.size())),
      m_grid(this)
{
    setWindowTitle(layout.title);
    setFixedSize(layout.windowSize);
    m_model.setHorizontalHeaderLabels(layout.columnTitles);
    for (int row = 0; row < layout.rows.size(); ++row) {
        for (int column = 0; column < layout.rows[row].size(); ++column)
            m_model.setItem(row, column, new QStandardItem(layout.rows[row][column]));
    }

    m_grid.setGeometry(layout.gridGeometry);
    QPalette palette = m_grid.palette();
    palette.setColor(QPalette::Text, layout.textColor);
    m_grid.setPalette(palette);
    m_grid.setFont(layout.cellFont);
    m_grid.horizontalHeader()->setFont(layout.titleFont);
    m_grid.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid.setWordWrap(false);
    m_grid.setTextElideMode(Qt::ElideNone);
    m_grid.setModel(&m_model);
    for (int column = 0; column < layout.columnWidths.size(); ++column)
        m_grid.setColumnWidth(column, layout.columnWidths[column]);
    // The grid's indicator column, without its marker: a row header as wide, its numbers blank.
    QHeaderView *rows = m_grid.verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(layout.rowHeight);
    rows->setFixedWidth(layout.indicatorWidth);
    for (int row = 0; row < layout.rows.size(); ++row)
        m_model.setVerticalHeaderItem(row, new QStandardItem(QString()));
    m_grid.setCurrentIndex(m_model.index(0, 0)); // the grid's first cell is current, too
}

} // namespace bench
