// SPDX-License-Identifier: MPL-2.0
// Reading the lexicon's text source: one entry a line, keys ascending.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace lexicon_builder {

// One line of the lexicon's text source.
struct SourceEntry {
    std::int64_t key = 0;
    std::string term;
    std::optional<std::string> meaning; // nullopt is SQL NULL
};

// Reads the text source: UTF-8, one entry a line, "key<TAB>term<TAB>meaning". In the texts
// "\\" stands for a backslash, "\t" for a tab and "\n" for a line break; a meaning that is
// exactly "\N" is NULL. Keys must ascend. Throws std::runtime_error naming the line.
std::vector<SourceEntry> readLexiconSource(std::istream &in);

} // namespace lexicon_builder
