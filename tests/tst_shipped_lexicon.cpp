// SPDX-License-Identifier: MPL-2.0
// The lexicon the build embeds has the shape the program is made for.
#include "lexicon_builder/lexicon_database.h"
#include "store/sqlite_handle.h"
#include "tests/support/fixture_lexicon.h"

#include <QtTest>

using fixtures::scalar;

// Checks the lexicon database that the build made, both through SQL and as raw bytes. initTestCase
// runs first and opens the one read-only connection that the SQL checks share; fileHeader reads
// the file by itself instead. The expected numbers are fixed for this one lexicon, so a change to
// its data has to be matched here.
class ShippedLexiconTest : public QObject {
    Q_OBJECT
    store::Database db;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class, so the exact counts below are not
        // held against a different lexicon.
        if (QByteArray(FERDOLIN_OTHER_LEXICON) != "")
            QSKIP("the build embeds a lexicon given from outside");
        QVERIFY(lexicon_builder::lexiconSchemaMismatch(FERDOLIN_BUILT_LEXICON).empty());
        db = store::Database::openReadOnly(FERDOLIN_BUILT_LEXICON);
    }

    void entriesAndKeys()
    {
        QCOMPARE(scalar(db, "SELECT count(*) FROM tbl_Ferdolin"), 4601);
        QCOMPARE(scalar(db, "SELECT min(AZ) FROM tbl_Ferdolin"), 1);
        QCOMPARE(scalar(db, "SELECT max(AZ) FROM tbl_Ferdolin"), 9156);
        // sqlite_sequence keeps the highest key that AUTOINCREMENT has reached, so the next entry
        // added would get 9157, though only 4601 keys are in use.
        QCOMPARE(scalar(db, "SELECT seq FROM sqlite_sequence WHERE name = 'tbl_Ferdolin'"), 9156);
        // Stored in key order, which is not the terms' alphabetical order.
        QCOMPARE(scalar(db, "SELECT count(*) FROM (SELECT AZ, lag(AZ) OVER () AS prev "
                            "FROM tbl_Ferdolin) WHERE prev >= AZ"),
                 0);
        QVERIFY(scalar(db, "SELECT count(*) FROM (SELECT KIFEJEZES, lag(KIFEJEZES) OVER () AS "
                           "prev FROM tbl_Ferdolin) WHERE prev > KIFEJEZES") > 0);
        // count(DISTINCT) passes over nulls, so equality with the row count rules out both
        // repeated and null terms.
        QCOMPARE(scalar(db, "SELECT count(DISTINCT KIFEJEZES) FROM tbl_Ferdolin"), 4601);
    }

    void texts()
    {
        QCOMPARE(scalar(db, "SELECT count(*) FROM tbl_Ferdolin WHERE LEIRAS IS NULL"), 1);
        QCOMPARE(scalar(db, "SELECT count(*) FROM tbl_Ferdolin WHERE length(LEIRAS) > 3000"), 5);
        QVERIFY(scalar(db, "SELECT max(length(LEIRAS)) FROM tbl_Ferdolin") <= 4985);
        // instr gives null for the one null LEIRAS; that row then counts only if its term holds a
        // line break.
        QCOMPARE(scalar(db, "SELECT count(*) FROM tbl_Ferdolin WHERE instr(KIFEJEZES, char(10)) "
                            "OR instr(KIFEJEZES, char(13)) OR instr(LEIRAS, char(10)) "
                            "OR instr(LEIRAS, char(13))"),
                 0);
        QCOMPARE(scalar(db, "SELECT count(*) FROM tbl_Ferdolin WHERE length(KIFEJEZES) NOT "
                            "BETWEEN 1 AND 937"),
                 0);
    }

    void fileHeader()
    {
        // The header bytes themselves: what the engine reports of them could hide a difference.
        QFile file(QStringLiteral(FERDOLIN_BUILT_LEXICON));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(100);
        // The length is given because the text ends in a zero byte, at which QByteArray would
        // otherwise stop, with 15 bytes.
        QCOMPARE(header.left(16), QByteArray("SQLite format 3\0", 16));
        const auto byteAt = [&header](int offset) { return quint8(header.at(offset)); };
        const auto bigEndian = [&header](int offset) {
            return qFromBigEndian<quint32>(header.constData() + offset);
        };
        // High byte first: 0x10 and 0x00 give 16 << 8 | 0 = 4096.
        QCOMPARE(byteAt(16) << 8 | byteAt(17), 4096); // page size
        QCOMPARE(byteAt(18), 1);                      // file format write version: rollback journal
        QCOMPARE(byteAt(19), 1);                      // and read version
        QCOMPARE(bigEndian(44), 4u);                  // schema format
        QCOMPARE(bigEndian(56), 1u);                  // text encoding: UTF-8
        QCOMPARE(bigEndian(28) * 4096, quint32(file.size())); // pages in the header match the file
    }

    void fileProperties()
    {
        QCOMPARE(scalar(db, "PRAGMA page_size"), 4096);
        QCOMPARE(scalar(db, "PRAGMA freelist_count"), 0);
        QCOMPARE(scalar(db, "PRAGMA auto_vacuum"), 0);
        QCOMPARE(scalar(db, "PRAGMA user_version"), 0);
        QCOMPARE(scalar(db, "PRAGMA schema_version") > 0, true);
        // Indexes that SQLite makes itself for UNIQUE constraints are listed here too, so such a
        // constraint would also fail this.
        QCOMPARE(scalar(db, "SELECT count(*) FROM sqlite_master WHERE type <> 'table'"), 0);
    }
};

QTEST_GUILESS_MAIN(ShippedLexiconTest)
#include "tst_shipped_lexicon.moc"
