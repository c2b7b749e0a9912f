// Start-up, and the two confirmed ways out, on the whole program with answering dialogs.
#include "data_source.h"
#include "fixture_lexicon.h"
#include "running_program.h"
#include "search_page.h"
#include "sqlite_handle.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <filesystem>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using fixtures::RunningProgram;
using State = app::Lifecycle::State;

namespace {

const QString kQuestion =
    QStringLiteral("Figyelem:|Biztosan be kívánja fejezni a program használatát ?");
const QString kExitStatus = QStringLiteral("Program használatásan befejezése ?");

// Runs the event loop until the program ends it; returns the exit code.
int runUntilTheLoopEnds() { return QCoreApplication::exec(); }

} // namespace

class LifecycleTest : public QObject {
    Q_OBJECT
private slots:
    void startupPutsTheLexiconInPlace()
    {
        RunningProgram program(fixtures::plainEntries(120));
        QCOMPARE(program.form1->PageControl1->currentIndex(),
                 ui::AboutPageIndex); // the designed page, until start-up
        program.start();

        QCOMPARE(program.lifecycle->state(), State::Running);
        QVERIFY(program.dialogs.plainMessages.isEmpty());
        QCOMPARE(QString::fromStdString(program.form1->v_prdir),
                 QDir::toNativeSeparators(program.dir.path()));
        QCOMPARE(QString::fromStdString(program.form1->FDConnection1.parameters().database),
                 QDir::toNativeSeparators(program.workingCopyPath()));
        QVERIFY(QFileInfo(program.workingCopyPath()).isFile());
        QVERIFY(program.form1->FDQuery1.isActive());
        QCOMPARE(program.form1->PageControl1->currentIndex(), ui::LexiconPageIndex);
        QCOMPARE(program.form1->TabSheet2->Edit1->text(), QString());
        QCOMPARE(program.form1->TabSheet2->Label12->text(), QStringLiteral("120"));
    }

#ifndef _WIN32
    void aFolderNameThatIsNotUtf8IsKeptByteForByte()
    {
        RunningProgram program(fixtures::plainEntries(3));
        // "szótár" as an old Latin-1 system wrote it: ó and á are single bytes, invalid UTF-8.
        const std::string folder = program.dir.path().toStdString() + "/sz\xf3t\xe1r";
        QCOMPARE(::mkdir(folder.c_str(), 0700), 0);
        QCOMPARE(::chdir(folder.c_str()), 0);
        const std::string copy = folder + "/Ferdolin.db";

        program.start();
        QCOMPARE(program.lifecycle->state(), State::Running);
        QVERIFY(program.dialogs.plainMessages.isEmpty());
        QCOMPARE(program.form1->v_prdir, folder);
        QCOMPARE(program.form1->FDConnection1.parameters().database, copy);
        QVERIFY(std::filesystem::is_regular_file(copy));

        QTimer::singleShot(0, program.form1->MainMenu1.Kilps1, &QAction::trigger);
        QCOMPARE(runUntilTheLoopEnds(), 0);
        QVERIFY(!std::filesystem::exists(copy));
        std::filesystem::remove_all(folder); // Qt cannot name it to clean it up
    }
#endif

    void aStaleWorkingCopyIsReplaced()
    {
        RunningProgram program(fixtures::plainEntries(3));
        QFile stale(program.workingCopyPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(50000, '\xff'));
        stale.close();
        program.start();
        QCOMPARE(program.lifecycle->state(), State::Running);
        QCOMPARE(program.form1->TabSheet2->Label12->text(), QStringLiteral("3"));
    }

    void aVanishedWorkingDirectoryWritesNothingElsewhere()
    {
#ifdef _WIN32
        QSKIP("Windows removes no folder that is a process's current directory");
#endif
        RunningProgram program(fixtures::plainEntries(3));
        const QString root = QStringLiteral("/Ferdolin.db");
        const bool rootHadOne = QFileInfo::exists(root);
        QVERIFY(QDir(program.dir.path()).removeRecursively());
        program.start();
        QCOMPARE(program.dialogs.plainMessages, QStringList{QStringLiteral("Hiba történt - 2 !")});
        QCOMPARE(QFileInfo::exists(root), rootHadOne);
    }

    void startupFailureEndsTheProgram()
    {
        RunningProgram program(std::nullopt);
        program.form1->show();
        QCOMPARE(runUntilTheLoopEnds(), 1);
        QCOMPARE(program.dialogs.plainMessages.size(), 1);
    }

    void startupRunsOnTheFirstShowingOnly()
    {
        RunningProgram program(fixtures::plainEntries(3));
        QSignalSpy shown(program.form1, &ui::TForm1::firstShown);
        program.start();
        program.form1->TabSheet2->Edit1->setText(QStringLiteral("keep me"));
        program.form1->selectPage(ui::SearchPageIndex);
        program.form1->showMinimized();
        program.form1->showNormal();
        program.form1->hide();
        program.form1->show();
        QCoreApplication::processEvents();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(program.form1->PageControl1->currentIndex(), ui::SearchPageIndex);
        QCOMPARE(program.form1->TabSheet2->Edit1->text(), QStringLiteral("keep me"));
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
        const std::function<void()> askToEnd = [form, fromMenu] {
            if (fromMenu)
                form->MainMenu1.Kilps1->trigger();
            else
                form->close();
        };
        if (answer) {
            // Yes ends the event loop, without a second question from a close request.
            QTimer::singleShot(0, form, askToEnd);
            QCOMPARE(runUntilTheLoopEnds(), 0);
        } else {
            askToEnd();
            QVERIFY(form->isVisible());
        }
        QCOMPARE(program.dialogs.questions, QStringList{kQuestion});
        QCOMPARE(form->statusPanelText(ui::HintPanel), panelAfter);
        QCOMPARE(program.lifecycle->state(), answer ? State::Ending : State::Running);
        QCOMPARE(form->FDQuery1.isActive(), !answer);
        QCOMPARE(form->FDConnection1.isOpen(), !answer);
        QCOMPARE(QFileInfo::exists(program.workingCopyPath()), !answer);
        if (answer)
            QCOMPARE(form->DataSource1->rowCount(), 0);
    }
};

QTEST_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
