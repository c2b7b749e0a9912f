// SPDX-License-Identifier: MPL-2.0
// Dialogs and an address opener that answer and record, for the window tests.
#pragma once

#include "platform/dialogs.h"
#include "platform/url_opener.h"

#include <QGuiApplication>
#include <QStringList>

#include <functional>

namespace fixtures {

// Answers every question box with a preset answer and records what was shown.
class FakeDialogs : public platform::Dialogs {
public:
    bool answer = true;
    QStringList plainMessages;
    QStringList questions; // "caption|text"
    QStringList errors;
    int errorsUnderWaitPointer = 0; // error boxes shown while the wait pointer was still up

    void showPlainMessage(const QString &text) override { plainMessages << text; }
    std::function<void()> whileAsking; // runs while the question is up, as a modal loop would
    bool askYesNo(QWidget *, const QString &caption, const QString &text) override
    {
        questions << caption + QLatin1Char('|') + text;
        if (whileAsking)
            whileAsking();
        return answer;
    }
    void reportError(QWidget *, const QString &message) override
    {
        errors << message;
        if (QGuiApplication::overrideCursor())
            ++errorsUnderWaitPointer;
    }
};

class FakeUrlOpener : public platform::UrlOpener {
public:
    QStringList opened;
    void open(const QString &address) override { opened << address; }
};

} // namespace fixtures
