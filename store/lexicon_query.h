// SPDX-License-Identifier: MPL-2.0
// The one query through which every view of the lexicon passes.
#pragma once

#include "store/lexicon_connection.h"
#include "store/lexicon_entry.h"
#include "store/sqlite_handle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace store {

// The one query through which every view of the lexicon passes. It holds one result at a time:
// the total count is known as soon as the result is active, rows are stepped in rowsets of 50
// as far as they are asked for, and there is a current row that the entry window reads.
class LexiconQuery {
public:
    static constexpr int kRowsetSize = 50;
    static constexpr const char *kListingSql = "Select * from tbl_Ferdolin";
    static constexpr const char *kSearchSql =
        "Select * FROM tbl_Ferdolin WHERE KIFEJEZES like ?1 or LEIRAS like ?1";

    explicit LexiconQuery(const LexiconConnection &connection) : m_connection(connection) {}

    void runListing();
    // Finds the entries whose term or meaning contains the text, taken as typed: "%" and "_"
    // in it stay wildcards. The text is bound, never spliced into the statement. A text with
    // a NUL in it finds nothing.
    void runSearch(std::string_view utf8Text);
    void deactivate() noexcept;

    bool isActive() const { return m_statement.isPrepared(); }
    const std::string &statementText() const { return m_sql; }
    std::int64_t totalCount() const { return m_totalCount; }

    int fetchedCount() const { return static_cast<int>(m_rows.size()); }
    bool canFetchMore() const { return isActive() && !m_atEnd; }
    // Steps the next rowset; returns how many rows came. Throws StoreError; the rows read
    // before the failure stay, and the result is not stepped again.
    int fetchMore();
    // Steps rowsets until the row at the index has been read or the result ends. Throws as
    // fetchMore does.
    void fetchThrough(int index);
    const LexiconEntry &row(int index) const { return m_rows.at(static_cast<size_t>(index)); }

    int currentRow() const { return m_currentRow; }
    // Only a row that has been read can be current.
    void setCurrentRow(int index);
    // The current row's entry; an empty entry when the result has no rows.
    LexiconEntry currentEntry() const;

private:
    void activate(std::string sql, std::optional<std::string> pattern);
    std::int64_t countRows() const;

    const LexiconConnection &m_connection;
    std::string m_sql;
    std::optional<std::string> m_pattern;
    Statement m_statement;
    int m_termColumn = -1;
    int m_meaningColumn = -1;
    int m_keyColumn = -1;
    std::vector<LexiconEntry> m_rows;
    bool m_atEnd = true;
    std::int64_t m_totalCount = 0;
    int m_currentRow = 0;
};

} // namespace store
