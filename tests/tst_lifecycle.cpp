// SPDX-License-Identifier: MPL-2.0
// Start-up, and the two confirmed ways out, on the whole program with answering dialogs.
#include "store/sqlite_handle.h"
#include "tests/support/deep_folder.h"
#include "tests/support/find_child.h"
#include "tests/support/fixture_lexicon.h"
#include "tests/support/running_program.h"
#include "ui/data_source.h"
#include "ui/search_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using fixtures::RunningProgram;
using State = app::Lifecycle::State;

namespace {

// Compared whole with what the dialogs recorded, so the bar and the space before the question mark
// count too.
const QString kQuestion =
    QStringLiteral("Figyelem:|Biztosan be kívánja fejezni a program használatát ?");
// Text left in the hint panel when the close box is answered with No. After No from the menu the
// panel is empty instead.
const QString kExitStatus = QStringLiteral("Program használatásan befejezése ?");

// Runs the event loop until the program ends it; returns the exit code.
int runUntilTheLoopEnds() { return QCoreApplication::exec(); }

#ifndef _WIN32
// Starts the program in the folder, then ends it from the menu: the copy lives in the folder
// under the name the folder's own bytes give, and goes with the program.
void startsAndCleansUpIn(RunningProgram &program, const std::string &folder)
{
    // The process moves before start() because the checks below expect the program to work in the
    // folder it finds itself in. A failed check returns from this helper alone, so both callers
    // keep the call as their last step.
    QCOMPARE(::chdir(folder.c_str()), 0);
    // Paths stay std::string here, since a QString would not give back the bytes of a name that is
    // not valid UTF-8.
    const std::string copy = folder + "/Ferdolin.db";

    program.start();
    QCOMPARE(program.lifecycle->state(), State::Running);
    QVERIFY(program.dialogs.plainMessages.isEmpty());
    QCOMPARE(program.form1->workingDirectory(), folder);
    QCOMPARE(program.form1->connection().parameters().database, copy);
    QVERIFY(std::filesystem::is_regular_file(copy));
    // Both callers build the lexicon from plainEntries(3), hence the fixed 3.
    QCOMPARE(fixtures::child<QLabel>(program.form1, "Label12")->text(), QStringLiteral("3"));

    // Queued instead of called: a quit asked for before exec() is running has no effect, and the
    // loop would then not end.
    QTimer::singleShot(0, fixtures::child<QAction>(program.form1, "Kilps1"), &QAction::trigger);
    QCOMPARE(runUntilTheLoopEnds(), 0);
    // By the time exec() has returned, the copy must already be gone; nothing after the loop
    // removes it.
    QVERIFY(!std::filesystem::exists(copy));
    std::filesystem::remove_all(folder); // Qt cannot name it to clean it up
}
#endif

} // namespace

