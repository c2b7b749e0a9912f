// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a line edit has a run per offset, its label's name too; goes when Qt fixes both.
#include "ui/accessibility/accessible_search_box.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace ui::accessibility {

// Answers a screen reader's questions about a line edit, and carries out its changes, by going to
// the widget each time; no text, cursor or selection is stored here. The text and editing methods
// are reached through interface_cast(). A range runs from its start offset up to, but not
// including, its end, and is turned into the start and length the widget's calls take. The edits
// build the whole new string and set it back. characterRect() measures by asking the widget,
// through cursorX() and halfwayBefore(), which cursor position a point is nearest to.
AccessibleSearchBox::AccessibleSearchBox(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QLineEdit *AccessibleSearchBox::box() const { return static_cast<QLineEdit *>(widget()); }

QString AccessibleSearchBox::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return box()->text();
    // A box with no label related to it skips this and keeps the name the base class finds.
    if (kind == QAccessible::Name && kCaptionByRelationAlone &&
        !relations(QAccessible::Label).isEmpty())
        return QString();
    return QAccessibleWidget::text(kind);
}

void AccessibleSearchBox::setText(QAccessible::Text kind, const QString &text)
{
    if (kind == QAccessible::Value)
        box()->setText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State AccessibleSearchBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !box()->isReadOnly();
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
}

void *AccessibleSearchBox::interface_cast(QAccessible::InterfaceType type)
{
    // The result is a void pointer, so the cast to the exact base matters: the bases sit at
    // different addresses within the object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleSearchBox::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

int AccessibleSearchBox::selectionCount() const { return box()->hasSelectedText() ? 1 : 0; }

void AccessibleSearchBox::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleSearchBox::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void AccessibleSearchBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleSearchBox::cursorPosition() const { return box()->cursorPosition(); }

void AccessibleSearchBox::setCursorPosition(int position) { box()->setCursorPosition(position); }

QString AccessibleSearchBox::text(int startOffset, int endOffset) const
{
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleSearchBox::characterCount() const { return int(box()->text().size()); }

QRect AccessibleSearchBox::characterRect(int offset) const
{
    const QString text = box()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    const QRect line = box()->contentsRect();
    // Both corners belong to a QRect, hence the - 1: with the cursor at x 4 before the character
    // and 12 after it, the rectangle covers 4 to 11, eight pixels.
    return QRect(box()->mapToGlobal(QPoint(cursorX(offset), line.top())),
                 box()->mapToGlobal(QPoint(cursorX(offset + 1) - 1, line.bottom())));
}

int AccessibleSearchBox::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void AccessibleSearchBox::scrollToSubstring(int startIndex, int endIndex)
{
    // Moving the cursor scrolls the box to it. The start comes last, so it is in view even when
    // the piece is wider than the box, and the cursor stays there.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString AccessibleSearchBox::attributes(int offset, int *startOffset, int *endOffset) const
{
    // No attributes anywhere: one run over the whole text.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void AccessibleSearchBox::deleteText(int startOffset, int endOffset)
{
    box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleSearchBox::insertText(int offset, const QString &text)
{
    box()->setText(box()->text().insert(offset, text));
}

void AccessibleSearchBox::replaceText(int startOffset, int endOffset, const QString &text)
{
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}

// Adds half the character's width to the x where the nearest position changes. With 8-pixel
// characters from x 4, position 1 takes over at x 8, so its cursor is at 8 + 4 = 12, and position
// 0 is at 12 - 8 = 4. The text must not be empty, which characterRect() ensures by its range
// check.
int AccessibleSearchBox::cursorX(int position) const
{
    const QString text = box()->text();
    const QFontMetrics metrics(box()->font());
    if (position == 0)
        return cursorX(1) - metrics.horizontalAdvance(text.at(0));
    return halfwayBefore(position) + metrics.horizontalAdvance(text.at(position - 1)) / 2;
}

int AccessibleSearchBox::halfwayBefore(int position) const
{
    const int y = box()->contentsRect().center().y();
    // Bisects for the smallest x whose nearest position has reached the one asked for, relying on
    // positions that grow from left to right. In a box 100 wide with the change at 8 it tries 50,
    // 25, 12, 6, 9, 8 and 7, and ends at 8. If no x reaches the position, the result is the box's
    // width.
    int low = 0, high = box()->width();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (box()->cursorPositionAt(QPoint(middle, y)) >= position)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace ui::accessibility
