// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a text edit's text interface takes offsets past the end; goes when Qt clamps.
#pragma once

#include <QAccessibleWidget>

#include <utility>

class QPlainTextEdit;
class QTextCharFormat;
class QTextCursor;

namespace ui::accessibility {

// The read-only meaning's text interface over the public QPlainTextEdit API: Qt's own answers,
// with every offset a screen reader names kept within the text. Qt's own moves a text cursor to
// the offset as it comes, and one past the end, which Orca names when it has read all to the
// end (it asks for the character at the end), is refused with a warning on the program's output.
// The marks drawn over the text are runs of attributes of their own.
class AccessibleMeaningBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleMeaningBox(QPlainTextEdit *box);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // Text
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QPlainTextEdit *box() const;
    // The box's cursor moved to the offset, or to the nearer end of the text where it lies
    // outside: an offset past the end is the end, one before the start the start.
    QTextCursor cursorAt(int offset) const;
    // The unit of the kind (character, word, line, ...) that holds the offset.
    std::pair<int, int> unitAt(int offset, QAccessible::TextBoundaryType boundaryType) const;
    QString textOfUnit(std::pair<int, int> unit, int *startOffset, int *endOffset) const;
    // A mark's run: how it is drawn, its fill, its text's colour and the line under it.
    static QString markAttributes(const QTextCharFormat &format);
};

} // namespace ui::accessibility
