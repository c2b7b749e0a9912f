// Started from the desktop menu, the program works in a folder of its own: the user's home
// folder, where desktops start programs, may hold a file of the working copy's name.
#include "fixture_lexicon.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kUsersOwnFile("the user's own Ferdolin.db, not ours to touch");

// The command of the installed desktop entry's Exec line, split into its words.
QStringList execLine()
{
    QFile entry(QStringLiteral(FERDOLIN_DESKTOP_FILE));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(QLatin1String("Exec=")))
            return line.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return {};
}

} // namespace

class DesktopLauncherTest : public QObject {
    Q_OBJECT
private slots:
    void startsInAFolderOfItsOwn_data()
    {
        QTest::addColumn<bool>("runtimeDir");
        QTest::addColumn<bool>("cacheHome");
        QTest::addColumn<QString>("expected"); // relative to the scratch folder
        QTest::newRow("runtime directory") << true << false << "run/ferdolin";
        QTest::newRow("no runtime directory") << false << false << "home/.cache/ferdolin";
        QTest::newRow("own cache folder") << false << true << "cache/ferdolin";
    }

    void startsInAFolderOfItsOwn()
    {
        QFETCH(bool, runtimeDir);
        QFETCH(bool, cacheHome);
        QFETCH(QString, expected);
        QTemporaryDir scratch;
        QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("home")));
        QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("run")));
        const QString home = scratch.filePath(QStringLiteral("home"));
        const QString usersFile = home + QStringLiteral("/Ferdolin.db");
        {
            QFile file(usersFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kUsersOwnFile);
        }

        const QStringList command = execLine();
        QVERIFY(!command.isEmpty());
        const QString programDir = QStringLiteral(FERDOLIN_PROGRAM_DIR);
        const QString launcher = QStandardPaths::findExecutable(command.first(), {programDir});
        QVERIFY2(!launcher.isEmpty(), qPrintable(command.first()));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("PATH"), programDir + QStringLiteral(":/usr/bin:/bin"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.remove(QStringLiteral("XDG_CACHE_HOME"));
        if (runtimeDir)
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                               scratch.filePath(QStringLiteral("run")));
        if (cacheHome)
            environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                               scratch.filePath(QStringLiteral("cache")));

        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home); // where the desktop starts it
        program.start(launcher, command.mid(1));
        QVERIFY(program.waitForStarted());
        const QString folder = scratch.filePath(expected);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder + QStringLiteral("/Ferdolin.db")).size() > 0,
                                 20000);
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
        QCOMPARE(fixtures::fileBytes(usersFile), kUsersOwnFile);

        program.terminate();
        QVERIFY(program.waitForFinished());
        QCOMPARE(fixtures::fileBytes(usersFile), kUsersOwnFile);
        QCOMPARE(QDir(home).entryList(QDir::Files), QStringList(QStringLiteral("Ferdolin.db")));
    }
};

QTEST_GUILESS_MAIN(DesktopLauncherTest)
#include "tst_desktop_launcher.moc"
