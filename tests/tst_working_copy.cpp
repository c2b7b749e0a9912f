// SPDX-License-Identifier: MPL-2.0
// The working copy on disk: its path, its name, and how writing it treats what is there.
#include "store/store_error.h"
#include "store/working_copy.h"
#include "tests/support/deep_folder.h"
#include "tests/support/fixture_lexicon.h"

#include <QtTest>

#include <filesystem>

#ifdef __linux__
#include <climits>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// The explicit length is needed because the text holds a zero byte: 15 characters, the zero and 20
// more make 36. Built from the literal alone, the array would end at the zero, and a write that
// stops there would go unnoticed.
const QByteArray kPayload("SQLite format 3\0 and then some bytes", 36);

store::WorkingCopy at(const QString &path)
{
    return store::WorkingCopy::atPath(path.toStdString());
}

void write(const store::WorkingCopy &copy)
{
    store::writeWorkingCopy(copy, std::span(kPayload.constData(), size_t(kPayload.size())));
}

void write(const QString &path) { write(at(path)); }

// Hidden entries are listed too, so a leftover with a dotted name would also show. Without "." and
// ".." an empty folder gives an empty list.
QStringList entriesOf(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// The tests share no files: each makes its own temporary folders, which go when the test ends. Two
// of them also change the process's current directory, which is shared, and put it back through a
// scope guard even when a check fails half way.
class WorkingCopyTest : public QObject {
    Q_OBJECT
private slots:
    void pathIsTheDirectoryAndTheNameJoinedAsText_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("path");
#ifdef _WIN32
        QTest::newRow("plain") << R"(C:\Users\Anna)"
                               << R"(C:\Users\Anna\Ferdolin.db)";
        // The directory already ends in a separator and the join adds its own without looking, so
        // both appear in the expected text.
        QTest::newRow("root doubles the separator") << R"(D:\)"
                                                    << R"(D:\\Ferdolin.db)";
        QTest::newRow("accented") << R"(C:\Szótár)"
                                  << R"(C:\Szótár\Ferdolin.db)";
        QTest::newRow("network share") << R"(\\szerver\közös)"
                                       << R"(\\szerver\közös\Ferdolin.db)";
#else
        QTest::newRow("plain") << "/home/anna"
                               << "/home/anna/Ferdolin.db";
        // "/" plus the separator plus the name gives "//Ferdolin.db": the join is of text and
        // nothing is tidied.
        QTest::newRow("root doubles the separator") << "/"
                                                    << "//Ferdolin.db";
        QTest::newRow("accented") << "/tmp/szótár"
                                  << "/tmp/szótár/Ferdolin.db";
#endif
    }

    void pathIsTheDirectoryAndTheNameJoinedAsText()
    {
        QFETCH(QString, directory);
        QFETCH(QString, path);
        QCOMPARE(QString::fromStdString(store::workingCopyPath(directory.toStdString())), path);
    }

    // The name the copy is reached by is worked out against the current directory: the bare name
    // where the directory's text is the current directory's, and the whole path wherever the
    // texts differ, even when they lead to the same folder. Either way the file is the one in
    // the directory given.
    void theNameIsBareOnlyForTheCurrentDirectorysOwnText_data()
    {
        QTest::addColumn<QString>("given"); // how the directory is given
        QTest::addColumn<bool>("bare");
        QTest::newRow("the current directory's text") << "current" << true;
        QTest::newRow("the same with a separator after it") << "current, separator" << false;
#ifndef _WIN32
        QTest::newRow("the same through a link") << "link" << false;
#endif
        QTest::newRow("another directory") << "other" << false;
    }

    void theNameIsBareOnlyForTheCurrentDirectorysOwnText()
    {
        QFETCH(QString, given);
        QFETCH(bool, bare);
        QTemporaryDir current, other;
        // Read before the change, since afterwards the old directory could no longer be asked for.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        // Declared after the temporary folders and therefore run before they are destroyed, so the
        // process has left the folder by the time it is removed.
        const auto back = qScopeGuard([&previous] { QDir::setCurrent(previous); });

        // Asked of the store instead of taken from current.path(), because the rule compares texts
        // and the system may spell the same folder differently, for instance when the temporary
        // path leads through a link.
        std::string directory = store::currentDirectory();
        // Where the file must turn up. Only the "other" row changes it; the separator and the link
        // lead back to the current directory.
        QString lands = current.path();
        if (given == QLatin1String("current, separator")) {
            // The path then has two separators before the name, as the join adds one of its own.
            directory += store::pathSeparator();
        } else if (given == QLatin1String("link")) {
            // The link itself sits in the other folder and points at the current one, so the text
            // differs while the file still lands in the current directory.
            directory = other.filePath(QStringLiteral("link")).toStdString();
            fs::create_directory_symlink(store::currentDirectory(), directory);
        } else if (given == QLatin1String("other")) {
            directory = QDir::toNativeSeparators(other.path()).toStdString();
            lands = other.path();
        }

        const store::WorkingCopy copy = store::locateWorkingCopy(directory);
        const QString path = QString::fromStdString(copy.path);
        QCOMPARE(path, QString::fromStdString(store::workingCopyPath(directory)));
        // The bare name is expected in one row only; in the rest the name must equal the whole
        // path, doubled separator or link included.
        QCOMPARE(QString::fromStdString(copy.name), bare ? QStringLiteral("Ferdolin.db") : path);
        write(copy);
        QVERIFY(store::workingCopyExists(copy));
        QCOMPARE(fixtures::fileBytes(lands + QStringLiteral("/Ferdolin.db")), kPayload);
        store::deleteWorkingCopy(copy);
        // Looks for anything at all, hidden or not, so a part file left by the write would fail
        // here as well as an undeleted copy.
        QVERIFY(
            QDir(current.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        // Checked by name, not by emptiness, because in the link row this folder rightly still
        // holds the link.
        QVERIFY(!QFileInfo::exists(other.filePath(QStringLiteral("Ferdolin.db"))));
    }

    void writesExactlyTheBytesAndReplacesAStaleCopy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ferdolin.db"));
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(100000, 'x')); // longer than the new copy: nothing may be left
        stale.close();

        write(path);
        QCOMPARE(fixtures::fileBytes(path), kPayload);
        // The copy must be the only entry, which also shows that no part file stayed beside it.
        QCOMPARE(entriesOf(dir), QStringList{QStringLiteral("Ferdolin.db")});
        QVERIFY(store::workingCopyExists(at(path)));
    }

    void replacesALinkWithoutWritingThroughIt()
    {
        QTemporaryDir dir, elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim.txt"));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
        file.close();
        const QString path = dir.filePath(QStringLiteral("Ferdolin.db"));
        QVERIFY(QFile::link(victim, path));

        write(path);
        // Opening the path for writing would follow the link and overwrite this file, so its old
        // content shows that the link itself was replaced.
        QCOMPARE(fixtures::fileBytes(victim), QByteArray("precious"));
        // Needed besides the comparison of bytes: reading through a surviving link would give the
        // payload too, had the write gone through it.
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(fixtures::fileBytes(path), kPayload);
    }

    void aDirectoryInTheWayIsAnErrorAndIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ferdolin.db"));
        // The inner folder serves as a witness: it would be gone if the write cleared the
        // directory to make room for the copy.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        QVERIFY_THROWS_EXCEPTION(store::StoreError, write(path));
        QVERIFY(QFileInfo(path + QStringLiteral("/inside")).isDir());
        QCOMPARE(entriesOf(dir), QStringList{QStringLiteral("Ferdolin.db")}); // no part file left
        QVERIFY(!store::workingCopyExists(at(path)));
    }

    void aReadOnlyDirectoryIsAnError()
    {
#ifdef __linux__
        QTemporaryDir dir;
        // Others get read and enter rights because the child below may run as a user who doesn't
        // own the folder. Shut out entirely, it would fail for lack of access and not for the
        // missing write right.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
        const store::WorkingCopy copy = store::locateWorkingCopy(dir.path().toStdString());
        // Root writes anywhere, so the attempt runs in a child that has given up root.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The group goes first, since a process that has given up root may no longer change
            // it. Status 3 keeps a failure here apart from 0, a write that went through, and 1,
            // the expected StoreError.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(3);
            // The child leaves by _exit on each of these ways out, so it runs no destructors and
            // doesn't delete the temporary folder the parent still uses.
            try {
                write(copy);
                _exit(0);
            } catch (const store::StoreError &) {
                _exit(1);
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The exit status means something only when the child ended by itself and not by a signal,
        // so this check comes first.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);
        QVERIFY(entriesOf(dir).isEmpty());
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
#else
        QSKIP("needs POSIX permissions");
#endif
    }

    void partFilesOfKilledWritersAreRemovedAndNothingElse()
    {
        // A writer killed between writing its part file and renaming it leaves the part behind;
        // the next write clears what such writers left, and only that.
        QProcess finished;
        // Runs this same program with the QtTest option that lists the test functions and exits,
        // simply to obtain the process number of something that has ended.
        finished.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-functions")});
        QVERIFY(finished.waitForStarted());
        // Must be read between the start and the finish: QProcess gives 0 as the number once the
        // process is over.
        const QString dead = QString::number(finished.processId());
        QVERIFY(finished.waitForFinished());
        const QString alive = QString::number(QCoreApplication::applicationPid());

        QTemporaryDir dir;
        // What to create before the write and whether it must still be there afterwards.
        struct Entry {
            QString name;
            bool directory;
            bool stays;
        };
        // Only a plain file named with the copy's name, ".part-", an ended process's number, "-"
        // and digits may go. With 4711 as that number, "Ferdolin.db.part-4711-123" is removed,
        // while a missing second number, a letter among the digits, an empty process field,
        // another base name or a directory each keep the entry.
        const Entry entries[] = {
            {"Ferdolin.db.part-" + dead + "-123", false, false},
            {"Ferdolin.db.part-" + alive + "-5", false, true}, // its writer still runs
            {"Ferdolin.db.part-" + dead, false, true},
            {"Ferdolin.db.part-" + dead + "-12x", false, true},
            {"Ferdolin.db.part--" + dead, false, true},
            {"Other.db.part-" + dead + "-1", false, true},
            {"Ferdolin.db.part-" + dead + "-7", true, true},
            {"notes.txt", false, true},
        };
        for (const Entry &entry : entries) {
            if (entry.directory) {
                QVERIFY(QDir(dir.path()).mkdir(entry.name));
            } else {
                // The file is closed at the end of each turn, so none of them is still open or
                // unflushed when the write below does its clearing.
                QFile file(dir.filePath(entry.name));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("mine");
            }
        }
        write(dir.filePath(QStringLiteral("Ferdolin.db")));
        for (const Entry &entry : entries)
            QVERIFY2(QFileInfo::exists(dir.filePath(entry.name)) == entry.stays,
                     qPrintable(entry.name));
        QVERIFY(entriesOf(dir).contains(QStringLiteral("Ferdolin.db")));
    }

    void aFolderAtTheSystemsPathLimitIsWrittenAsSafelyAsAnyOther()
    {
#ifdef __linux__
        // The copy's path is PATH_MAX - 1 bytes, the longest the system takes whole; the part
        // file's name beside it is longer. What stands there is replaced all the same: a link
        // is not written through, and a killed writer's part file is cleared.
        QTemporaryDir dir, elsewhere;
        // PATH_MAX counts the closing zero byte, hence the 1. With 4096 and the 12 bytes of
        // "/Ferdolin.db" the folder takes 4083 bytes and the copy's path 4095.
        const std::string folder = fixtures::deepFolderPath(
            dir.path().toStdString(), PATH_MAX - 1 - std::strlen("/Ferdolin.db"));
        QVERIFY(fs::create_directories(folder));
        const QString previous = QDir::currentPath();
        // From here on the test uses bare names, since a part file's whole path, such as the
        // folder plus "/Ferdolin.db.part-4711-1", would be over the limit.
        QCOMPARE(::chdir(folder.c_str()), 0);
        const auto back = qScopeGuard([&previous] { QDir::setCurrent(previous); });

        const QString victim = elsewhere.filePath(QStringLiteral("victim.txt"));
        QVERIFY(fixtures::writeFile(victim, "precious"));
        fs::create_symlink(victim.toStdString(), "Ferdolin.db");
        const pid_t finished = fork(); // a writer that has ended
        QVERIFY(finished >= 0);
        if (finished == 0)
            _exit(0);
        // Waiting for the child matters: until it is reaped, an ended process still holds its
        // number.
        QCOMPARE(waitpid(finished, nullptr, 0), finished);
        const QString abandoned = "Ferdolin.db.part-" + QString::number(finished) + "-1";
        QVERIFY(fixtures::writeFile(abandoned, "half"));

        const store::WorkingCopy copy = store::locateWorkingCopy(folder);
        QCOMPARE(copy.path.size(), size_t(PATH_MAX - 1));
        write(copy);
        QCOMPARE(fixtures::fileBytes(victim), QByteArray("precious"));
        QVERIFY(!fs::is_symlink("Ferdolin.db"));
        QCOMPARE(fixtures::fileBytes(QStringLiteral("Ferdolin.db")), kPayload);
        // One entry means both that the abandoned part file was cleared and that this write left
        // none of its own.
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Ferdolin.db")});
        QVERIFY(store::workingCopyExists(copy));
        store::deleteWorkingCopy(copy);
        QVERIFY(!fs::exists("Ferdolin.db"));
#else
        QSKIP("PATH_MAX is a POSIX system's limit");
#endif
    }

    void deletionRemovesTheFileAndIsSilentOtherwise()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ferdolin.db"));
        store::deleteWorkingCopy(at(path)); // nothing there: no error
        write(path);
        store::deleteWorkingCopy(at(path));
        QVERIFY(!QFileInfo::exists(path));

        QVERIFY(QDir().mkdir(path)); // a directory is no working copy: left alone
        store::deleteWorkingCopy(at(path));
        QVERIFY(QFileInfo(path).isDir());
    }
};

// No window is needed, so the tests run without a display. A core application still has to exist,
// because the test of killed writers asks it for the program's path.
QTEST_GUILESS_MAIN(WorkingCopyTest)
#include "tst_working_copy.moc"
