// SPDX-License-Identifier: MPL-2.0
// Start-up under faults around the working copy and with a bad built-in lexicon.
// Each is held to the one message shown, to the program's end, and to what is left on disk. Faults
// that need another user or a mount of their own run in a child process, which is this program
// started again as Ferdolin.
#include "tests/faults/child_program.h"
#include "tests/support/find_child.h"
#include "tests/support/running_program.h"
#include "ui/search_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <string>

#ifndef _WIN32
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

using faults::ChildOutcome;
using faults::ChildProgram;
using faults::kAsProgram;
using faults::report;
using fixtures::RunningProgram;
using fixtures::writeFile;
using State = app::Lifecycle::State;

namespace {

enum class Fault {
    ReadOnlyDirectory,
    ReadOnlyFileSystem,
    DiskFull,
    DirectoryInTheWay,
    LinkToAFileElsewhere,
    StaleCopy,
    CorruptCopy,
    ResourceMissing,
    ResourceNoDatabase,
    ResourceEmpty,
    ResourceTruncated,
    DatabaseWithoutTheTable,
    SecondInstanceFirstEnds,
    SecondInstanceSecondEnds,
    KilledInstanceLeftover,
};

constexpr int kTmpfsBytes = 64 * 1024;
const QString kCopy = QStringLiteral("Ferdolin.db");

QStringList entriesOf(const QString &directory)
{
    return QDir(directory).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The child: Ferdolin as main() puts it together, in the given directory, over the lexicon in
// the given file, with answering dialogs. It prints what the test would have read from the
// objects, and ends with the program's exit code. A start-up that goes well keeps running.
int runAsProgram(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 4)
        return 90;
    app::prepareApplication();
    const QString directory = QString::fromLocal8Bit(argv[2]);
    const QByteArray lexicon = fixtures::fileBytes(QString::fromLocal8Bit(argv[3]));
    if (lexicon.isEmpty() || !QDir::setCurrent(directory))
        return 91;

    fixtures::FakeDialogs dialogs;
    fixtures::FakeUrlOpener opener;
    app::Program program(dialogs, opener, [lexicon] { return std::optional(lexicon); });
    ui::TForm1 &form1 = program.Form1;
    app::Lifecycle &lifecycle = program.lifecycle;
    form1.show();
    QTimer::singleShot(0, &form1, [&lifecycle] { // runs right after start-up
        if (lifecycle.state() == State::Running)
            report("running");
    });
    const int code = QApplication::exec();
    for (const QString &message : dialogs.plainMessages)
        report("message", message);
    report("state", QString::number(int(lifecycle.state())));
    for (const QString &entry : entriesOf(directory))
        report("left", entry);
    return code;
}

// This test program's own path, taken before any child is forked.
std::string thisProgram;

#ifndef _WIN32
using faults::cannotSetUp;

// What is done in the child between fork and exec, to put the fault in place.
void giveUpRoot()
{
    // Root writes anywhere; "nobody" gets only what the permission bits allow. Where the build
    // lies under a directory that nobody may enter (root's home, say), this is no place for it.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0 ||
                           access(thisProgram.c_str(), X_OK) != 0))
        cannotSetUp();
}

void mountsOfItsOwn()
{
    // A mount made in a private namespace vanishes with the child and is never seen outside.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        cannotSetUp();
}
#endif

bool runsInAChild(Fault fault)
{
    return fault == Fault::ReadOnlyDirectory || fault == Fault::ReadOnlyFileSystem ||
           fault == Fault::DiskFull;
}

// Shows the window and runs the loop that start-up ends; returns the loop's exit code.
int runUntilStartupEnds(RunningProgram &program)
{
    program.form1->show();
    // A start-up that went well after all would keep the loop running: end it, the row fails.
    QTimer::singleShot(0, program.form1, [&program] {
        if (program.lifecycle->state() == State::Running)
            QCoreApplication::exit(-2);
    });
    return QCoreApplication::exec();
}

int endThroughTheMenu(RunningProgram &program)
{
    QTimer::singleShot(0, fixtures::child<QAction>(program.form1, "Kilps1"), &QAction::trigger);
    return QCoreApplication::exec();
}

