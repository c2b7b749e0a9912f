// SPDX-License-Identifier: MPL-2.0
// The list of this run's search texts that Alt+Down opens under the search box.
#pragma once

#include <QListWidget>

namespace ui {

// A popup of its own that takes the keyboard while it is open, so that a screen reader follows
// the focus into it and hears each text as it comes: Up and Down move, Return picks, Escape
// (and Alt+Up, as a drop-down list has it) closes; a click picks too. Closing gives the focus
// back to the box.
class RecallList : public QListWidget {
    Q_OBJECT
public:
    explicit RecallList(QWidget *box);

    // Opens under the box with these texts, the one at current chosen.
    void open(const QStringList &texts, int current);

signals:
    void picked(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pick(int row);
    // Under the box, as wide as it; above it where the screen ends below.
    QRect placeUnder(const QWidget *box) const;

    QWidget *m_box;
};

} // namespace ui
