// SPDX-License-Identifier: MPL-2.0
// The lexicon page's grid, which shows a cell far wider than itself from the cell's start.
#pragma once

#include "ui/accessibility/grid_view.h"

namespace ui {

// The meaning column is thousands of pixels wide. Scrolled by columns, Qt shows the last column
// from its far end, and scrolled by pixels, it lines a cell up by its right edge: either way a
// Tab into that column showed blank rows, far past the start of the meanings. This grid scrolls
// by pixels and lines a cell wider than itself up by its left edge.
class LexiconGrid : public accessibility::GridView {
    Q_OBJECT
public:
    explicit LexiconGrid(QWidget *parent = nullptr);

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
};

} // namespace ui
