// SPDX-License-Identifier: MPL-2.0
// How LIKE reads and folds one character, shared by the matcher and the span finder.
#pragma once

namespace store::like_chars {

constexpr unsigned kMatchAll = '%';
constexpr unsigned kMatchOne = '_';

inline unsigned char lowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }
inline unsigned char upperAscii(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
inline bool isContinuation(unsigned char c) { return (c & 0xc0) == 0x80; }

// Two characters as LIKE compares them: ASCII letters in either case, anything else only itself.
inline bool sameFolded(unsigned c, unsigned c2)
{
    return c == c2 || (c < 0x80 && c2 < 0x80 && lowerAscii(c) == lowerAscii(c2));
}

// Reads one character the way the engine does: a lead byte takes every continuation byte
// that follows it, and whatever decodes to an invalid code point becomes U+FFFD. hasMore(p)
// says whether p is still inside the text; the engine's own texts end at their NUL, which no
// continuation byte is, so for them it can always say yes.
template <typename HasMore> unsigned readCharWhile(const unsigned char *&p, HasMore hasMore)
{
    unsigned c = *p++;
    if (c < 0xc0)
        return c;
    // One line for each sixteen lead bytes.
    // clang-format off
    static const unsigned char leadBits[64] = {
        0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
        0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
        0,  1,  2,  3,  4,  5,  6,  7,  0,  1,  2,  3,  0,  1,  0,  0};
    // clang-format on
    c = leadBits[c - 0xc0];
    while (hasMore(p) && isContinuation(*p))
        c = (c << 6) + (0x3f & *p++);
    if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
        c = 0xFFFD;
    return c;
}

// A NUL-terminated text.
inline unsigned readChar(const unsigned char *&p)
{
    return readCharWhile(p, [](const unsigned char *) { return true; });
}

// A text that ends at end (and not before it at a NUL); 0 once it has ended.
inline unsigned readChar(const unsigned char *&p, const unsigned char *end)
{
    if (p == end)
        return 0;
    return readCharWhile(p, [end](const unsigned char *at) { return at != end; });
}

} // namespace store::like_chars
