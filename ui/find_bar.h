// SPDX-License-Identifier: MPL-2.0
// The entry window's find bar (Ctrl+F): a text to find in the meaning, its count, next and back.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QRect>

class QLineEdit;
class QToolButton;

namespace ui {

// The find bar's count, which a screen reader hears whenever it changes.
class FindCount : public QLabel {
    Q_OBJECT
public:
    explicit FindCount(QWidget *parent = nullptr);
    // Shows the count, and tells it where it changed.
    void setCount(const QString &count);
};

class EntryMarks;
class MeaningBox;

// The find bar at the foot of the entry window. It lies over the foot of the frame round the
// meaning, which gives up as much of its height while the bar is open, so the window keeps its
// size and place on every screen. Closed, it leaves the window as it was.
class FindBar : public QFrame {
    Q_OBJECT
public:
    // `client` is the window's client area, which the bar goes to the foot of.
    FindBar(EntryMarks &marks, MeaningBox *meaning, QWidget *client);

    // Opens the bar with the search's text, or takes the focus back to it where it is open.
    void open();
    // Closes the bar; `focusMeaning` gives the focus back to the meaning.
    void close(bool focusMeaning);

private:
    void showCount();
    bool eventFilter(QObject *watched, QEvent *event) override;

    EntryMarks &m_marks;
    MeaningBox *m_meaning;
    QRect m_meaningGeometry; // the meaning box's own place, while the bar is closed
    QLabel *m_caption;
    QLineEdit *m_box;
    FindCount *m_count;
    QToolButton *m_previous;
    QToolButton *m_next;
};

} // namespace ui
