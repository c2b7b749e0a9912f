// SPDX-License-Identifier: MPL-2.0
// Fixture lexicon databases, files of given bytes, and one-value statements.
#pragma once

#include "lexicon_builder/lexicon_source.h"
#include "store/sqlite_handle.h"
#include "tests/oracle/fixture_rows.h"
#include "tests/oracle/literal_search.h"
#include "tests/oracle/query_keys.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

// Writes a lexicon database into dir and returns its path.
std::string writeLexicon(const QTemporaryDir &dir,
                         const std::vector<lexicon_builder::SourceEntry> &entries,
                         const QString &name = QStringLiteral("fixture.db"));

QByteArray fileBytes(const QString &path);
// Puts exactly these bytes at the path; true when all of them were written.
bool writeFile(const QString &path, const QByteArray &bytes);

// The bytes of a sound SQLite database that lacks the lexicon's table.
QByteArray databaseWithoutTheTable();

// The first column of the first row a statement gives.
std::int64_t scalar(const store::Database &db, const std::string &sql);

} // namespace fixtures