QString search(RunningProgram &program, const QString &text)
{
    fixtures::child<QLineEdit>(program.form1, "Edit1")->setText(text);
    fixtures::child<ui::SearchPage>(program.form1, "TabSheet2")->BitBtn1Click();
    return fixtures::child<QLabel>(program.form1, "Label12")->text();
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class StartupFaultsTest : public QObject {
    Q_OBJECT
    QByteArray lexicon;                  // 3 entries: what the program under test carries
    QByteArray otherLexicon;             // 7 entries: a copy some earlier or other run left
    QMap<QString, QByteArray> untouched; // files a row's start-up must leave exactly as they were

    void expectUntouched()
    {
        for (auto file = untouched.cbegin(); file != untouched.cend(); ++file)
            QVERIFY2(fixtures::fileBytes(file.key()) == file.value(), qPrintable(file.key()));
    }

    void runInAChild(Fault fault, const QString &message, const QStringList &left);

private slots:
    void initTestCase()
    {
        thisProgram = QCoreApplication::applicationFilePath().toStdString();
        lexicon = RunningProgram::lexiconBytes(fixtures::plainEntries(3));
        otherLexicon = RunningProgram::lexiconBytes(fixtures::plainEntries(7));
    }
    void init() { untouched.clear(); }

    void startupUnderAFault_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");  // empty: start-up goes well
        QTest::addColumn<QStringList>("left"); // the working directory once start-up is over

        const QString cannotWrite = QStringLiteral("Hiba történt - 2 !");
        const QStringList copy{kCopy};
        const QStringList nothing;
        QTest::newRow("read-only directory") << Fault::ReadOnlyDirectory << cannotWrite << nothing;
        QTest::newRow("read-only file system, stale copy kept")
            << Fault::ReadOnlyFileSystem << cannotWrite << copy;
        QTest::newRow("disk full, nothing half-written")
            << Fault::DiskFull << cannotWrite << nothing;
        QTest::newRow("directory in the way") << Fault::DirectoryInTheWay << cannotWrite << copy;
        QTest::newRow("link to a file elsewhere")
            << Fault::LinkToAFileElsewhere << QString() << copy;
        QTest::newRow("stale copy of another lexicon") << Fault::StaleCopy << QString() << copy;
        QTest::newRow("corrupt copy, longer than the new")
            << Fault::CorruptCopy << QString() << copy;
        QTest::newRow("resource missing")
            << Fault::ResourceMissing << QStringLiteral("Hiba történt - 1 !") << nothing;
        QTest::newRow("resource is no database")
            << Fault::ResourceNoDatabase << QStringLiteral("Adatállomány nem nyitható meg !")
            << copy;
        QTest::newRow("resource empty")
            << Fault::ResourceEmpty << QStringLiteral("Lekérdezés nem hajtható végre !") << copy;
        QTest::newRow("resource truncated")
            << Fault::ResourceTruncated << QStringLiteral("Adatállomány nem nyitható meg !")
            << copy;
        QTest::newRow("database without the table")
            << Fault::DatabaseWithoutTheTable << QStringLiteral("Lekérdezés nem hajtható végre !")
            << copy;
        QTest::newRow("second instance, first one ends first")
            << Fault::SecondInstanceFirstEnds << QString() << copy;
        QTest::newRow("second instance, second one ends first")
            << Fault::SecondInstanceSecondEnds << QString() << copy;
        QTest::newRow("copy left by a killed instance")
            << Fault::KilledInstanceLeftover << QString() << copy;
    }

    void startupUnderAFault()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        QFETCH(QStringList, left);
        if (runsInAChild(fault))
            return runInAChild(fault, message, left);

        std::optional<QByteArray> resource = lexicon;
        if (fault == Fault::ResourceMissing)
            resource = std::nullopt;
        else if (fault == Fault::ResourceNoDatabase)
            resource = QByteArray(8192, 'x');
        else if (fault == Fault::ResourceEmpty)
            resource = QByteArray();
        else if (fault == Fault::ResourceTruncated)
            resource = RunningProgram::lexiconBytes(fixtures::plainEntries(3000))
                           .left(qsizetype(64) * 1024);
        else if (fault == Fault::DatabaseWithoutTheTable)
            resource = fixtures::databaseWithoutTheTable();

        RunningProgram program(resource);
        const QString path = program.workingCopyPath();
        QTemporaryDir elsewhere;
        std::unique_ptr<RunningProgram> second; // declared after: it restores the directory first
        switch (fault) {
        case Fault::DirectoryInTheWay: {
            const QString inside = path + QStringLiteral("/inside.txt");
            QVERIFY(QDir().mkpath(path));
            QVERIFY(writeFile(inside, "keep"));
            untouched[inside] = "keep";
            break;
        }
        case Fault::LinkToAFileElsewhere: {
            const QString victim = elsewhere.filePath(QStringLiteral("victim.db"));
            QVERIFY(writeFile(victim, otherLexicon));
            QVERIFY(QFile::link(victim, path));
            untouched[victim] = otherLexicon;
            break;
        }
        case Fault::StaleCopy:
            QVERIFY(writeFile(path, otherLexicon));
            break;
        case Fault::CorruptCopy:
            QVERIFY(writeFile(path, QByteArray(3 * lexicon.size(), '\xff')));
            break;
        case Fault::ResourceNoDatabase:
        case Fault::ResourceEmpty:
        case Fault::ResourceTruncated:
        case Fault::DatabaseWithoutTheTable:
            untouched[path] = *resource; // written out, and never written into
            break;
        case Fault::SecondInstanceFirstEnds:
        case Fault::SecondInstanceSecondEnds:
            second = std::make_unique<RunningProgram>(otherLexicon);
            QDir::setCurrent(program.dir.path()); // the second one starts in the same directory
            break;
        case Fault::KilledInstanceLeftover: {
            const QString otherPath = elsewhere.filePath(QStringLiteral("other.db"));
            QVERIFY(writeFile(otherPath, otherLexicon));
            ChildProgram killed({QString::fromLatin1(kAsProgram), program.dir.path(), otherPath});
            QVERIFY(killed.waitUntilRunning());
            killed.kill();
            QCOMPARE(fixtures::fileBytes(path), otherLexicon); // its copy is left behind
            break;
        }
        default:
            break;
        }

        if (!message.isEmpty()) {
            QCOMPARE(runUntilStartupEnds(program), 1);
            QCOMPARE(program.dialogs.plainMessages, QStringList{message});
            QCOMPARE(program.lifecycle->state(), State::Ending);
            QCOMPARE(entriesOf(program.dir.path()), left);
            // No later step ran: no listing, the designed page, the design text in the box.
            QVERIFY(!program.form1->query().isActive());
            QCOMPARE(fixtures::child<QTabWidget>(program.form1, "PageControl1")->currentIndex(),
                     ui::AboutPageIndex);
            QCOMPARE(fixtures::child<QLineEdit>(program.form1, "Edit1")->text(),
                     QStringLiteral("Edit1"));
            expectUntouched();
            return;
        }

        program.start();
        QCOMPARE(program.lifecycle->state(), State::Running);
#ifdef _WIN32
        if (second) {
            // Windows replaces no file that another program holds open: the second instance
            // stops at writing its copy, and the first one reads on undisturbed.
            QCOMPARE(runUntilStartupEnds(*second), 1);
            QCOMPARE(second->dialogs.plainMessages,
                     QStringList{QStringLiteral("Hiba történt - 2 !")});
            second.reset();
        }
#else
        if (second) {
            second->start();
            QCOMPARE(second->lifecycle->state(), State::Running);
        }
#endif
        QCOMPARE(entriesOf(program.dir.path()), left);
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        QCOMPARE(fixtures::fileBytes(path), second ? otherLexicon : lexicon);
        QCOMPARE(fixtures::child<QLabel>(program.form1, "Label12")->text(), QStringLiteral("3"));

        RunningProgram *survivor = &program;
        if (second) {
            const bool firstEnds = fault == Fault::SecondInstanceFirstEnds;
            QCOMPARE(endThroughTheMenu(firstEnds ? program : *second), 0);
            QVERIFY(!QFileInfo::exists(path)); // whichever ends deletes the one file at the path
            // The other reads on through the file it holds open.
            survivor = firstEnds ? second.get() : &program;
            QCOMPARE(search(*survivor, QStringLiteral("jelentés")),
                     QString::number(firstEnds ? 7 : 3));
            QCOMPARE(search(*survivor, QStringLiteral("_6")), QString::number(firstEnds ? 1 : 0));
            QCOMPARE(survivor->dialogs.errors, QStringList());
        }
        // Ending removes the working copy and nothing else; a copy already gone is no error.
        QCOMPARE(endThroughTheMenu(*survivor), 0);
        QCOMPARE(survivor->dialogs.plainMessages, QStringList());
        QCOMPARE(survivor->dialogs.errors, QStringList());
        QCOMPARE(entriesOf(program.dir.path()), QStringList());
        expectUntouched();
    }
};

