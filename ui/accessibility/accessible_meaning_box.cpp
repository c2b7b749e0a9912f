// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a text edit's text interface takes offsets past the end; goes when Qt clamps.
#include "ui/accessibility/accessible_meaning_box.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace ui::accessibility {

AccessibleMeaningBox::AccessibleMeaningBox(QPlainTextEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QPlainTextEdit *AccessibleMeaningBox::box() const
{
    return static_cast<QPlainTextEdit *>(widget());
}

QTextCursor AccessibleMeaningBox::cursorAt(int offset) const
{
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    return cursor;
}

std::pair<int, int> AccessibleMeaningBox::unitAt(int offset,
                                                 QAccessible::TextBoundaryType boundaryType) const
{
    return QAccessible::qAccessibleTextBoundaryHelper(cursorAt(offset), boundaryType);
}

QString AccessibleMeaningBox::textOfUnit(std::pair<int, int> unit, int *startOffset,
                                         int *endOffset) const
{
    *startOffset = unit.first;
    *endOffset = unit.second;
    return text(unit.first, unit.second);
}

QString AccessibleMeaningBox::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return box()->toPlainText();
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleMeaningBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    return state;
}

void *AccessibleMeaningBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleMeaningBox::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = box()->textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int AccessibleMeaningBox::selectionCount() const
{
    return box()->textCursor().hasSelection() ? 1 : 0;
}

void AccessibleMeaningBox::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleMeaningBox::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = box()->textCursor();
    cursor.clearSelection();
    box()->setTextCursor(cursor);
}

void AccessibleMeaningBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = cursorAt(startOffset);
    cursor.setPosition(cursorAt(endOffset).position(), QTextCursor::KeepAnchor);
    box()->setTextCursor(cursor);
}

int AccessibleMeaningBox::cursorPosition() const { return box()->textCursor().position(); }

void AccessibleMeaningBox::setCursorPosition(int position)
{
    box()->setTextCursor(cursorAt(position));
}

QString AccessibleMeaningBox::text(int startOffset, int endOffset) const
{
    QTextCursor cursor = cursorAt(startOffset);
    cursor.setPosition(cursorAt(endOffset).position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// The units before and after one are found as Qt's own finds them: the unit that holds the
// offset just before this one's start, or at its end.
QString AccessibleMeaningBox::textBeforeOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int *startOffset, int *endOffset) const
{
    const std::pair<int, int> unit = unitAt(offset, boundaryType);
    return textOfUnit(unitAt(unit.first - 1, boundaryType), startOffset, endOffset);
}

QString AccessibleMeaningBox::textAfterOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int *startOffset, int *endOffset) const
{
    const std::pair<int, int> unit = unitAt(offset, boundaryType);
    return textOfUnit(unitAt(unit.second, boundaryType), startOffset, endOffset);
}

QString AccessibleMeaningBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    return textOfUnit(unitAt(offset, boundaryType), startOffset, endOffset);
}

int AccessibleMeaningBox::characterCount() const
{
    // The document ends in a paragraph separator that is no character of the text.
    return box()->document()->characterCount() - 1;
}

QRect AccessibleMeaningBox::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    // The caret stands at the character's left edge, on its line, as high as the line.
    const QRect caret = box()->cursorRect(cursorAt(offset));
    const int width = QFontMetrics(box()->font()).horizontalAdvance(text(offset, offset + 1));
    return QRect(box()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
}

int AccessibleMeaningBox::offsetAtPoint(const QPoint &point) const
{
    // The box gives the nearest caret position: the point lies on the character after it, or,
    // past the middle of a character, on the one before.
    const int nearest =
        box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position();
    for (const int offset : {nearest, nearest - 1}) {
        if (characterRect(offset).contains(point))
            return offset;
    }
    return -1;
}

void AccessibleMeaningBox::scrollToSubstring(int startIndex, int endIndex)
{
    // As Qt's own: the text stays where it is, and so does the user's caret.
    (void)startIndex;
    (void)endIndex;
}

QString AccessibleMeaningBox::attributes(int offset, int *startOffset, int *endOffset) const
{
    // The text is plain, in one font; only the marks drawn over it (extra selections, which Qt's
    // own interface does not see) make runs of their own. Between them a run has nothing to tell.
    *startOffset = 0;
    *endOffset = characterCount();
    for (const QTextEdit::ExtraSelection &mark : box()->extraSelections()) {
        const int start = mark.cursor.selectionStart();
        const int end = mark.cursor.selectionEnd();
        if (offset >= end) {
            *startOffset = std::max(*startOffset, end);
        } else if (offset < start) {
            *endOffset = std::min(*endOffset, start);
        } else {
            *startOffset = start;
            *endOffset = end;
            return markAttributes(mark.format);
        }
    }
    return QString();
}

QString AccessibleMeaningBox::markAttributes(const QTextCharFormat &format)
{
    // In IAccessible2's names, which are Qt's: its AT-SPI bridge turns these into "bg-color",
    // "fg-color" and "underline", and passes on no name it does not know, so a mark is told by
    // how it is drawn.
    const auto colour = [](const QColor &colour) {
        return QStringLiteral("rgb(%1,%2,%3)")
            .arg(colour.red())
            .arg(colour.green())
            .arg(colour.blue());
    };
    return QStringLiteral("background-color:%1;color:%2;text-underline-type:single;")
        .arg(colour(format.background().color()), colour(format.foreground().color()));
}

} // namespace ui::accessibility
