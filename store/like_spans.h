// SPDX-License-Identifier: MPL-2.0
// Where a search's LIKE pattern matches inside a text, for marking what it found.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace store {

// [begin, end) byte offsets into a UTF-8 text.
struct ByteSpan {
    size_t begin;
    size_t end;
};

// The search runs LIKE '%' + text + '%', so the search text's own leading and trailing "%" are
// the search's surroundings and are dropped. What is marked is every span of a text that the
// rest matches by the store's LIKE rule (store/like_match.h): ASCII letters in either case,
// other letters only in their own case, "%" any run of characters, "_" any one; the text ends
// at its first NUL, and malformed UTF-8 is read as the engine reads it. Spans are taken
// leftmost first and shortest, do not overlap, and are never empty.
//
// A search text holding a NUL finds nothing (store::LexiconQuery), so it marks nothing either.
class LikeSpans {
public:
    explicit LikeSpans(std::string_view searchText); // as typed, UTF-8, not wrapped in "%"

    // Empty, only "%"s, or holding a NUL.
    bool marksNothing() const;
    // The spans that begin before beginBefore: a caller that shows only the start of a long
    // text need not look through the rest, but still gets a span that runs on past it.
    std::vector<ByteSpan> find(std::string_view text,
                               size_t beginBefore = std::string_view::npos) const;

private:
    // The pattern between its "%"s: runs of characters, each matched as a whole, the ASCII
    // letters in lower case; "_" stands for any one character.
    std::vector<std::vector<unsigned>> m_segments;
};

} // namespace store
