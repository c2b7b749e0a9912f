// SPDX-License-Identifier: MPL-2.0
// Search and scrolling benchmarks.
//   search_bench scale SOURCE.db TARGET.db FACTOR   copies the entries FACTOR times under new keys
//   search_bench search RUNS DB...                  one line per lexicon and text: "<entries>
//                                                   <text> <ours ms> <engine ms> <floor ms>"
//   search_bench scroll DB                          "<rows> <ms> <peak RSS KiB>"
#include "lexicon_builder/lexicon_database.h"
#include "store/lexicon_connection.h"
#include "store/lexicon_query.h"
#include "store/like_match.h"
#include "store/sqlite_handle.h"
#include "ui/data_source.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Runs parallel to kTextNames, index by index: the output prints the name, since an empty text
// would leave a gap in the line's fields.
const std::vector<std::string> kTexts = {"cella", "kvartilis", "zzyzx", "", "f_ggv"};
const char *const kTextNames[] = {"common", "rare", "none", "empty", "underscore"};

// The steady clock is not moved by changes to the system time, and the double keeps fractions:
// 1500 microseconds come out as 1.5.
double millisecondsOf(const std::function<void()> &work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's order alone. There must be at least one value; for
// an even count the upper of the two middle ones is taken, the third smallest of four.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Holds the whole table in memory, for scale to multiply and for the floor to scan. A null meaning
// stays nullopt, distinct from an empty one.
std::vector<lexicon_builder::SourceEntry> readEntries(const std::string &path)
{
    store::Database db = store::Database::openReadWrite(path);
    store::Statement rows(db, "SELECT AZ, KIFEJEZES, LEIRAS FROM tbl_Ferdolin");
    std::vector<lexicon_builder::SourceEntry> entries;
    while (rows.step())
        entries.push_back(
            {rows.columnInt(0), rows.columnText(1),
             rows.columnIsNull(2) ? std::nullopt : std::optional<std::string>(rows.columnText(2))});
    return entries;
}

// The source's keys are dropped and new ones run on from 1 across the copies: 3 entries with a
// factor of 2 get the keys 1 to 6, the second copy starting at 4.
int scale(const std::string &source, const std::string &target, int factor)
{
    const auto entries = readEntries(source);
    std::vector<lexicon_builder::SourceEntry> scaled;
    scaled.reserve(entries.size() * size_t(factor));
    std::int64_t key = 0;
    for (int copy = 0; copy < factor; ++copy)
        for (const auto &entry : entries)
            scaled.push_back({++key, entry.term, entry.meaning});
    lexicon_builder::writeLexiconDatabase(scaled, target);
    return 0;
}

// The engine as it comes: the search statement with the stock LIKE, its first 50 rows read
// out, then the separate count statement.
void engineSearch(const store::Database &db, const std::string &text)
{
    // The text goes in unescaped, so an underscore in it is LIKE's wildcard for any one character,
    // and an empty text gives a pattern that matches every non-null value.
    const std::string pattern = "%" + text + "%";
    store::Statement search(db, store::LexiconQuery::kSearchSql);
    search.bindText(1, pattern);
    std::vector<std::string> rows;
    // The row limit is tested before the step, so no row beyond the rowset is fetched.
    for (int i = 0; i < store::LexiconQuery::kRowsetSize && search.step(); ++i)
        rows.push_back(search.columnText(0) + search.columnText(1));
    // Wraps the same search, so the engine has to find all the matches again, including those past
    // the rows read above. It is a statement of its own and needs its own binding.
    store::Statement count(db, std::string("SELECT COUNT(*) FROM (") +
                                   store::LexiconQuery::kSearchSql + ") A");
    count.bindText(1, pattern);
    count.step();
    // Being volatile, the store cannot be optimised away.
    volatile auto total = count.columnInt(0);
    (void)total;
}

// The floor: a folded substring scan over every term and meaning already in memory.
size_t floorSearch(const std::vector<lexicon_builder::SourceEntry> &entries,
                   const std::string &text)
{
    // Only A to Z are lowered, by adding 32 ('C', 67, becomes 'c', 99). The bytes of accented
    // letters in UTF-8 lie outside that range and stay as they are.
    std::string lower = text;
    for (char &c : lower)
        c = (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
    size_t hits = 0;
    for (const auto &entry : entries) {
        // An entry counts once even when both its term and its meaning match; a null meaning is
        // not scanned.
        if (store::findFolded(entry.term, lower) != std::string_view::npos ||
            (entry.meaning && store::findFolded(*entry.meaning, lower) != std::string_view::npos))
            ++hits;
    }
    return hits;
}

int search(int runs, const std::vector<std::string> &paths)
{
    for (const std::string &path : paths) {
        // Read before any timing starts, so the floor's time holds the scan alone and no file
        // access.
        const auto entries = readEntries(path);
        store::LexiconConnection connection;
        connection.setDatabase(path);
        connection.open();
        store::LexiconQuery ours(connection);
        store::LexiconConnection plain; // the same settings, without our LIKE
        store::Database engine = store::Database::openReadWrite(path);
        for (const std::string &pragma : plain.openingPragmas())
            engine.exec(pragma);

        for (size_t t = 0; t < kTexts.size(); ++t) {
            const std::string &text = kTexts[t];
            std::vector<double> oursMs, engineMs, floorMs;
            // With 5 runs the loop goes round 6 times and keeps 5 times for each contender. The
            // three take turns within a run, so a slow spell of the machine tends to fall on all
            // of them rather than on one.
            for (int run = -1; run < runs; ++run) { // run -1 warms the caches up
                const double a = millisecondsOf([&] { ours.runSearch(text); });
                const double b = millisecondsOf([&] { engineSearch(engine, text); });
                const double c = millisecondsOf([&] {
                    volatile size_t hits = floorSearch(entries, text);
                    (void)hits;
                });
                if (run >= 0) {
                    oursMs.push_back(a);
                    engineMs.push_back(b);
                    floorMs.push_back(c);
                }
            }
            std::printf("%zu %s %.3f %.3f %.3f\n", entries.size(), kTextNames[t], median(oursMs),
                        median(engineMs), median(floorMs));
            // Shows each line once it is measured, even when the output goes to a pipe or a file.
            std::fflush(stdout);
        }
    }
    return 0;
}

int scroll(const std::string &path)
{
    store::LexiconConnection connection;
    connection.setDatabase(path);
    connection.open();
    store::LexiconQuery query(connection);
    ui::DataSource source(query);
    const double ms = millisecondsOf([&] {
        source.runListing();
        // Down the grid a rowset at a time, as scrolling asks for the rows.
        for (int row = 0; row < source.rowCount(); row += store::LexiconQuery::kRowsetSize)
            source.index(row, 0).data();
        // The steps above can stop short of the end: with a rowset of 50, 120 rows are asked for
        // at 0, 50 and 100, and this reads row 119.
        source.index(source.rowCount() - 1, 0).data();
    });
    rusage usage{};
    // The peak is that of the whole process up to now, so opening the database counts in it
    // although the time leaves it out.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%d %.1f %ld\n", source.rowCount(), ms, usage.ru_maxrss);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // An exception from any of the three modes ends here with exit code 1; a wrong command line
    // gives 2.
    try {
        if (argc == 5 && std::strcmp(argv[1], "scale") == 0)
            return scale(argv[2], argv[3], std::atoi(argv[4]));
        // Needs at least one database; every argument from the fourth on is taken as a path.
        if (argc >= 4 && std::strcmp(argv[1], "search") == 0)
            return search(std::atoi(argv[2]), std::vector<std::string>(argv + 3, argv + argc));
        if (argc == 3 && std::strcmp(argv[1], "scroll") == 0)
            return scroll(argv[2]);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "search_bench: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: see the top of search_bench.cpp\n");
    return 2;
}
