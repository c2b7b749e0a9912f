// SPDX-License-Identifier: MPL-2.0
// The database the builder writes, and the schema check that guards a given one.
// What the database shows: its file properties and its schema.
#include "lexicon_builder/lexicon_database.h"
#include "store/sqlite_handle.h"
#include "tests/support/fixture_lexicon.h"

#include <QtTest>

using fixtures::scalar;

// Checks a written database twice over, by the raw bytes of its file and by what SQLite answers,
// then feeds the schema check tables that are each wrong in one way. The tests share one
// directory, so each database in it needs a name of its own.
class LexiconDatabaseTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void hasTheLexiconsFileProperties()
    {
        const std::string path = fixtures::writeLexicon(dir, fixtures::awkwardEntries());
        const QByteArray header = fixtures::fileBytes(QString::fromStdString(path)).left(100);
        // The length is given because the signature ends in a NUL that counts; without it the
        // expected value would stop at 15 bytes.
        QCOMPARE(header.left(16), QByteArray("SQLite format 3\0", 16));
        QCOMPARE(int(header[18]), 1); // rollback journal, read and write versions
        QCOMPARE(int(header[19]), 1);
        // SQLite stores its header numbers big-endian, so they are converted and not read as the
        // machine's own integers.
        QCOMPARE(qFromBigEndian<quint32>(header.constData() + 44), 4u); // schema format
        QCOMPARE(qFromBigEndian<quint32>(header.constData() + 56), 1u); // UTF-8
        QCOMPARE(qFromBigEndian<quint32>(header.constData() + 60), 0u); // user version

        store::Database db = store::Database::openReadWrite(path);
        QCOMPARE(scalar(db, "PRAGMA page_size"), std::int64_t(4096));
        QCOMPARE(scalar(db, "PRAGMA auto_vacuum"), std::int64_t(0));
        QCOMPARE(scalar(db, "PRAGMA freelist_count"), std::int64_t(0));
        // sqlite_sequence exists only where a table is declared AUTOINCREMENT, and seq keeps the
        // largest key the table has held, which can be more than its number of rows.
        QCOMPARE(scalar(db, "SELECT seq FROM sqlite_sequence WHERE name = 'tbl_Ferdolin'"),
                 std::int64_t(40));
        // No index, view or trigger: sqlite_master lists those beside the tables.
        QCOMPARE(scalar(db, "SELECT count(*) FROM sqlite_master WHERE type <> 'table'"),
                 std::int64_t(0));
        // IS NULL does not match an empty string, so the missing meaning must have been stored as
        // NULL.
        QCOMPARE(scalar(db, "SELECT count(*) FROM tbl_Ferdolin WHERE LEIRAS IS NULL"),
                 std::int64_t(1));
        // An empty message means that the schema matches.
        QVERIFY(lexicon_builder::lexiconSchemaMismatch(path).empty());
    }

    void schemaCheckNamesWhatDiffers_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("message");
        QTest::newRow("no table") << "CREATE TABLE other (x)"
                                  << "there is no table tbl_Ferdolin";
        QTest::newRow("column missing")
            << "CREATE TABLE tbl_Ferdolin (KIFEJEZES VARCHAR(2000), LEIRAS VARCHAR(3000))"
            << "tbl_Ferdolin lacks the column AZ";
        QTest::newRow("column renamed") << "CREATE TABLE tbl_Ferdolin (SZO VARCHAR(2000), LEIRAS "
                                           "VARCHAR(3000), AZ INTEGER PRIMARY KEY)"
                                        << "column 1 of tbl_Ferdolin is SZO, expected KIFEJEZES";
        // SQLite gives TEXT and VARCHAR(2000) the same affinity, so only a comparison of the
        // declared words can tell them apart.
        QTest::newRow("type differs")
            << "CREATE TABLE tbl_Ferdolin (KIFEJEZES TEXT, LEIRAS VARCHAR(3000), AZ INTEGER "
               "PRIMARY KEY)"
            << "column 1 of tbl_Ferdolin (KIFEJEZES) is declared TEXT, expected VARCHAR(2000)";
        QTest::newRow("key missing") << "CREATE TABLE tbl_Ferdolin (KIFEJEZES VARCHAR(2000), "
                                        "LEIRAS VARCHAR(3000), AZ INTEGER)"
                                     << "AZ is not the primary key";
        QTest::newRow("extra column") << "CREATE TABLE tbl_Ferdolin (KIFEJEZES VARCHAR(2000), "
                                         "LEIRAS VARCHAR(3000), AZ INTEGER PRIMARY KEY, X)"
                                      << "column 4 of tbl_Ferdolin (X) is one too many";
    }

    void schemaCheckNamesWhatDiffers()
    {
        QFETCH(QString, schema);
        QFETCH(QString, message);
        // Named by the schema's hash, so each data row gets a new file; in a shared one the second
        // CREATE TABLE tbl_Ferdolin would fail.
        const std::string path = dir.filePath(QString::number(qHash(schema)) + ".db").toStdString();
        {
            // The block closes this connection before the check opens the file by its path.
            store::Database db = store::Database::openReadWrite(path);
            db.exec(schema.toStdString());
        }
        QCOMPARE(QString::fromStdString(lexicon_builder::lexiconSchemaMismatch(path)), message);
    }
};

// Runs without a GUI application, as nothing here needs a screen.
QTEST_GUILESS_MAIN(LexiconDatabaseTest)
#include "tst_lexicon_database.moc"
