// SPDX-License-Identifier: MPL-2.0
// The LIKE operator as the SQLite engine runs it, and its fast way for "%literal%".
#include "store/like_match.h"

#include "store/like_chars.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace store {
namespace {

using namespace like_chars;

// NoWildcardMatch means the text ran out behind a "%". Starting an outer "%" further on would
// leave even less text, so callers give up at once instead of retrying every place.
enum Outcome { Match, NoMatch, NoWildcardMatch };

Outcome compare(const unsigned char *pattern, const unsigned char *text);

// After a "%": tries the rest of the pattern, which follows the character c, at every place
// where c occurs in the text.
Outcome compareAtEach(unsigned c, const unsigned char *pattern, const unsigned char *text)
{
    if (c < 0x80) {
        const char stop[3] = {char(upperAscii(c)), char(lowerAscii(c)), 0};
        while (true) {
            text += std::strcspn(reinterpret_cast<const char *>(text), stop);
            if (*text == 0)
                break;
            ++text;
            const Outcome outcome = compare(pattern, text);
            if (outcome != NoMatch)
                return outcome;
        }
    } else {
        unsigned c2;
        while ((c2 = readChar(text)) != 0) {
            if (c2 != c)
                continue;
            const Outcome outcome = compare(pattern, text);
            if (outcome != NoMatch)
                return outcome;
        }
    }
    return NoWildcardMatch;
}

Outcome compare(const unsigned char *pattern, const unsigned char *text)
{
    unsigned c;
    while ((c = readChar(pattern)) != 0) {
        if (c == kMatchAll) {
            // Runs of "%" and "_" after a "%": each "_" still needs one character.
            while ((c = readChar(pattern)) == kMatchAll || c == kMatchOne) {
                if (c == kMatchOne && readChar(text) == 0)
                    return NoWildcardMatch;
            }
            if (c == 0)
                return Match;
            return compareAtEach(c, pattern, text);
        }
        const unsigned c2 = readChar(text);
        if (sameFolded(c, c2))
            continue;
        if (c == kMatchOne && c2 != 0)
            continue;
        return NoMatch;
    }
    return *text == 0 ? Match : NoMatch;
}

// What a lead byte asks to follow it: how many continuation bytes, and the range that the first
// of them must lie in. None (more is 0) for a byte that leads no character.
struct Lead {
    int more;
    unsigned low;
    unsigned high;
};

Lead leadOf(unsigned char c)
{
    if (c >= 0xc2 && c <= 0xdf)
        return {1, 0x80, 0xbf};
    if (c >= 0xe0 && c <= 0xef) // no overlong forms, no surrogates
        return {2, c == 0xe0 ? 0xa0u : 0x80u, c == 0xed ? 0x9fu : 0xbfu};
    if (c >= 0xf0 && c <= 0xf4) // no overlong forms, nothing past U+10FFFF
        return {3, c == 0xf0 ? 0x90u : 0x80u, c == 0xf4 ? 0x8fu : 0xbfu};
    return {0, 0, 0};
}

// Where the byte first occurs from `from` to `last`, or just past last when it does not.
const char *nextOf(unsigned char byte, const char *from, const char *last)
{
    const void *found = std::memchr(from, byte, size_t(last - from) + 1);
    return found != nullptr ? static_cast<const char *>(found) : last + 1;
}

bool hasZeroOrHighByte(std::uint64_t word)
{
    // Subtracting 1 from a zero byte sets its high bit, which ~word confirms was clear before:
    // 0x00 becomes 0xFF, while 0x41 becomes 0x40 and is passed over. The second test catches bytes
    // from 0x80 up.
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    return ((word - ones) & ~word & highs) != 0 || (word & highs) != 0;
}

} // namespace

bool likeMatches(const unsigned char *pattern, const unsigned char *text)
{
    return compare(pattern, text) == Match;
}

