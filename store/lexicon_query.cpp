// SPDX-License-Identifier: MPL-2.0
// The one query: the listing, the search, its count and its rowsets of 50.
#include "store/lexicon_query.h"

#include <utility>

namespace store {

void LexiconQuery::runListing() { activate(kListingSql, std::nullopt); }

void LexiconQuery::runSearch(std::string_view utf8Text)
{
    // LIKE reads a pattern only up to a NUL, so a text holding one (it can be pasted in) would
    // find entries by what comes before it. No stored text shows a NUL to LIKE either, so such
    // a text finds nothing: the parameter stays NULL, which matches no row.
    if (utf8Text.find('\0') != std::string_view::npos)
        return activate(kSearchSql, std::nullopt);
    std::string pattern; // appended piece by piece: GCC 12 warns falsely about "%" + text + "%"
    pattern.reserve(utf8Text.size() + 2);
    pattern += '%';
    pattern += utf8Text;
    pattern += '%';
    activate(kSearchSql, std::move(pattern));
}

void LexiconQuery::deactivate() noexcept
{
    m_statement = Statement();
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_atEnd = true;
    m_totalCount = 0;
    m_currentRow = 0;
}

void LexiconQuery::activate(std::string sql, std::optional<std::string> pattern)
{
    deactivate();
    m_sql = std::move(sql);
    m_pattern = std::move(pattern);
    try {
        m_statement = Statement(m_connection.db(), m_sql);
        if (m_pattern)
            m_statement.bindText(1, *m_pattern);
        m_termColumn = m_statement.columnIndex("KIFEJEZES");
        m_meaningColumn = m_statement.columnIndex("LEIRAS");
        m_keyColumn = m_statement.columnIndex("AZ");
        m_atEnd = false;
        fetchMore();
        // A result that fits in its first rowset is counted already; only a longer one
        // needs the separate count statement.
        m_totalCount = m_atEnd ? fetchedCount() : countRows();
    } catch (...) {
        deactivate();
        throw;
    }
}

std::int64_t LexiconQuery::countRows() const
{
    Statement count(m_connection.db(), "SELECT COUNT(*) FROM (" + m_sql + ") A");
    if (m_pattern)
        count.bindText(1, *m_pattern);
    count.step();
    return count.columnInt(0);
}

int LexiconQuery::fetchMore()
{
    int fetched = 0;
    while (!m_atEnd && fetched < kRowsetSize) {
        bool hasRow = false;
        try {
            hasRow = m_statement.step();
        } catch (...) {
            m_atEnd = true; // a broken result is not stepped again
            throw;
        }
        if (!hasRow) {
            m_atEnd = true;
            break;
        }
        m_rows.push_back({m_statement.columnText(m_termColumn),
                          m_statement.columnText(m_meaningColumn),
                          m_statement.columnInt(m_keyColumn)});
        ++fetched;
    }
    return fetched;
}

void LexiconQuery::fetchThrough(int index)
{
    while (index >= fetchedCount() && canFetchMore())
        fetchMore();
}

void LexiconQuery::setCurrentRow(int index)
{
    if (index >= 0 && index < fetchedCount())
        m_currentRow = index;
}

LexiconEntry LexiconQuery::currentEntry() const
{
    return m_rows.empty() ? LexiconEntry{} : m_rows[static_cast<size_t>(m_currentRow)];
}

} // namespace store
