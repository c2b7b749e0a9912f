// SPDX-License-Identifier: MPL-2.0
// The search page's one-line text box: this run's search texts at hand, and its text as one run.
#pragma once

#include "ui/search_history.h"

#include <QLineEdit>

namespace ui {

class RecallList;

// A line edit whose Up and Down step through the texts searched for in this run, newest first,
// as a shell does, and whose Alt+Down opens them as a list. What a screen reader is told of its
// text differs from Qt's: the text has one run of attributes, from its first character to its
// last, so the whole selection is spoken when the box is entered with its text selected.
class SearchBox : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchBox(QWidget *parent = nullptr);

    // The text is being searched for: it goes to the top of this run's texts.
    void rememberSearch();
    const SearchHistory &history() const { return m_history; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showRecalled(const std::optional<QString> &recalled);
    void openRecallList();

    SearchHistory m_history;
    RecallList *m_recallList = nullptr;
    bool m_recalling = false;
};

} // namespace ui
