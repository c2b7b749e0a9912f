#pragma once

#include "lexicon_source.h"
#include "sqlite_handle.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

// A small lexicon with the awkward cases: apostrophes, è ½ ⅓ №, a NULL meaning, a meaning over
// 3000 characters, "%", "_", "R&D", capital and small accented letters, and gaps in the keys.
std::vector<tools::SourceEntry> awkwardEntries();

// n plain entries with keys 1, 3, 5, ...
std::vector<tools::SourceEntry> plainEntries(int n);

// Writes a lexicon database into dir and returns its path.
std::string writeLexicon(const QTemporaryDir &dir, const std::vector<tools::SourceEntry> &entries,
                         const QString &name = QStringLiteral("fixture.db"));

// The keys that the plain quoted-literal search statement finds, run straight through the
// engine: the reference every search of the store is held against.
std::vector<std::int64_t> literalSearchKeys(const std::string &dbPath, const std::string &text);

// The search statement with the text quoted as an SQL literal (quotes doubled).
std::string literalSearchStatement(const std::string &text);

QByteArray fileBytes(const QString &path);

// The bytes of a sound SQLite database that lacks the lexicon's table.
QByteArray databaseWithoutTheTable();

// The first column of the first row a statement gives.
std::int64_t scalar(const store::Database &db, const std::string &sql);

} // namespace fixtures
