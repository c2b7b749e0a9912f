// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a line edit has a run per offset, its label's name too; goes when Qt fixes both.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace ui::accessibility {

// Qt names a box after the label whose buddy it is, and relates the two as well. A screen reader
// of AT-SPI (Orca) takes the caption from the relation, and reads an empty box by its name where
// it reads the screen (flat review), so that caption came twice, once for the label and once for
// the box. There the box has no name of its own: flat review reads the caption, then "text", and
// the focus on the box still brings the caption through the relation. The UI Automation of
// Qt 6.4 and of Qt 6.8, which we ship, passes on no relation (it gives no LabeledBy property), so
// on Windows the box keeps the caption as its name.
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
    explicit AccessibleSearchBox(QLineEdit *box);

    QLineEdit *box() const;

    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString &text) override;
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
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Editable text
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    // The x, in the box, where the cursor stands at a position of a text that has a character
    // before or after it. The box gives, for a point, the nearest cursor position: that changes
    // from p - 1 to p halfway across the character before p.
    int cursorX(int position) const;
    int halfwayBefore(int position) const;
};

} // namespace ui::accessibility
