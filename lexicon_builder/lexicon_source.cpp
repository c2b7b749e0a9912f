// SPDX-License-Identifier: MPL-2.0
// Reads the lexicon's text source, escapes and NULL meanings included.
#include "lexicon_builder/lexicon_source.h"

#include <charconv>
#include <stdexcept>

namespace lexicon_builder {
namespace {

// Turns the text source into entries, one line at a time. Each line is split at its tabs first and
// its fields are unescaped afterwards, so an escaped tab never separates fields. Errors are thrown
// without a position and caught in the reading loop, which puts the line number in front; one bad
// line ends the whole read.
std::string unescape(const std::string &field)
{
    std::string text;
    text.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            text += field[i];
            continue;
        }
        if (++i == field.size())
            throw std::runtime_error("a lone backslash at the end of a field");
        switch (field[i]) {
        case '\\':
            text += '\\';
            break;
        case 't':
            text += '\t';
            break;
        case 'n':
            text += '\n';
            break;
        default:
            throw std::runtime_error(std::string("unknown escape \\") + field[i]);
        }
    }
    return text;
}

SourceEntry parseLine(const std::string &line)
{
    const size_t firstTab = line.find('\t');
    const size_t secondTab =
        firstTab == std::string::npos ? firstTab : line.find('\t', firstTab + 1);
    if (secondTab == std::string::npos || line.find('\t', secondTab + 1) != std::string::npos)
        throw std::runtime_error("expected three tab-separated fields");

    SourceEntry entry;
    const auto [end, error] = std::from_chars(line.data(), line.data() + firstTab, entry.key);
    // from_chars stops at the first character that is no digit, so "12x" is caught by the end
    // check; an empty or overflowing key sets the error.
    if (error != std::errc() || end != line.data() + firstTab || entry.key <= 0)
        throw std::runtime_error("the key is not a positive integer");
    entry.term = unescape(line.substr(firstTab + 1, secondTab - firstTab - 1));
    const std::string meaning = line.substr(secondTab + 1);
    // Compared before unescaping, which would reject \N as unknown. An empty field is an empty
    // text, not NULL.
    if (meaning != "\\N")
        entry.meaning = unescape(meaning);
    return entry;
}

} // namespace

std::vector<SourceEntry> readLexiconSource(std::istream &in)
{
    std::vector<SourceEntry> entries;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            SourceEntry entry = parseLine(line);
            // Equal keys are refused too: after 7 the next must be at least 8.
            if (!entries.empty() && entry.key <= entries.back().key)
                throw std::runtime_error("keys must ascend");
            entries.push_back(std::move(entry));
        } catch (const std::exception &error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return entries;
}

} // namespace lexicon_builder
