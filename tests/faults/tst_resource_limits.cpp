// SPDX-License-Identifier: MPL-2.0
// What the program holds must not grow with the machine's processors.
// A session runs under the limits of descriptors and address space that a small machine meets,
// on every processor this machine has, and what it holds on one processor is held against what
// it holds on all of them.
// Each session runs in a child process, which is this program started again as Ferdolin.
#include "tests/faults/child_program.h"
#include "tests/faults/own_resources.h"
#include "tests/faults/session_program.h"

#include <QThread>
#include <QtTest>

#include <cstdlib>
#include <functional>

#include <sched.h>
#include <sys/resource.h>

using faults::ChildOutcome;
using faults::ChildProgram;
using faults::kAsProgram;
using faults::report;

namespace {

// The child: a short session of the real program as main() puts it together, painted as on a
// screen; it reports what it holds at the end, and ends through "Kilépés".
int runSession(int argc, char *argv[])
{
    QApplication application(argc, argv);
    app::prepareApplication();
    SessionProgram program;
    if (!program.start())
        return 2;
    report("running");
    program.form1->grab(); // every page's painting, as the window's first showing does it
    program.search(QStringLiteral("táblázat"));
    program.scrollToBottom();
    program.openEntry(0);
    program.reset();
    program.form1->grab();
    report("processors", QString::number(QThread::idealThreadCount()));
    report("threads", QString::number(faults::threadCount()));
    report("descriptors", QString::number(faults::openDescriptors()));
    report("address space KiB", QString::number(faults::addressSpaceKiB()));
    for (const QString &message : program.dialogs.plainMessages + program.dialogs.errors)
        report("message", message);
    const int code = program.exitThroughTheMenu();
    report("working copy left", program.workingCopyExists() ? QStringLiteral("yes") : QString());
    return code;
}

// Between fork and exec: the child on every processor the machine has (the kernel keeps those
// this process may use), or on the first one this process runs on.
void onEveryProcessor()
{
    cpu_set_t every;
    CPU_ZERO(&every);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        CPU_SET(cpu, &every);
    if (sched_setaffinity(0, sizeof every, &every) != 0)
        faults::cannotSetUp();
}

void onOneProcessor()
{
    cpu_set_t allowed, one;
    CPU_ZERO(&one);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        faults::cannotSetUp();
    int cpu = 0;
    while (cpu < CPU_SETSIZE && !CPU_ISSET(cpu, &allowed))
        ++cpu;
    CPU_SET(cpu, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        faults::cannotSetUp();
}

ChildOutcome session(const std::function<void()> &setUp)
{
    return ChildProgram({QString::fromLatin1(kAsProgram)}, setUp).finish();
}

// A session that went as a user would see it: ended through the menu, its working copy gone,
// nothing reported.
void expectNormalRun(const ChildOutcome &outcome)
{
    QVERIFY2(outcome.exitCode == 0,
             qPrintable(QStringLiteral("exit code %1 (-1: crashed, or hung for a minute); %2")
                            .arg(outcome.exitCode)
                            .arg(outcome.errorOutput)));
    QCOMPARE(outcome.values("message"), QStringList());
    QCOMPARE(outcome.value("working copy left"), QString());
}

// An address-space limit leaves AddressSanitizer no room for its shadow memory.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kUnderAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

} // namespace

class ResourceLimitsTest : public QObject {
    Q_OBJECT
    static constexpr long kAddressSpaceSlackKiB = 8L * 1024;

private slots:
    void sessionUnderALimit_data()
    {
        QTest::addColumn<int>("resource");
        QTest::addColumn<qlonglong>("limit");
        // What a two-processor machine starts within; Qt's pool had made a 15-processor one
        // die of the descriptors (GLib's wakeup pipe) and hang for want of a pooled thread.
        // The child runs offscreen: an X11 session's 16 descriptors are 13 here, as it holds
        // no display connection and no threads of the X events and D-Bus.
        QTest::newRow("16 descriptors on X11") << int(RLIMIT_NOFILE) << 13LL;
        QTest::newRow("400 MB of address space") << int(RLIMIT_AS) << 400'000'000LL;
    }
    void sessionUnderALimit()
    {
        QFETCH(int, resource);
        QFETCH(qlonglong, limit);
        if (resource == RLIMIT_AS && kUnderAddressSanitizer)
            QSKIP("AddressSanitizer reserves more address space than the limit");
        const ChildOutcome outcome = session([resource, limit] {
            onEveryProcessor();
            const rlimit bound{rlim_t(limit), rlim_t(limit)};
            if (setrlimit(resource, &bound) != 0)
                faults::cannotSetUp();
        });
        if (outcome.exitCode == faults::kCannotSetUp)
            QSKIP("the child could not take every processor, or the limit");
        expectNormalRun(outcome);
    }

    void holdsTheSameOnOneProcessorAsOnAll()
    {
        const ChildOutcome one = session(onOneProcessor);
        const ChildOutcome every = session(onEveryProcessor);
        if (one.exitCode == faults::kCannotSetUp || every.exitCode == faults::kCannotSetUp)
            QSKIP("the child could not choose its processors");
        expectNormalRun(one);
        expectNormalRun(every);
        QCOMPARE(one.value("processors"), QStringLiteral("1"));
        if (every.value("processors").toInt() < 2)
            QSKIP("this machine lets the test use one processor only");
        QCOMPARE(every.value("threads"), one.value("threads"));
        QCOMPARE(every.value("descriptors"), one.value("descriptors"));
        // Each thread more would reserve a stack and a malloc arena: tens of MiB, not a few.
        const long oneKiB = one.value("address space KiB").toLong();
        const long everyKiB = every.value("address space KiB").toLong();
        QVERIFY2(std::labs(everyKiB - oneKiB) <= kAddressSpaceSlackKiB,
                 qPrintable(QStringLiteral("%1 KiB on one processor, %2 KiB on %3")
                                .arg(oneKiB)
                                .arg(everyKiB)
                                .arg(every.value("processors"))));
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], kAsProgram) == 0)
        return runSession(argc, argv);
    QApplication application(argc, argv);
    ResourceLimitsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resource_limits.moc"
