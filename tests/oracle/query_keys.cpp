// SPDX-License-Identifier: MPL-2.0
// Fetches a query's whole result and gives its keys in order.
#include "tests/oracle/query_keys.h"

namespace fixtures {

std::vector<std::int64_t> allKeys(store::LexiconQuery &query)
{
    while (query.canFetchMore())
        query.fetchMore();
    std::vector<std::int64_t> keys;
    keys.reserve(query.fetchedCount());
    for (int i = 0; i < query.fetchedCount(); ++i)
        keys.push_back(query.row(i).key);
    return keys;
}

} // namespace fixtures
