// SPDX-License-Identifier: MPL-2.0
// The entry window's text box for the meaning, with the text interface a screen reader reads.
#pragma once

#include "ui/marks/search_marks.h"

#include <QList>
#include <QPlainTextEdit>

namespace ui {

// The entry window's box for the meaning. It behaves as any plain text edit; only what a screen
// reader is told of its text differs: every offset it names is kept within the text, so reading
// all to the end asks nothing of the box that lies past it, and each mark is a run of its own.
// Marks are drawn over the text, never put into it, so copying and reading give the plain text.
class MeaningBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MeaningBox(const QString &text, QWidget *parent = nullptr);

    // Marks these spans; the one at `current` (an index into them, or -1) stands out.
    void setMarks(const QList<MarkRange> &marks, int current = -1);
    const QList<MarkRange> &marks() const { return m_marks; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void drawMarks();

    QList<MarkRange> m_marks;
    int m_current = -1;
};

} // namespace ui
