// SPDX-License-Identifier: MPL-2.0
// Where the current search's text matches in a text shown on screen, in UTF-16 units.
#pragma once

#include "store/like_spans.h"

#include <QList>
#include <QString>

#include <climits>

namespace ui {

struct MarkRange {
    int start; // UTF-16 units, as QString and QTextLayout count them
    int length;
};

// The ranges are those that the search's own LIKE matches (store::LikeSpans), so a mark is
// shown exactly where the search found the row. An empty search text, or one of only "%",
// marks nothing.
class SearchMarks {
public:
    explicit SearchMarks(const QString &searchText = {});

    bool isEmpty() const;
    // The ranges that start before startBefore (UTF-16 units), so a text cut where the screen
    // ends is looked through only as far as it shows, and its last range may run past the cut.
    QList<MarkRange> in(const QString &text, int startBefore = INT_MAX) const;

private:
    store::LikeSpans m_spans;
};

} // namespace ui