void StartupFaultsTest::runInAChild(Fault fault, const QString &message, const QStringList &left)
{
#ifdef _WIN32
    // Windows ignores a folder's read-only attribute and has no mount namespaces; the read-only
    // folder has its own test there (tst_windows_platform).
    Q_UNUSED(fault);
    Q_UNUSED(message);
    Q_UNUSED(left);
    QSKIP("needs another user or a mount of its own, which a Windows program cannot make");
#else
    // The child may be "nobody": it must reach the directory and read the lexicon.
    const auto everyoneReads =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto everyoneEnters =
        QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QTemporaryDir scratch;
    QVERIFY(QFile::setPermissions(scratch.path(),
                                  everyoneReads | everyoneEnters | QFileDevice::WriteOwner));
    const QString directory = scratch.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkdir(directory));
    const QByteArray where = QFile::encodeName(directory);
    const QString lexiconPath = scratch.filePath(QStringLiteral("lexicon.db"));
    QByteArray resource = lexicon;

    std::function<void()> setUp;
    const char *withoutIt = "";
    switch (fault) {
    case Fault::ReadOnlyDirectory:
        QVERIFY(QFile::setPermissions(directory, everyoneReads | everyoneEnters));
        setUp = giveUpRoot;
        withoutIt =
            "the child cannot give up root here, or may not run this program from where it lies";
        break;
    case Fault::ReadOnlyFileSystem: {
        const QString stale = directory + QLatin1Char('/') + kCopy;
        QVERIFY(writeFile(stale, otherLexicon));
        untouched[stale] = otherLexicon;
        setUp = [where] {
            mountsOfItsOwn();
            if (mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr) != 0 ||
                mount(nullptr, where.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY,
                      nullptr) != 0)
                cannotSetUp();
        };
        withoutIt =
            "no private mount namespace with a read-only bind mount here (needs CAP_SYS_ADMIN)";
        break;
    }
    case Fault::DiskFull: {
        resource = RunningProgram::lexiconBytes(fixtures::plainEntries(3000));
        QVERIFY(resource.size() > kTmpfsBytes);
        const QByteArray options = "size=" + QByteArray::number(kTmpfsBytes);
        setUp = [where, options] {
            mountsOfItsOwn();
            if (mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                      options.constData()) != 0)
                cannotSetUp();
        };
        withoutIt = "no private mount namespace with a small tmpfs here (needs CAP_SYS_ADMIN)";
        break;
    }
    default:
        QFAIL("not a fault for a child");
    }
    QVERIFY(writeFile(lexiconPath, resource));

    const ChildOutcome outcome =
        ChildProgram({QString::fromLatin1(kAsProgram), directory, lexiconPath}, setUp).finish();
    if (outcome.exitCode == faults::kCannotSetUp)
        QSKIP(withoutIt);
    QVERIFY2(
        outcome.exitCode == 1,
        qPrintable(
            QStringLiteral("exit code %1; %2").arg(outcome.exitCode).arg(outcome.errorOutput)));
    QCOMPARE(outcome.values("message"), QStringList{message});
    QCOMPARE(outcome.value("state"), QString::number(int(State::Ending)));
    // As the child saw it: a tmpfs of its own is gone by now.
    QCOMPARE(outcome.values("left"), left);
    expectUntouched();
    QFile::setPermissions(directory, everyoneReads | everyoneEnters | QFileDevice::WriteOwner);
#endif
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], kAsProgram) == 0)
        return runAsProgram(argc, argv);
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    StartupFaultsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup_faults.moc"