// Each test builds a RunningProgram of its own, brings it up with start() or by showing the form,
// and then reads the outcome from several sides: the lifecycle state, the messages and questions
// the dialogs recorded, the widgets, and the working copy on disk. Ways out that succeed are
// queued on a zero timer and judged by the exit code of the event loop. The process's current
// directory is shared by all the tests, and some of them change or remove it.
class LifecycleTest : public QObject {
    Q_OBJECT
private slots:
    void startupPutsTheLexiconInPlace()
    {
        RunningProgram program(fixtures::plainEntries(120));
        QCOMPARE(fixtures::child<QTabWidget>(program.form1, "PageControl1")->currentIndex(),
                 ui::AboutPageIndex); // the designed page, until start-up
        program.start();

        QCOMPARE(program.lifecycle->state(), State::Running);
        QVERIFY(program.dialogs.plainMessages.isEmpty());
        // Qt writes paths with forward slashes while the program keeps native separators, so the
        // expected side is converted before comparing.
        QCOMPARE(QString::fromStdString(program.form1->workingDirectory()),
                 QDir::toNativeSeparators(program.dir.path()));
        QCOMPARE(QString::fromStdString(program.form1->connection().parameters().database),
                 QDir::toNativeSeparators(program.workingCopyPath()));
        QVERIFY(QFileInfo(program.workingCopyPath()).isFile());
        QVERIFY(program.form1->query().isActive());
        QCOMPARE(fixtures::child<QTabWidget>(program.form1, "PageControl1")->currentIndex(),
                 ui::LexiconPageIndex);
        QCOMPARE(fixtures::child<QLineEdit>(program.form1, "Edit1")->text(), QString());
        // The label shows the number of entries, so the 120 built above must have come through the
        // copy, the connection and the query.
        QCOMPARE(fixtures::child<QLabel>(program.form1, "Label12")->text(), QStringLiteral("120"));
    }

#ifndef _WIN32
    void aFolderNameThatIsNotUtf8IsKeptByteForByte()
    {
        RunningProgram program(fixtures::plainEntries(3));
        // "szótár" as an old Latin-1 system wrote it: ó and á are single bytes, invalid UTF-8.
        const std::string folder = program.dir.path().toStdString() + "/sz\xf3t\xe1r";
        // mkdir takes the bytes as they are, where QDir would need the name as a QString.
        QCOMPARE(::mkdir(folder.c_str(), 0700), 0);
        startsAndCleansUpIn(program, folder);
    }

    void aFolderDeeperThanTheEnginesPathLimitWorks_data()
    {
        QTest::addColumn<size_t>("depth"); // bytes
        QTest::newRow("beyond the engine's 512") << size_t(1000);
        // The copy's path is then PATH_MAX - 1 bytes, the longest the system takes whole: any
        // longer name beside it, as a part file's, is refused when given as a whole path.
        QTest::newRow("the copy's path at the system's limit")
            << size_t(PATH_MAX - 1 - std::strlen("/Ferdolin.db"));
    }

    // The depth counts the bytes of the whole folder path, not its levels. Where PATH_MAX is 4096,
    // the second row asks for 4096 - 1 - 12 = 4083 bytes, and the 12 bytes of "/Ferdolin.db" bring
    // the copy to 4095.
    void aFolderDeeperThanTheEnginesPathLimitWorks()
    {
        QFETCH(size_t, depth);
        RunningProgram program(fixtures::plainEntries(3));
        const std::string folder =
            fixtures::deepFolderPath(program.dir.path().toStdString(), depth);
        // Checks the fixture first: a path some bytes off would miss the limit that the row is
        // about.
        QCOMPARE(folder.size(), depth);
        QVERIFY(std::filesystem::create_directories(folder));
        startsAndCleansUpIn(program, folder);
    }
#endif

