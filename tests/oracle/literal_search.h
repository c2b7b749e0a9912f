// SPDX-License-Identifier: MPL-2.0
// The quoted-literal search statement: the reference every search is held against.
#pragma once

#include "store/sqlite_handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

// The search statement with the text quoted as an SQL literal (quotes doubled), exactly as the
// lexicon's search is written down.
std::string literalSearchStatement(const std::string &text);

// The keys that statement finds, in order, run straight through the engine: the reference every
// search of the store is held against. Throws store::StoreError when the engine refuses it.
std::vector<std::int64_t> literalSearchKeys(const store::Database &db, const std::string &text);
std::vector<std::int64_t> literalSearchKeys(const std::string &dbPath, const std::string &text);

} // namespace fixtures
