// SPDX-License-Identifier: MPL-2.0
// What only the Windows build does: the lexicon resource and the working copy's path.
// The lexicon is the module's own RT_RCDATA resource, and the path is made of the wide-character
// current directory and "\Ferdolin.db".
#include "platform/embedded_resource.h"
#include "store/working_copy.h"
#include "tests/support/find_child.h"
#include "tests/support/fixture_lexicon.h"
#include "tests/support/running_program.h"

#include <QtTest>

#include <windows.h>

using fixtures::RunningProgram;
using State = app::Lifecycle::State;

namespace {

QString currentDirectoryW()
{
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, buffer);
    return QString::fromWCharArray(buffer, static_cast<qsizetype>(length));
}

bool setCurrentDirectoryW(const QString &directory)
{
    return SetCurrentDirectoryW(reinterpret_cast<const wchar_t *>(directory.utf16()));
}

} // namespace

class WindowsPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void theLexiconIsTheModulesOwnResource_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("as the program names it") << QStringLiteral("Resource_1") << true;
        QTest::newRow("as the resource directory holds it") << QStringLiteral("RESOURCE_1") << true;
        QTest::newRow("in small letters") << QStringLiteral("resource_1") << true;
        QTest::newRow("another name") << QStringLiteral("Resource_2") << false;
    }

    void theLexiconIsTheModulesOwnResource()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        const std::optional<QByteArray> resource = platform::openEmbeddedResource(name);
        QCOMPARE(resource.has_value(), found);
        if (!found)
            return;
        // Whole, byte for byte: the database the build made.
        const QByteArray built = fixtures::fileBytes(QStringLiteral(FERDOLIN_BUILT_LEXICON));
        QVERIFY(!built.isEmpty());
        QCOMPARE(resource->size(), built.size());
        QVERIFY(*resource == built);
    }

    void theResourceIsRawDataInUsEnglish()
    {
        const LANGID usEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
        QCOMPARE(usEnglish, LANGID(1033));
        QVERIFY(FindResourceExW(nullptr, RT_RCDATA, L"RESOURCE_1", usEnglish));
    }

    // Start-up in a directory: v_prdir is what the wide-character API reports, the working
    // copy lands there, and ending removes it.
    void startupWritesIntoTheCurrentDirectory_data()
    {
        QTest::addColumn<QString>("subfolder"); // of the program's own directory
        QTest::addColumn<bool>("inADriveRoot");
        QTest::newRow("a plain folder") << QString() << false;
        QTest::newRow("a folder name beyond any code page")
            << QStringLiteral("Szótár ő ű Ω 词典") << false;
        QTest::newRow("a drive root") << QString() << true;
    }

    void startupWritesIntoTheCurrentDirectory()
    {
        QFETCH(QString, subfolder);
        QFETCH(bool, inADriveRoot);
        RunningProgram program(fixtures::plainEntries(3));
        QString folder = program.dir.path();
        if (inADriveRoot) {
            // A drive of the harness's own (wine-test-with-places.sh): no real root is written.
            const QString drive = qEnvironmentVariable("FERDOLIN_SCRATCH_DRIVE");
            if (drive.isEmpty())
                QSKIP("no drive letter was given to a scratch folder");
            folder = drive + QLatin1Char('/');
        } else if (!subfolder.isEmpty()) {
            QVERIFY(QDir(folder).mkdir(subfolder));
            folder += QLatin1Char('/') + subfolder;
        }
        QVERIFY(setCurrentDirectoryW(QDir::toNativeSeparators(folder)));
        const QString directory = currentDirectoryW();

        program.start();
        QCOMPARE(program.lifecycle->state(), State::Running);
        QCOMPARE(QString::fromStdString(program.form1->workingDirectory()), directory);
        // In a drive root ("S:\") this gives the doubled separator, and still the root's file.
        const QString copy =
            QString::fromStdString(store::workingCopyPath(program.form1->workingDirectory()));
        QCOMPARE(copy, directory + QStringLiteral("\\Ferdolin.db"));
        QCOMPARE(copy.endsWith(QStringLiteral(":\\\\Ferdolin.db")), inADriveRoot);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Ferdolin.db")});
        QCOMPARE(fixtures::fileBytes(folder + QStringLiteral("/Ferdolin.db")),
                 RunningProgram::lexiconBytes(fixtures::plainEntries(3)));

        QTimer::singleShot(0, fixtures::child<QAction>(program.form1, "Kilps1"), &QAction::trigger);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(program.lifecycle->state(), State::Ending);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    }

    // Windows ignores the read-only attribute of a folder, and root ignores permissions under
    // Wine, so the harness provides a folder on a read-only mount (wine-test-with-places.sh).
    void aReadOnlyFolderStopsStartup()
    {
        const QString folder = qEnvironmentVariable("FERDOLIN_READ_ONLY_FOLDER");
        if (folder.isEmpty())
            QSKIP("no read-only folder was provided (needs a private mount namespace)");
        QVERIFY(QFileInfo(folder).isDir());
        RunningProgram program(fixtures::plainEntries(3));
        QVERIFY(setCurrentDirectoryW(folder));

        program.form1->show();
        QTimer::singleShot(0, program.form1, [&program] {
            if (program.lifecycle->state() == State::Running)
                QCoreApplication::exit(-2);
        });
        QCOMPARE(QCoreApplication::exec(), 1);
        QCOMPARE(program.dialogs.plainMessages, QStringList{QStringLiteral("Hiba történt - 2 !")});
        QCOMPARE(program.lifecycle->state(), State::Ending);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_MAIN(WindowsPlatformTest)
#include "tst_windows_platform.moc"
