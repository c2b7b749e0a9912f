// SPDX-License-Identifier: MPL-2.0
// A long session of the real program, headless, for tools/soak.sh.
// Mixed user actions (searches with varied texts, scrolling, entries opened, resets) in one
// running instance, as many as the first argument says (10,000 without one).
// After a warm-up it watches the resident memory and the open file descriptors; it fails when
// memory grew by more than 1 MiB after the warm-up or the descriptor count changed.
//
// Each sample is taken after the allocator has handed back the free pages it keeps
// (malloc_trim): the allocator's own high-water mark rises in steps with the sizes of the
// results that come and go, and would hide a leak as well as mimic one. The untrimmed figure
// and the heap's bytes in use are printed beside it.
#include "tests/faults/own_resources.h"
#include "tests/faults/session_program.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

#include <malloc.h>

namespace {

using faults::openDescriptors;
using faults::residentKiB;

constexpr int kDefaultOperations = 10000;
constexpr int kWarmUp = 1000;
constexpr int kSampleEvery = 500;
constexpr long kAllowedGrowthKiB = 1024;

long heapInUseKiB() { return long(mallinfo2().uordblks / 1024); }

// Search texts: words that occur, pieces of words, wildcards, quotes, accented capitals,
// texts that find nothing, and the empty text that finds everything.
const QStringList kTexts = {
    QStringLiteral("táblázat"),
    QStringLiteral("cella"),
    QStringLiteral("%"),
    QStringLiteral("_"),
    QStringLiteral("a_b"),
    QStringLiteral("'"),
    QStringLiteral("l'a"),
    QStringLiteral("ÁRVÍZ"),
    QStringLiteral("szöveg"),
    QStringLiteral("nincs ilyen szó sehol"),
    QString(),
    QStringLiteral("diagram"),
    QStringLiteral("Ő"),
    QStringLiteral("%és%ás"),
    QStringLiteral("ű"),
    QStringLiteral("--"),
    QStringLiteral("beszúrás"),
    QStringLiteral("e\u0301"),
    QStringLiteral("😀"),
    QStringLiteral("nyomtat"),
};

struct Sample {
    int operation;
    long untrimmedKiB;
    long residentKiB;
    long heapKiB;
    long descriptors;
};

// The session's length from the command line (Qt's own options already taken out), or the
// default; 0 when the argument is no count, or too short to sample after the warm-up.
int operationsAsked(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return kDefaultOperations;
    bool isNumber = false;
    const int operations = arguments.at(1).toInt(&isNumber);
    return isNumber && operations >= kWarmUp ? operations : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    app::prepareApplication(); // as main() does: what the program holds depends on it
    const int operations = operationsAsked(QCoreApplication::arguments());
    if (operations == 0) {
        std::fprintf(stderr, "usage: soak_session [OPERATIONS], at least %d of them\n", kWarmUp);
        return 2;
    }
    SessionProgram program;
    if (!program.start()) {
        std::fprintf(stderr, "soak: start-up failed\n");
        return 2;
    }

    QRandomGenerator random(20240611); // the same actions on every run
    std::vector<Sample> samples;
    int searches = 0, scrolls = 0, openings = 0, resets = 0;
    for (int op = 1; op <= operations; ++op) {
        // Samples are taken in one and the same state: the full listing just brought back.
        if (op % kSampleEvery == 0) {
            program.reset();
            ++resets;
            if (op >= kWarmUp) {
                const long untrimmed = residentKiB();
                malloc_trim(0);
                samples.push_back(
                    {op, untrimmed, residentKiB(), heapInUseKiB(), openDescriptors()});
            }
            continue;
        }
        const int rows = program.grid()->model()->rowCount();
        switch (random.bounded(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
            program.search(kTexts.at(random.bounded(kTexts.size())));
            ++searches;
            break;
        case 4:
        case 5:
            program.scrollToBottom();
            ++scrolls;
            break;
        case 6:
            program.fetchMore(1 + random.bounded(20));
            ++scrolls;
            break;
        case 7:
        case 8:
            if (rows > 0)
                program.openEntry(random.bounded(rows));
            ++openings;
            break;
        default:
            program.reset();
            ++resets;
            break;
        }
    }

    const Sample &first = samples.front();
    const Sample &last = samples.back();
    long highest = 0;
    for (const Sample &sample : samples)
        highest = std::max(highest, sample.residentKiB);
    std::printf("soak: %d operations (%d searches, %d scrolls, %d entries opened, %d resets)\n",
                operations, searches, scrolls, openings, resets);
    std::printf(
        "soak: resident memory after warm-up (op %d) %ld KiB, at the end %ld KiB, "
        "highest %ld KiB, growth %ld KiB (untrimmed %ld -> %ld KiB; heap in use %ld -> %ld KiB)\n",
        first.operation, first.residentKiB, last.residentKiB, highest,
        last.residentKiB - first.residentKiB, first.untrimmedKiB, last.untrimmedKiB, first.heapKiB,
        last.heapKiB);
    std::printf("soak: open descriptors after warm-up %ld, at the end %ld\n", first.descriptors,
                last.descriptors);
    for (const Sample &sample : samples)
        std::printf("soak: op %5d  rss %ld KiB (untrimmed %ld KiB)  heap in use %ld KiB  fds %ld\n",
                    sample.operation, sample.residentKiB, sample.untrimmedKiB, sample.heapKiB,
                    sample.descriptors);

    bool descriptorsSteady = true;
    for (const Sample &sample : samples)
        descriptorsSteady = descriptorsSteady && sample.descriptors == first.descriptors;
    const bool memorySteady = last.residentKiB - first.residentKiB <= kAllowedGrowthKiB;
    const bool errorsShown =
        !program.dialogs.errors.isEmpty() || !program.dialogs.plainMessages.isEmpty();
    if (errorsShown)
        std::printf("soak: the program reported: %s\n",
                    qPrintable((program.dialogs.plainMessages + program.dialogs.errors)
                                   .join(QStringLiteral(" | "))));

    const int exitCode = program.exitThroughTheMenu();
    const bool cleanExit = exitCode == 0 && !program.workingCopyExists();
    const bool passed = memorySteady && descriptorsSteady && !errorsShown && cleanExit;
    std::printf("soak: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
