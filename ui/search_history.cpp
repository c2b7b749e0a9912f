// SPDX-License-Identifier: MPL-2.0
// This run's search texts, newest first, and the place a user has stepped back to among them.
#include "ui/search_history.h"

#include <algorithm>

namespace ui {

void SearchHistory::remember(const QString &text)
{
    restart();
    if (text.isEmpty())
        return;
    m_texts.removeOne(text);
    m_texts.prepend(text);
}

std::optional<QString> SearchHistory::older(const QString &current)
{
    if (m_place < 0)
        m_typed = current;
    const int place = stepFrom(m_place, +1);
    if (place >= m_texts.size())
        return std::nullopt;
    m_place = place;
    return m_texts.at(place);
}

std::optional<QString> SearchHistory::newer()
{
    if (m_place < 0)
        return std::nullopt;
    m_place = std::max(stepFrom(m_place, -1), -1);
    return m_place < 0 ? m_typed : m_texts.at(m_place);
}

int SearchHistory::stepFrom(int place, int step) const
{
    // A step that would show the text being typed again goes one further: every key press
    // changes what the box holds, as the box keeps the text just searched for.
    place += step;
    if (place >= 0 && place < m_texts.size() && m_texts.at(place) == m_typed)
        place += step;
    return place;
}

QString SearchHistory::recall(int place, const QString &current)
{
    if (m_place < 0)
        m_typed = current;
    m_place = place;
    return m_texts.at(place);
}

void SearchHistory::restart() { m_place = -1; }

} // namespace ui
