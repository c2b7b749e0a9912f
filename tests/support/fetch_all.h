// SPDX-License-Identifier: MPL-2.0
// Reads a model to its last row and gives the number of rows a view can reach.
#pragma once

#include <QAbstractItemModel>
#include <QCoreApplication>

namespace fixtures {

// Reads the model's last row, as scrolling to the end would, and gives the number of rows the
// view can then reach: a read that fails cuts the model down once the event loop runs.
inline int fetchAllRows(QAbstractItemModel &model)
{
    if (model.rowCount() > 0)
        model.index(model.rowCount() - 1, 0).data();
    QCoreApplication::processEvents();
    return model.rowCount();
}

} // namespace fixtures
