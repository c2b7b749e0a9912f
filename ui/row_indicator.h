// SPDX-License-Identifier: MPL-2.0
// The grid's indicator column: a narrow row header with a marker beside the current row.
#pragma once

#include <QHeaderView>

namespace ui {

class DataSource;

// The grid's indicator column: a narrow row header that draws a marker beside the current row.
// The marker is a drawing, not a character, so a screen reader does not announce it on every
// move; the current row is read from the grid's own focus instead.
class RowIndicator : public QHeaderView {
    Q_OBJECT
public:
    RowIndicator(const DataSource &source, QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    const DataSource &m_source;
};

} // namespace ui
