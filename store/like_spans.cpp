// SPDX-License-Identifier: MPL-2.0
// The leftmost-shortest spans of a text that a search's pattern matches.
#include "store/like_spans.h"

#include "store/like_chars.h"

#include <cstring>

namespace store {
namespace {

using namespace like_chars;
using Segment = std::vector<unsigned>;

// Where the segment ends when it is matched from `at`, or nullptr when it does not match there.
const unsigned char *matchAt(const Segment &segment, const unsigned char *at,
                             const unsigned char *end)
{
    for (const unsigned c : segment) {
        const unsigned c2 = readChar(at, end);
        if (c2 == 0 || (c != kMatchOne && !sameFolded(c, c2)))
            return nullptr;
    }
    return at;
}

struct Found {
    const unsigned char *begin = nullptr; // nullptr: not found
    const unsigned char *end = nullptr;
};

// The segment's earliest place from `from`, which is a character's start.
Found findSegment(const Segment &segment, const unsigned char *from, const unsigned char *end)
{
    const unsigned first = segment.front();
    // An ASCII byte always starts a character, so a segment that starts with an ASCII letter is
    // looked for byte by byte, without reading the characters between.
    const bool byBytes = first < 0x80 && first != kMatchOne;
    const unsigned char *at = from;
    while (at < end) {
        if (byBytes) {
            while (at < end && lowerAscii(*at) != first)
                ++at;
            if (at == end)
                break;
        }
        if (const unsigned char *matchEnd = matchAt(segment, at, end))
            return {at, matchEnd};
        if (byBytes)
            ++at;
        else
            readChar(at, end);
    }
    return {};
}

} // namespace

LikeSpans::LikeSpans(std::string_view searchText)
{
    if (searchText.find('\0') != std::string_view::npos)
        return;
    const auto *p = reinterpret_cast<const unsigned char *>(searchText.data());
    const auto *end = p + searchText.size();
    Segment segment;
    while (p < end) {
        const unsigned c = readChar(p, end);
        if (c != kMatchAll) {
            segment.push_back(c < 0x80 ? lowerAscii(c) : c);
        } else if (!segment.empty()) {
            m_segments.push_back(std::move(segment));
            segment.clear();
        }
    }
    if (!segment.empty())
        m_segments.push_back(std::move(segment));
}

bool LikeSpans::marksNothing() const { return m_segments.empty(); }

std::vector<ByteSpan> LikeSpans::find(std::string_view text, size_t beginBefore) const
{
    std::vector<ByteSpan> spans;
    if (m_segments.empty() || text.empty())
        return spans;
    const auto *begin = reinterpret_cast<const unsigned char *>(text.data());
    const void *nul = std::memchr(begin, 0, text.size());
    const auto *end =
        nul != nullptr ? static_cast<const unsigned char *>(nul) : begin + text.size();
    const unsigned char *from = begin;
    while (true) {
        // The leftmost start is the first segment's earliest place; each following segment's
        // earliest place after the one before gives the shortest end. When one of them is not
        // found, it is not found after any later start either.
        const Found first = findSegment(m_segments.front(), from, end);
        if (first.begin == nullptr || size_t(first.begin - begin) >= beginBefore)
            break;
        const unsigned char *spanEnd = first.end;
        for (size_t i = 1; i < m_segments.size() && spanEnd != nullptr; ++i)
            spanEnd = findSegment(m_segments[i], spanEnd, end).end;
        if (spanEnd == nullptr)
            break;
        spans.push_back({size_t(first.begin - begin), size_t(spanEnd - begin)});
        from = spanEnd;
    }
    return spans;
}

} // namespace store
