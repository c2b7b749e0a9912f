// The lexicon the build embeds has the shape the program is made for.
#include "fixture_lexicon.h"
#include "lexicon_database.h"
#include "sqlite_handle.h"

#include <QtTest>

using fixtures::scalar;

class ShippedLexiconTest : public QObject {
    Q_OBJECT
    store::Database db;

private slots:
    void initTestCase()
    {
        if (QByteArray(FERDOLIN_OTHER_LEXICON) != "")
            QSKIP("the build embeds a lexicon given from outside");
        QVERIFY(tools::lexiconSchemaMismatch(FERDOLIN_BUILT_LEXICON).empty());
        db = store::Database::openReadWrite(FERDOLIN_BUILT_LEXICON);
    }

    void entriesAndKeys()
    {
        QCOMPARE(scalar(db, "SELECT count(*) FROM tbl_Ferdolin"), 4601);
        QCOMPARE(scalar(db, "SELECT min(AZ) FROM tbl_Ferdolin"), 1);
        QCOMPARE(scalar(db, "SELECT max(AZ) FROM tbl_Ferdolin"), 9156);
        QCOMPARE(scalar(db, "SELECT seq FROM sqlite_sequence WHERE name = 'tbl_Ferdolin'"), 9156);
        // Stored in key order, which is not the terms' alphabetical order.
        QCOMPARE(scalar(db, "SELECT count(*) FROM (SELECT AZ, lag(AZ) OVER () AS prev "
                            "FROM tbl_Ferdolin) WHERE prev >= AZ"),
                 0);
        QVERIFY(scalar(db, "SELECT count(*) FROM (SELECT KIFEJEZES, lag(KIFEJEZES) OVER () AS "
                           "prev FROM tbl_Ferdolin) WHERE prev > KIFEJEZES") > 0);
        QCOMPARE(scalar(db, "SELECT count(DISTINCT KIFEJEZES) FROM tbl_Ferdolin"), 4601);
    }

    void texts()
    {
        QCOMPARE(scalar(db, "SELECT count(*) FROM tbl_Ferdolin WHERE LEIRAS IS NULL"), 1);
        QCOMPARE(scalar(db, "SELECT count(*) FROM tbl_Ferdolin WHERE length(LEIRAS) > 3000"), 5);
        QVERIFY(scalar(db, "SELECT max(length(LEIRAS)) FROM tbl_Ferdolin") <= 4985);
        QCOMPARE(scalar(db, "SELECT count(*) FROM tbl_Ferdolin WHERE instr(KIFEJEZES, char(10)) "
                            "OR instr(KIFEJEZES, char(13)) OR instr(LEIRAS, char(10)) "
                            "OR instr(LEIRAS, char(13))"),
                 0);
        QCOMPARE(scalar(db, "SELECT count(*) FROM tbl_Ferdolin WHERE length(KIFEJEZES) NOT "
                            "BETWEEN 1 AND 937"),
                 0);
    }

    void fileProperties()
    {
        QCOMPARE(scalar(db, "PRAGMA page_size"), 4096);
        QCOMPARE(scalar(db, "PRAGMA freelist_count"), 0);
        QCOMPARE(scalar(db, "PRAGMA auto_vacuum"), 0);
        QCOMPARE(scalar(db, "PRAGMA user_version"), 0);
        QCOMPARE(scalar(db, "PRAGMA schema_version") > 0, true);
        QCOMPARE(scalar(db, "SELECT count(*) FROM sqlite_master WHERE type <> 'table'"), 0);
    }
};

QTEST_GUILESS_MAIN(ShippedLexiconTest)
#include "tst_shipped_lexicon.moc"
