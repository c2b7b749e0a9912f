// SPDX-License-Identifier: MPL-2.0
// The search page's one-line text box: this run's search texts at hand, and its text as one run.
#include "ui/search_box.h"

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/accessible_search_box.h"
#include "ui/recall_list.h"

#include <QKeyEvent>

namespace ui {

SearchBox::SearchBox(QWidget *parent) : QLineEdit(parent)
{
    accessibility::installAccessibleFactory<SearchBox, accessibility::AccessibleSearchBox>();
    // A change other than a recall (typing, a paste, the reset's empty box) makes the text the
    // one being typed, wherever the steps had gone.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_recalling)
            m_history.restart();
    });
}

void SearchBox::rememberSearch() { m_history.remember(text()); }

void SearchBox::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier)
        openRecallList();
    else if (event->key() == Qt::Key_Up && modifiers == Qt::NoModifier)
        showRecalled(m_history.older(text()));
    else if (event->key() == Qt::Key_Down && modifiers == Qt::NoModifier)
        showRecalled(m_history.newer());
    else
        return QLineEdit::keyPressEvent(event);
    event->accept();
}

void SearchBox::showRecalled(const std::optional<QString> &recalled)
{
    if (!recalled)
        return;
    m_recalling = true;
    setText(*recalled);
    m_recalling = false;
}

void SearchBox::openRecallList()
{
    if (m_history.texts().isEmpty())
        return;
    if (!m_recallList) {
        m_recallList = new RecallList(this);
        connect(m_recallList, &RecallList::picked, this,
                [this](int row) { showRecalled(m_history.recall(row, text())); });
    }
    m_recallList->open(m_history.texts(), m_history.place());
}

} // namespace ui
