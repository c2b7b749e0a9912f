// SPDX-License-Identifier: MPL-2.0
// Where the search text stands in the entry window, and F3 and Shift+F3 from mark to mark.
#pragma once

#include "ui/marks/search_marks.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QWidget;

namespace ui {

class MarkedHeading;
class MeaningBox;

// The marks of the entry window. The search that found the entry marks the heading and the
// meaning; while the find bar is open, its text marks the meaning instead. F3 and Shift+F3
// select the next and the previous mark of the meaning, round from the end to the start.
class EntryMarks : public QObject {
    Q_OBJECT
public:
    EntryMarks(QWidget *window, MarkedHeading *heading, MeaningBox *meaning);

    // The entry's texts are in place: marks them by the search's text (empty after a reset).
    void markBySearch(const QString &searchText);
    const QString &searchText() const { return m_searchText; }
    // The meaning marked by this text instead, its first mark from the caret on selected; or
    // by the search's again.
    void followFindText(const QString &text);
    void followSearch();

    // Selects the next mark after the caret, or the one before it.
    void step(bool forward);
    qsizetype count() const { return m_marks.size(); }
    int current() const { return m_current; }
    // Whether the text being followed marks nothing at all, however long the meaning.
    bool followsNothing() const;

signals:
    // The count or the current mark changed.
    void marksChanged();

private:
    void markMeaning(const SearchMarks &by);
    void select(int index);
    void tellLineOf(const MarkRange &mark);

    MarkedHeading *m_heading;
    MeaningBox *m_meaning;
    QString m_searchText;
    SearchMarks m_bySearch;
    std::optional<SearchMarks> m_byFindText;
    QList<MarkRange> m_marks;
    int m_current = -1;
};

} // namespace ui
