// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a line edit has a run per offset, its label's name too; goes when Qt fixes both.
#pragma once

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace ui::accessibility {

// Qt names a box after the label whose buddy it is, and relates the two as well. A screen reader
// of AT-SPI (Orca) takes the caption from the relation, and reads an empty box by its name where
// it reads the screen (flat review), so that caption came twice, once for the label and once for
// the box. There the box has no name of its own: flat review reads the caption, then "text", and
// the focus on the box still brings the caption through the relation. Qt 6.4's UI Automation
// passes on no relation, so on Windows the box keeps the caption as its name.
#ifdef Q_OS_WIN
inline constexpr bool kCaptionByRelationAlone = false;
#else
inline constexpr bool kCaptionByRelationAlone = true;
#endif

// The line edit's text and editable-text interfaces over the public QLineEdit API. Qt's own
// gives every offset an empty run of attributes, and a screen reader that speaks a selection
// run by run then leaves its last character out.
class AccessibleSearchBox : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit AccessibleSearchBox(QLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->text();
        if (kind == QAccessible::Name && kCaptionByRelationAlone &&
            !relations(QAccessible::Label).isEmpty())
            return QString();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Text
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QRect line = box()->contentsRect();
        return QRect(box()->mapToGlobal(QPoint(cursorX(offset), line.top())),
                     box()->mapToGlobal(QPoint(cursorX(offset + 1) - 1, line.bottom())));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // No attributes anywhere: one run over the whole text.
        (void)offset;
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // Editable text
    void deleteText(int startOffset, int endOffset) override
    {
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The x, in the box, where the cursor stands at a position of a text that has a character
    // before or after it. The box gives, for a point, the nearest cursor position: that changes
    // from p - 1 to p halfway across the character before p.
    int cursorX(int position) const
    {
        const QString text = box()->text();
        const QFontMetrics metrics(box()->font());
        if (position == 0)
            return cursorX(1) - metrics.horizontalAdvance(text.at(0));
        return halfwayBefore(position) + metrics.horizontalAdvance(text.at(position - 1)) / 2;
    }
    int halfwayBefore(int position) const
    {
        const int y = box()->contentsRect().center().y();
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
};

} // namespace ui::accessibility
