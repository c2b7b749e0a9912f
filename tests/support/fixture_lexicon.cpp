// SPDX-License-Identifier: MPL-2.0
// Writes fixture lexicons and files, and reads a statement's first value.
#include "tests/support/fixture_lexicon.h"

#include "lexicon_builder/lexicon_database.h"
#include "store/sqlite_handle.h"

#include <QFile>

namespace fixtures {

// Makes lexicon databases and raw files for tests, and reads back bytes or single values.
// Databases are written to a path first, and fileBytes turns them into a byte array where a test
// needs the content itself.
std::string writeLexicon(const QTemporaryDir &dir,
                         const std::vector<lexicon_builder::SourceEntry> &entries,
                         const QString &name)
{
    std::string path = dir.filePath(name).toStdString();
    lexicon_builder::writeLexiconDatabase(entries, path);
    return path;
}

QByteArray databaseWithoutTheTable()
{
    QTemporaryDir scratch;
    const std::string path = scratch.filePath(QStringLiteral("x.db")).toStdString();
    {
        // The inner scope closes the connection before the file is read, and the bytes are taken
        // before scratch deletes its directory.
        store::Database db = store::Database::openReadWrite(path);
        db.exec("CREATE TABLE masik (x)");
    }
    return fileBytes(QString::fromStdString(path));
}

std::int64_t scalar(const store::Database &db, const std::string &sql)
{
    store::Statement statement(db, sql);
    statement.step();
    return statement.columnInt(0);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QFile buffers its writes, so an error such as a full disk may show only at the flush.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace fixtures
