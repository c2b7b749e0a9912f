// SPDX-License-Identifier: MPL-2.0
// The program's message boxes, behind one seam so tests can answer them.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// The program's message boxes, behind one seam so tests can answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The plain message dialog: the text, no icon, one OK button.
    virtual void showPlainMessage(const QString &text) = 0;
    // The Yes/No question box without icon, modal over its owner. True for Yes.
    virtual bool askYesNo(QWidget *owner, const QString &caption, const QString &text) = 0;
    // The general error report for a failure that reached an event handler.
    virtual void reportError(QWidget *owner, const QString &message) = 0;
};

class MessageBoxDialogs : public Dialogs {
public:
    void showPlainMessage(const QString &text) override;
    bool askYesNo(QWidget *owner, const QString &caption, const QString &text) override;
    void reportError(QWidget *owner, const QString &message) override;
};

} // namespace platform
