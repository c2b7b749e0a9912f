// SPDX-License-Identifier: MPL-2.0
// The fixture lexicons' rows: the awkward cases, and plain entries.
#include "tests/oracle/fixture_rows.h"

#include <string>

namespace fixtures {

// Builds rows in memory for the fixture lexicons; nothing is written here. One function gives a
// fixed set of edge cases, the other any number of uniform rows. Both give their rows in ascending
// key order.
std::vector<lexicon_builder::SourceEntry> awkwardEntries()
{
    std::string longMeaning;
    // size() counts bytes, not characters: in UTF-8 the sentence is 60 bytes but 54 characters, so
    // 70 rounds give 4200 bytes and 3780 characters.
    while (longMeaning.size() < 4200)
        longMeaning += "Hosszú magyarázat, amely a mező hosszán is túlnyúlik. ";
    return {
        {1, "abszolút hivatkozás", "Másoláskor sem változó cellahivatkozás."},
        {2, "l'amour", "Francia szó, aposztróffal."},
        {5, "crème", "Tejszín; az è francia betű."},
        {6, "törtek", "Az ½ és a ⅓ egy karakteren."},
        {9, "sorszám", "A № jel rövidítés."},
        {10, "üres", std::nullopt},
        {11, "R&D", "Research and Development: kutatás és fejlesztés!"},
        {14, "ÁRVÍZTŰRŐ", "Nagybetűs ékezetes szó."},
        {15, "árvíztűrő", "kisbetűs ékezetes szó."},
        {20, "százalék", "Az 50% a fele."},
        {21, "alsó_vonás", "Az aláhúzás jele."},
        {30, "Hosszú", longMeaning},
        {31, "sima", "Semmi különös: abc."},
        {40, "ABC", "Nagybetűs ASCII."},
    };
}

std::vector<lexicon_builder::SourceEntry> plainEntries(int n)
{
    std::vector<lexicon_builder::SourceEntry> entries;
    // n must not be negative: converted to an unsigned size it would make reserve throw.
    entries.reserve(n);
    for (int i = 0; i < n; ++i)
        entries.push_back(
            {2 * i + 1, "kifejezés " + std::to_string(i), "jelentés " + std::to_string(i)});
    return entries;
}

} // namespace fixtures
