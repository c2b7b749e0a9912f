// SPDX-License-Identifier: MPL-2.0
// Started from the desktop menu, the program works in a folder of its own.
// The user's home folder, where desktops start programs, may hold a file of the working copy's
// name.
#include "tests/support/fixture_lexicon.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Compared byte for byte after each run, so even opening this file as a database and writing to it
// would show.
const QByteArray kUsersOwnFile("the user's own Ferdolin.db, not ours to touch");
constexpr uid_t kNobody = 65534;

// What stands at the launcher's folder before it starts.
enum class Before { Nothing, OpenFolder, LinkElsewhere, SomeoneElsesFolder };

// The command of the installed desktop entry's Exec line, split into its words.
QStringList execLine()
{
    // The path is a string literal fixed when the test is compiled.
    QFile entry(QStringLiteral(FERDOLIN_DESKTOP_FILE));
    // An unreadable entry gives an empty list, which the test's check on the command turns into a
    // failure.
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        // The first Exec= line wins and its five-character key is cut off: "Exec=prog -x" gives
        // "prog" and "-x".
        if (line.startsWith(QLatin1String("Exec=")))
            return line.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return {};
}

} // namespace

// Lets QTest keep the enum in a data column; it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Before)

class DesktopLauncherTest : public QObject {
    Q_OBJECT
private slots:
    void startsInAFolderOfItsOwn_data()
    {
        QTest::addColumn<bool>("runtimeDir");
        QTest::addColumn<bool>("cacheHome");
        QTest::addColumn<QString>("expected"); // relative to the scratch folder
        QTest::addColumn<Before>("before");
        QTest::newRow("runtime directory") << true << false << "run/ferdolin" << Before::Nothing;
        QTest::newRow("no runtime directory")
            << false << false << "home/.cache/ferdolin" << Before::Nothing;
        QTest::newRow("own cache folder") << false << true << "cache/ferdolin" << Before::Nothing;
        // The last three rows keep the first row's environment and vary only what already stands
        // at the folder.
        QTest::newRow("an older folder open to all is tightened")
            << true << false << "run/ferdolin" << Before::OpenFolder;
        QTest::newRow("a link to elsewhere is refused")
            << true << false << "run/ferdolin" << Before::LinkElsewhere;
        QTest::newRow("someone else's folder is refused")
            << true << false << "run/ferdolin" << Before::SomeoneElsesFolder;
    }

    void startsInAFolderOfItsOwn()
    {
        QFETCH(bool, runtimeDir);
        QFETCH(bool, cacheHome);
        QFETCH(QString, expected);
        QFETCH(Before, before);
        QTemporaryDir scratch;
        QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("home")));
        // Only home and run are made beforehand; in the cache rows the expected folder's parent
        // does not exist yet either.
        QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("run")));
        const QString home = scratch.filePath(QStringLiteral("home"));
        const QString usersFile = home + QStringLiteral("/Ferdolin.db");
        {
            // The inner scope closes the file, so its bytes are on disk before the program starts.
            QFile file(usersFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kUsersOwnFile);
        }

        const QStringList command = execLine();
        QVERIFY(!command.isEmpty());
        const QString programDir = QStringLiteral(FERDOLIN_PROGRAM_DIR);
        // Searched for in the program's own folder alone, so a copy elsewhere on the PATH is not
        // tested by mistake.
        const QString launcher = QStandardPaths::findExecutable(command.first(), {programDir});
        QVERIFY2(!launcher.isEmpty(), qPrintable(command.first()));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("PATH"), programDir + QStringLiteral(":/usr/bin:/bin"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Both variables are dropped first, or the values of the session running the test would
        // decide the folder in rows that leave them unset.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.remove(QStringLiteral("XDG_CACHE_HOME"));
        if (runtimeDir)
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                               scratch.filePath(QStringLiteral("run")));
        if (cacheHome)
            environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                               scratch.filePath(QStringLiteral("cache")));

        const QString folder = scratch.filePath(expected);
        const QString elsewhere = scratch.filePath(QStringLiteral("elsewhere"));
        switch (before) {
        case Before::Nothing:
            break;
        case Before::OpenFolder:
            // 0755 lets group and others read, the bits that must be gone once the program runs.
            QCOMPARE(::mkdir(QFile::encodeName(folder).constData(), 0755), 0);
            break;
        case Before::LinkElsewhere:
            QVERIFY(QDir().mkpath(elsewhere));
            // The link's target is a real, usable folder, so the link itself is the only ground
            // for refusal.
            QVERIFY(QFile::link(elsewhere, folder));
            break;
        case Before::SomeoneElsesFolder:
            if (::geteuid() != 0)
                QSKIP("giving a folder to another user needs root");
            // Made 0700 before it changes hands, so the owner is what's wrong with it, not its
            // permissions.
            QCOMPARE(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
            break;
        }

        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home); // where the desktop starts it
        program.start(launcher, command.mid(1));
        QVERIFY(program.waitForStarted());
        // A refused folder must end the program by itself, with an error and no working copy,
        // neither at the folder nor behind the link.
        if (before == Before::LinkElsewhere || before == Before::SomeoneElsesFolder) {
            QVERIFY(program.waitForFinished(20000));
            QVERIFY(program.exitCode() != 0);
            QVERIFY(program.readAllStandardError().contains("not a folder of your own"));
            QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Ferdolin.db")));
            QVERIFY(!QFileInfo::exists(elsewhere + QStringLiteral("/Ferdolin.db")));
            QCOMPARE(fixtures::fileBytes(usersFile), kUsersOwnFile);
            return;
        }
        // The program keeps running here, so its working copy is polled for; a fresh QFileInfo
        // each time avoids a cached size.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder + QStringLiteral("/Ferdolin.db")).size() > 0,
                                 20000);
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
        QCOMPARE(fixtures::fileBytes(usersFile), kUsersOwnFile);

        program.terminate();
        QVERIFY(program.waitForFinished());
        // Checked again after the exit, since closing down could write as well.
        QCOMPARE(fixtures::fileBytes(usersFile), kUsersOwnFile);
        // QDir::Files leaves out folders and hidden names, so the .cache made in one row does not
        // count.
        QCOMPARE(QDir(home).entryList(QDir::Files), QStringList(QStringLiteral("Ferdolin.db")));
    }
};

QTEST_GUILESS_MAIN(DesktopLauncherTest)
#include "tst_desktop_launcher.moc"
