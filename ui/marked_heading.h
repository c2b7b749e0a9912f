// SPDX-License-Identifier: MPL-2.0
// The entry window's heading, which can show where the search text stands in the term.
#pragma once

#include "ui/marks/search_marks.h"

#include <QLabel>
#include <QList>

namespace ui {

// A plain-text label that paints marks over spans of its text. Its text, and so what a screen
// reader reads, stays the plain term; without marks it paints exactly as a QLabel does.
class MarkedHeading : public QLabel {
    Q_OBJECT
public:
    explicit MarkedHeading(const QString &text, QWidget *parent = nullptr);

    void setMarks(const QList<MarkRange> &marks);
    const QList<MarkRange> &marks() const { return m_marks; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<MarkRange> m_marks;
};

} // namespace ui
