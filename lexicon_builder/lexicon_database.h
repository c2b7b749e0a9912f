// SPDX-License-Identifier: MPL-2.0
// Writing the lexicon database, and checking a given database against the lexicon's schema.
#pragma once

#include "lexicon_builder/lexicon_source.h"

#include <string>
#include <vector>

namespace lexicon_builder {

inline constexpr const char *kLexiconSchema =
    "CREATE TABLE tbl_Ferdolin (KIFEJEZES VARCHAR(2000), LEIRAS VARCHAR(3000), "
    "AZ INTEGER PRIMARY KEY AUTOINCREMENT)";

// Writes a fresh lexicon database: 4096-byte pages, UTF-8, rollback journal, no auto-vacuum,
// the entries in key order, and no free pages. Replaces any file at the path. Throws.
void writeLexiconDatabase(const std::vector<SourceEntry> &entries, const std::string &utf8Path);

// Checks that a database file has the lexicon's table with its columns, declared types and key.
// Returns an empty string when it does, else what differs.
std::string lexiconSchemaMismatch(const std::string &utf8Path);

} // namespace lexicon_builder