    void aStaleWorkingCopyIsReplaced()
    {
        RunningProgram program(fixtures::plainEntries(3));
        QFile stale(program.workingCopyPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // These bytes are no database, so a start-up that opened the old file instead of replacing
        // it could not arrive at a count of 3.
        stale.write(QByteArray(50000, '\xff'));
        // Closed before start(), so that the bytes are on disk and the file is free to be
        // replaced.
        stale.close();
        program.start();
        QCOMPARE(program.lifecycle->state(), State::Running);
        QCOMPARE(fixtures::child<QLabel>(program.form1, "Label12")->text(), QStringLiteral("3"));
    }

    void aVanishedWorkingDirectoryWritesNothingElsewhere()
    {
#ifdef _WIN32
        QSKIP("Windows removes no folder that is a process's current directory");
#endif
        RunningProgram program(fixtures::plainEntries(3));
        // An empty folder name joined to the file name would give this path, which is where a
        // stray copy would land.
        const QString root = QStringLiteral("/Ferdolin.db");
        // Remembered so that a file which was there before the test does not count against the
        // program.
        const bool rootHadOne = QFileInfo::exists(root);
        QVERIFY(QDir(program.dir.path()).removeRecursively());
        program.start();
        QCOMPARE(program.dialogs.plainMessages, QStringList{QStringLiteral("Hiba történt - 2 !")});
        QCOMPARE(QFileInfo::exists(root), rootHadOne);
    }

    void startupFailureEndsTheProgram()
    {
        RunningProgram program(std::nullopt);
        // Shown directly, with the loop run by the test itself, so that the exit code can be read:
        // a failed start-up gives one message and ends exec() with 1.
        program.form1->show();
        QCOMPARE(runUntilTheLoopEnds(), 1);
        QCOMPARE(program.dialogs.plainMessages.size(), 1);
    }

    void startupRunsOnTheFirstShowingOnly()
    {
        RunningProgram program(fixtures::plainEntries(3));
        // The spy is attached before start(), or it would miss the one emission it has to count.
        QSignalSpy shown(program.form1, &ui::TForm1::firstShown);
        program.start();
        // The typed text and the chosen page are the witnesses. Start-up leaves Edit1 empty and
        // the lexicon page in front, so a second run would wipe out both.
        fixtures::child<QLineEdit>(program.form1, "Edit1")->setText(QStringLiteral("keep me"));
        program.form1->selectPage(ui::SearchPageIndex);
        program.form1->showMinimized();
        program.form1->showNormal();
        program.form1->hide();
        program.form1->show();
        // Lets anything that the last show() queued run before the signals are counted.
        QCoreApplication::processEvents();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(fixtures::child<QTabWidget>(program.form1, "PageControl1")->currentIndex(),
                 ui::SearchPageIndex);
        QCOMPARE(fixtures::child<QLineEdit>(program.form1, "Edit1")->text(),
                 QStringLiteral("keep me"));
    }

    void bothWaysOutAskOnce_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("panelAfter");
        QTest::newRow("menu, No: runs on, the panel empties") << true << false << QString();
        QTest::newRow("menu, Yes: ends and cleans up") << true << true << QString();
        QTest::newRow("close box, No: the question stays in the panel")
            << false << false << kExitStatus;
        QTest::newRow("close box, Yes: ends and cleans up") << false << true << QString();
    }

    void bothWaysOutAskOnce()
    {
        QFETCH(bool, fromMenu);
        QFETCH(bool, answer);
        QFETCH(QString, panelAfter);
        RunningProgram program(fixtures::plainEntries(3));
        program.start();
        program.dialogs.answer = answer;
        ui::TForm1 *form = program.form1;
        // Both ways out go through one callable, so that every check after it is the same for the
        // menu and for the close box.
        const std::function<void()> askToEnd = [form, fromMenu] {
            if (fromMenu)
                fixtures::child<QAction>(form, "Kilps1")->trigger();
            else
                form->close();
        };
        if (answer) {
            // Yes ends the event loop, without a second question from a close request.
            QTimer::singleShot(0, form, askToEnd);
            QCOMPARE(runUntilTheLoopEnds(), 0);
        } else {
            // With No there is no loop to end, so the request is made directly and the state can
            // be checked as soon as it returns.
            askToEnd();
            QVERIFY(form->isVisible());
        }
        // The list must hold exactly one entry, so a question asked twice fails here as much as a
        // wrong text.
        QCOMPARE(program.dialogs.questions, QStringList{kQuestion});
        QCOMPARE(form->statusPanelText(ui::HintPanel), panelAfter);
        // Yes and No are opposites from here on: the state, the query, the connection and the file
        // on disk all follow the answer.
        QCOMPARE(program.lifecycle->state(), answer ? State::Ending : State::Running);
        QCOMPARE(form->query().isActive(), !answer);
        QCOMPARE(form->connection().isOpen(), !answer);
        QCOMPARE(QFileInfo::exists(program.workingCopyPath()), !answer);
        if (answer)
            QCOMPARE(fixtures::child<ui::DataSource>(form, "DataSource1")->rowCount(), 0);
    }
};

QTEST_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
