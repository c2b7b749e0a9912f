// SPDX-License-Identifier: MPL-2.0
// Fetches a query's whole result and gives its keys in order.
#pragma once

#include "store/lexicon_query.h"

#include <cstdint>
#include <vector>

namespace fixtures {

// Fetches the query's whole result and gives its keys in order.
std::vector<std::int64_t> allKeys(store::LexiconQuery &query);

} // namespace fixtures
