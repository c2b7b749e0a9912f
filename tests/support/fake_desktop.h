#pragma once

#include "dialogs.h"
#include "url_opener.h"

#include <QStringList>

namespace fixtures {

// Answers every question box with a preset answer and records what was shown.
class FakeDialogs : public platform::Dialogs {
public:
    bool answer = true;
    QStringList plainMessages;
    QStringList questions; // "caption|text"
    QStringList errors;

    void showPlainMessage(const QString &text) override { plainMessages << text; }
    bool askYesNo(QWidget *, const QString &caption, const QString &text) override
    {
        questions << caption + QLatin1Char('|') + text;
        return answer;
    }
    void reportError(QWidget *, const QString &message) override { errors << message; }
};

class FakeUrlOpener : public platform::UrlOpener {
public:
    QStringList opened;
    void open(const QString &address) override { opened << address; }
};

} // namespace fixtures
