// SPDX-License-Identifier: MPL-2.0
// Where the search text stands in the entry window, and F3 and Shift+F3 from mark to mark.
#include "ui/entry_marks.h"

#include "ui/marked_heading.h"
#include "ui/meaning_box.h"

#include <QAccessible>
#include <QShortcut>
#include <QTextCursor>
#include <QWidget>

#include <algorithm>

namespace ui {

EntryMarks::EntryMarks(QWidget *window, MarkedHeading *heading, MeaningBox *meaning)
    : QObject(window), m_heading(heading), m_meaning(meaning)
{
    // Anywhere in the window, the find bar's box included.
    auto *next = new QShortcut(QKeySequence(Qt::Key_F3), window);
    auto *previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), window);
    connect(next, &QShortcut::activated, this, [this] { step(true); });
    connect(previous, &QShortcut::activated, this, [this] { step(false); });
}

void EntryMarks::markBySearch(const QString &searchText)
{
    m_searchText = searchText;
    m_bySearch = SearchMarks(searchText);
    m_byFindText.reset();
    m_heading->setMarks(m_bySearch.in(m_heading->text()));
    markMeaning(m_bySearch);
}

void EntryMarks::followFindText(const QString &text)
{
    m_byFindText = SearchMarks(text);
    m_marks = m_byFindText->in(m_meaning->toPlainText());
    // The first mark that begins where the caret, or the selection, does or later; so typing
    // on in the box stays on the mark the text began with.
    const int from = m_meaning->textCursor().selectionStart();
    const auto at = std::find_if(m_marks.cbegin(), m_marks.cend(),
                                 [from](const MarkRange &mark) { return mark.start >= from; });
    if (m_marks.isEmpty())
        markMeaning(*m_byFindText);
    else
        select(at == m_marks.cend() ? 0 : int(at - m_marks.cbegin()));
}

void EntryMarks::followSearch()
{
    m_byFindText.reset();
    markMeaning(m_bySearch);
}

bool EntryMarks::followsNothing() const
{
    return m_byFindText ? m_byFindText->isEmpty() : m_bySearch.isEmpty();
}

void EntryMarks::markMeaning(const SearchMarks &by)
{
    m_marks = by.in(m_meaning->toPlainText());
    m_current = -1;
    m_meaning->setMarks(m_marks);
    emit marksChanged();
}

void EntryMarks::step(bool forward)
{
    if (m_marks.isEmpty())
        return;
    const QTextCursor caret = m_meaning->textCursor();
    const int from = caret.selectionStart();
    int index;
    if (forward) {
        // Past a selected mark, or from the caret on where nothing is selected.
        const auto after = std::find_if(m_marks.cbegin(), m_marks.cend(), [&](const MarkRange &m) {
            return caret.hasSelection() ? m.start > from : m.start >= from;
        });
        index = after == m_marks.cend() ? 0 : int(after - m_marks.cbegin());
    } else {
        const auto before =
            std::find_if(m_marks.crbegin(), m_marks.crend(),
                         [from](const MarkRange &mark) { return mark.start < from; });
        index =
            before == m_marks.crend() ? int(m_marks.size()) - 1 : int(m_marks.crend() - before) - 1;
    }
    select(index);
}

void EntryMarks::select(int index)
{
    m_current = index;
    const MarkRange &mark = m_marks.at(index);
    // The caret ends the selection, as a selection made with Shift and the arrows does.
    QTextCursor cursor = m_meaning->textCursor();
    cursor.setPosition(mark.start);
    cursor.setPosition(mark.start + mark.length, QTextCursor::KeepAnchor);
    m_meaning->setTextCursor(cursor);
    m_meaning->setMarks(m_marks, index);
    if (m_meaning->hasFocus())
        tellLineOf(mark);
    emit marksChanged();
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): it reads the meaning on Qt 6.8
void EntryMarks::tellLineOf(const MarkRange &mark)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A screen reader speaks a selection as "... selected", and the line only when the caret
    // came by a key it knows for moving by lines; the line the mark stands on is told as well.
    QTextCursor line = m_meaning->textCursor();
    line.setPosition(mark.start);
    line.movePosition(QTextCursor::StartOfLine);
    line.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    QAccessibleAnnouncementEvent event(m_meaning, line.selectedText());
    QAccessible::updateAccessibility(&event);
#else
    // Qt 6.4 has no announcement: Orca speaks the selected mark.
    (void)mark;
#endif
}

} // namespace ui
