// SPDX-License-Identifier: MPL-2.0
// Small fixture lexicons: one with the awkward cases, and plain entries.
#pragma once

#include "lexicon_builder/lexicon_source.h"

#include <vector>

namespace fixtures {

// A small lexicon with the awkward cases: apostrophes, è ½ ⅓ №, a NULL meaning, a meaning over
// 3000 characters, "%", "_", "R&D", capital and small accented letters, and gaps in the keys.
std::vector<lexicon_builder::SourceEntry> awkwardEntries();

// n plain entries with keys 1, 3, 5, ...
std::vector<lexicon_builder::SourceEntry> plainEntries(int n);

} // namespace fixtures
