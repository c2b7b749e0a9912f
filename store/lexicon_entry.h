// SPDX-License-Identifier: MPL-2.0
// One row of the lexicon as the windows use it.
#pragma once

#include <cstdint>
#include <string>

namespace store {

// One row of the lexicon as the windows use it. Texts are UTF-8 exactly as stored;
// a NULL meaning reads as empty. The key is never shown.
struct LexiconEntry {
    std::string term;     // KIFEJEZES
    std::string meaning;  // LEIRAS
    std::int64_t key = 0; // AZ

    bool operator==(const LexiconEntry &) const = default;
};

} // namespace store
