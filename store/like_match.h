// SPDX-License-Identifier: MPL-2.0
// The LIKE operator exactly as the SQLite engine runs it without an ESCAPE clause.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace store {

// The LIKE operator exactly as the SQLite engine runs it without an ESCAPE clause: "%" matches
// any run of characters, "_" exactly one, case is folded for ASCII A-Z only, and both texts end
// at their first NUL byte. Malformed UTF-8 is read the way the engine reads it.
bool likeMatches(const unsigned char *pattern, const unsigned char *text);

// A pattern prepared once for many texts. Patterns of the common shape "%literal%" (no "_" or
// "%" in the literal, well-formed UTF-8) are matched by a folded byte search, which gives the
// engine's answer much faster:
// - a byte match with no NUL before it is a match: a well-formed literal starts on a
//   character boundary whatever precedes it;
// - no byte match is no match for an ASCII literal, since no malformed sequence reads as ASCII,
//   and for any literal when the text is well-formed. Only a malformed text without a byte
//   match, or one with a NUL before it, takes the general way.
class LikePattern {
public:
    explicit LikePattern(const unsigned char *pattern);

    // text must be NUL-terminated; length is its size up to the terminator (the engine's
    // byte count), which may be longer than the text if the text holds a NUL.
    bool matches(const unsigned char *text, size_t length) const;

private:
    std::string m_pattern;    // kept, for patterns that take the general way
    bool m_substring = false; // the "%literal%" shape with a well-formed literal
    bool m_asciiLiteral = false;
    std::string m_lowerLiteral; // that literal, ASCII letters in lower case
};

// Where the literal first occurs in the text, folding ASCII letters only; npos when it does not.
// The literal must be given with its ASCII letters in lower case. A literal that ends in a
// multi-byte character does not count where a continuation byte follows it, as the engine
// would read that byte as part of the character.
size_t findFolded(std::string_view text, std::string_view lowerLiteral);

// True when the bytes are UTF-8 the engine reads back unchanged: shortest forms, no
// surrogates, nothing past U+10FFFF, no U+FFFE or U+FFFF, and no NUL.
bool isPlainUtf8(std::string_view bytes);

} // namespace store