bool isPlainUtf8(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        // Plain ASCII goes eight bytes at a time.
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if (!hasZeroOrHighByte(word)) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c == 0)
            return false;
        if (c < 0x80) {
            ++p;
            continue;
        }
        const Lead lead = leadOf(c);
        if (lead.more == 0 || end - p <= lead.more || p[1] < lead.low || p[1] > lead.high)
            return false;
        for (int i = 2; i <= lead.more; ++i) {
            if (!isContinuation(p[i]))
                return false;
        }
        if (c == 0xef && p[1] == 0xbf && (p[2] == 0xbe || p[2] == 0xbf))
            return false; // U+FFFE and U+FFFF read back as U+FFFD
        p += lead.more + 1;
    }
    return true;
}

size_t findFolded(std::string_view text, std::string_view lowerLiteral)
{
    if (lowerLiteral.empty())
        return 0;
    if (lowerLiteral.size() > text.size())
        return std::string_view::npos;
    const unsigned char first = lowerLiteral.front();
    const unsigned char other = upperAscii(first);
    const char *begin = text.data();
    const char *last = begin + (text.size() - lowerLiteral.size()); // last possible start
    const char *textEnd = begin + text.size();
    const bool endsMultibyte = static_cast<unsigned char>(lowerLiteral.back()) >= 0x80;
    const auto restMatches = [&](const char *at) {
        for (size_t i = 1; i < lowerLiteral.size(); ++i) {
            if (lowerAscii(static_cast<unsigned char>(at[i])) !=
                static_cast<unsigned char>(lowerLiteral[i]))
                return false;
        }
        const char *after = at + lowerLiteral.size();
        return !endsMultibyte || after == textEnd ||
               !isContinuation(static_cast<unsigned char>(*after));
    };
    // Candidates are the places of the first byte, in either case; memchr finds them fast.
    const char *nextFirst = nullptr, *nextOther = nullptr;
    const char *from = begin;
    while (from <= last) {
        if (!nextFirst || nextFirst < from)
            nextFirst = nextOf(first, from, last);
        if (other == first)
            nextOther = nextFirst;
        else if (!nextOther || nextOther < from)
            nextOther = nextOf(other, from, last);
        const char *candidate = nextFirst < nextOther ? nextFirst : nextOther;
        if (candidate > last)
            break;
        if (restMatches(candidate))
            return size_t(candidate - begin);
        from = candidate + 1;
    }
    return std::string_view::npos;
}

LikePattern::LikePattern(const unsigned char *pattern)
    : m_pattern(reinterpret_cast<const char *>(pattern))
{
    const std::string_view whole(m_pattern);
    const size_t first = whole.find_first_not_of('%');
    const size_t last = whole.find_last_not_of('%');
    if (first == 0 || first == std::string_view::npos || last + 1 == whole.size())
        return; // not "%...%", or nothing but "%"s: the general way is quick enough
    // For "%ab%", first is 1 and last is 2, giving the two characters "ab".
    const std::string_view literal = whole.substr(first, last + 1 - first);
    if (literal.find_first_of("%_") != std::string_view::npos || !isPlainUtf8(literal))
        return;
    m_substring = true;
    // A failed search for an ASCII literal is final even in malformed text, since ASCII bytes are
    // read as themselves. Other literals need plain text for that: E0 83 A9 decodes to 0xE9 just
    // as C3 A9 does, yet the bytes differ.
    m_asciiLiteral = std::all_of(literal.begin(), literal.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    m_lowerLiteral.reserve(literal.size());
    for (const char c : literal)
        m_lowerLiteral += char(lowerAscii(static_cast<unsigned char>(c)));
}

bool LikePattern::matches(const unsigned char *text, size_t length) const
{
    const std::string_view bytes(reinterpret_cast<const char *>(text), length);
    if (m_substring) {
        const size_t at = findFolded(bytes, m_lowerLiteral);
        if (at != std::string_view::npos) {
            // Only the bytes before the hit need checking, because the literal itself holds no
            // NUL.
            if (!std::memchr(text, 0, at))
                return true;
            // Past a NUL the engine has stopped reading; what came before decides.
        } else if (m_asciiLiteral || isPlainUtf8(bytes)) {
            return false;
        }
    }
    // The length is not passed on here, so the text must end in a NUL.
    return likeMatches(reinterpret_cast<const unsigned char *>(m_pattern.c_str()), text);
}

} // namespace store
