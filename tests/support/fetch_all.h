#pragma once

#include <QAbstractItemModel>

namespace fixtures {

// Lets the model fetch until its whole result is there, as scrolling to the end would, and
// gives the number of rows the view can then reach.
inline int fetchAllRows(QAbstractItemModel &model)
{
    while (model.canFetchMore({}))
        model.fetchMore({});
    return model.rowCount();
}

} // namespace fixtures
