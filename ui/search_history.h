// SPDX-License-Identifier: MPL-2.0
// This run's search texts, newest first, and the place a user has stepped back to among them.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

// Held in memory only: the next run starts with none. A text stands once, at the place of its
// latest search. Stepping back starts from the text being typed, which is kept, so that stepping
// forward past the newest brings it back, as a shell's history does. The steps pass over the
// text being typed where it stands among them.
class SearchHistory {
public:
    // A text searched for goes to the top. The empty text stays out: it finds every entry, as
    // the reset does, and an empty line to recall would be heard as nothing at all.
    void remember(const QString &text);

    // The text one older than the one shown, or nothing at the oldest. current is what the box
    // holds: when the user has not stepped back yet, it is kept as the text being typed.
    std::optional<QString> older(const QString &current);
    // The text one newer, and at last the one that was being typed; nothing when already there.
    std::optional<QString> newer();
    // The text at this place, picked from the list; the steps go on from there.
    QString recall(int place, const QString &current);
    // The user changed the text: it is now the one being typed, and a step back starts again
    // from the newest.
    void restart();

    const QStringList &texts() const { return m_texts; }
    // The place of the text shown, or -1 for the text being typed.
    int place() const { return m_place; }

private:
    int stepFrom(int place, int step) const;

    QStringList m_texts;
    int m_place = -1;
    QString m_typed;
};

} // namespace ui
