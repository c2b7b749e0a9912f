// SPDX-License-Identifier: MPL-2.0
// The store's one query against small fixture lexicons.
// Opening settings, row order, search semantics held against the quoted-literal statement,
// counting and rowset fetching.
#include "store/lexicon_connection.h"
#include "store/lexicon_query.h"
#include "store/sqlite_handle.h"
#include "store/store_error.h"
#include "tests/support/fixture_lexicon.h"

#include <QtTest>

#include <algorithm>

using fixtures::allKeys;
using store::LexiconConnection;
using store::LexiconQuery;

namespace {

// The member order matters: query is built from connection, so connection has to be declared
// first, and it is destroyed last. The constructor body runs after both members exist, which means
// query is bound to a connection that is not open yet and may only be run once open() has
// returned.
struct OpenLexicon {
    explicit OpenLexicon(const std::string &path)
    {
        connection.setDatabase(path);
        connection.open();
    }
    LexiconConnection connection;
    LexiconQuery query{connection};
};

std::string pragmaValue(const store::Database &db, const std::string &name)
{
    store::Statement statement(db, "PRAGMA " + name);
    statement.step();
    return statement.columnText(0);
}

} // namespace

// Qt Test runs the private slots as test functions and calls a slot ending in _data first to
// supply the rows for its namesake. Tests that need the shared fixture open it afresh through
// OpenLexicon, so no query state passes from one test to the next.
class LexiconQueryTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Path of the fixture inside dir, written once in initTestCase. Tests must leave the file
    // unchanged, because later ones compare against awkwardEntries() again.
    std::string awkward;

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the remaining test functions, so none of them runs
        // with an empty path.
        QVERIFY(dir.isValid());
        awkward = fixtures::writeLexicon(dir, fixtures::awkwardEntries());
    }

    void openingSettingsReadBack()
    {
        OpenLexicon lexicon(awkward);
        // These settings belong to a connection and not to the database file, so they have to be
        // read through the handle that open() configured. A second connection would report its own
        // values.
        const store::Database &db = lexicon.connection.db();
        QCOMPARE(pragmaValue(db, "cache_size"), std::string("500"));
        QCOMPARE(pragmaValue(db, "locking_mode"), std::string("exclusive"));
        // SQLite reports this setting as a number, and 0 stands for OFF.
        QCOMPARE(pragmaValue(db, "synchronous"), std::string("0"));
        QCOMPARE(pragmaValue(db, "journal_mode"), std::string("off"));
        QCOMPARE(pragmaValue(db, "foreign_keys"), std::string("1"));
    }

    void listingIsInKeyOrderWithTheWholeTexts()
    {
        OpenLexicon lexicon(awkward);
        lexicon.query.runListing();
        QCOMPARE(lexicon.query.statementText(), std::string("Select * from tbl_Ferdolin"));
        std::vector<std::int64_t> expected;
        for (const auto &entry : fixtures::awkwardEntries())
            expected.push_back(entry.key);
        // A mismatch returns from the test at once, so the loop below may rely on row i of the
        // result being entry i of the fixture.
        QCOMPARE(allKeys(lexicon.query), expected);
        QCOMPARE(lexicon.query.totalCount(), std::int64_t(expected.size()));

        // NULL reads as empty; a meaning past the declared 3000 characters arrives whole.
        const auto entries = fixtures::awkwardEntries();
        for (int i = 0; i < lexicon.query.fetchedCount(); ++i) {
            const auto &row = lexicon.query.row(i);
            const auto &source = entries.at(size_t(i));
            QCOMPARE(row.term, source.term);
            QCOMPARE(row.meaning, source.meaning.value_or(""));
        }
    }

    void searchMatchesTheQuotedLiteralStatement_data()
    {
        QTest::addColumn<QString>("text");
        // A lower bound on the hits. Without it, a search and a reference statement that both
        // found nothing would still agree; rows with 0 check the agreement alone.
        QTest::addColumn<int>("minimumHits");
        QTest::newRow("empty text finds every non-NULL row") << "" << 13;
        QTest::newRow("apostrophe") << "l'a" << 1;
        QTest::newRow("lone apostrophe") << "'" << 1;
        QTest::newRow("percent is a wildcard") << "50%a" << 1;
        // The underscore stands for exactly one character and not one byte, so "sz_zal" fits
        // "százal" although á takes two bytes in UTF-8.
        QTest::newRow("underscore is one character") << "sz_zal" << 1;
        QTest::newRow("underscore matches itself too") << "_vonás" << 1;
        QTest::newRow("ampersand and bang as typed") << "R&D" << 1;
        QTest::newRow("bang") << "fejlesztés!" << 1;
        QTest::newRow("ASCII case folds") << "abc" << 2;
        QTest::newRow("ASCII capitals fold") << "ABC" << 2;
        // SQLite's built-in LIKE folds case for ASCII letters only, so this row and the next are
        // separate searches, while "abc" and "ABC" above each expect at least two hits.
        QTest::newRow("accented capital finds only its case") << "ÁRVÍZ" << 1;
        QTest::newRow("accented small finds only its case") << "árvíz" << 1;
        QTest::newRow("special characters") << "½" << 1;
        QTest::newRow("numero sign") << "№" << 1;
        QTest::newRow("NULL meaning matches by term") << "üres" << 1;
        QTest::newRow("no hits") << "nincs ilyen szó" << 0;
        QTest::newRow("comment markers stay text") << "--" << 0;
        // The leading apostrophe would end a literal that was pasted in unescaped; here the whole
        // text must be searched for as it stands.
        QTest::newRow("quote and statement") << "'; DROP TABLE tbl_Ferdolin; --" << 0;
        QTest::newRow("placeholder-looking text") << "?1 :a @b $c" << 0;
    }

    void searchMatchesTheQuotedLiteralStatement()
    {
        QFETCH(QString, text);
        QFETCH(int, minimumHits);
        const std::string utf8 = text.toStdString();
        OpenLexicon lexicon(awkward);
        lexicon.query.runSearch(utf8);
        // The expected keys come from a separate run over the same file, so the fixture can gain
        // entries without this test changing, as long as the lower bounds still hold.
        const std::vector<std::int64_t> expected = fixtures::literalSearchKeys(awkward, utf8);
        QVERIFY(int(expected.size()) >= minimumHits);
        QCOMPARE(lexicon.query.totalCount(), std::int64_t(expected.size()));
        QCOMPARE(allKeys(lexicon.query), expected);
        // Walking the result with allKeys must not move the current row. Searches that may find
        // nothing expect 0 as well, so a current row of 0 does not prove that a row exists.
        QCOMPARE(lexicon.query.currentRow(), 0);
    }

    void countEqualsTheRowsThatCanBeFetched_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("text");
        // Sizes on both sides of the 50-row boundary, an exact multiple, and 137, which arrives as
        // 50, 50 and 37.
        for (int rows : {0, 1, 49, 50, 51, 100, 137}) {
            // A null QString marks the listing case. The test asks isNull() and not isEmpty(),
            // since an empty text is a valid search.
            QTest::addRow("%d rows, listing", rows) << rows << QString();
            QTest::addRow("%d rows, search", rows) << rows << QStringLiteral("jelentés");
        }
    }

    void countEqualsTheRowsThatCanBeFetched()
    {
        QFETCH(int, rows);
        QFETCH(QString, text);
        QTemporaryDir local;
        // local is declared before lexicon, so the connection is destroyed before the directory
        // and its file are removed.
        OpenLexicon lexicon(fixtures::writeLexicon(local, fixtures::plainEntries(rows)));
        if (text.isNull())
            lexicon.query.runListing();
        else
            lexicon.query.runSearch(text.toStdString());

        // The first rowset arrives on activation; the rest only when asked, 50 at a time.
        QCOMPARE(lexicon.query.fetchedCount(), std::min(rows, 50));
        // Checked before anything more is fetched: with 137 rows only 50 are held here, yet the
        // total must already be 137.
        QCOMPARE(lexicon.query.totalCount(), std::int64_t(rows));
        int asks = 0;
        while (lexicon.query.canFetchMore()) {
            const int got = lexicon.query.fetchMore();
            QVERIFY(got <= LexiconQuery::kRowsetSize);
            ++asks;
        }
        QCOMPARE(lexicon.query.fetchedCount(), rows);
        // The bound leaves room for one last ask that brings nothing. For 100 rows, one ask
        // completes the result and up to 3 are allowed.
        QVERIFY(asks <= rows / 50 + 1);
    }

    void newResultReplacesTheOld()
    {
        OpenLexicon lexicon(awkward);
        lexicon.query.runSearch("R&D");
        // Run without deactivate() in between, so starting a result must itself discard the rows
        // and the count of the previous one.
        lexicon.query.runListing();
        QCOMPARE(lexicon.query.totalCount(), std::int64_t(fixtures::awkwardEntries().size()));
        QCOMPARE(lexicon.query.row(0).key, std::int64_t(1));
    }

    void currentEntryFollowsTheCurrentRow()
    {
        OpenLexicon lexicon(awkward);
        lexicon.query.runListing();
        QCOMPARE(lexicon.query.currentEntry().term, std::string("abszolút hivatkozás"));
        // Rows count from 0, so this is the sixth entry of the listing.
        lexicon.query.setCurrentRow(5);
        QCOMPARE(lexicon.query.currentEntry().term, std::string("üres"));
        QCOMPARE(lexicon.query.currentEntry().meaning, std::string());
        lexicon.query.setCurrentRow(999); // past the fetched rows: ignored
        QCOMPARE(lexicon.query.currentRow(), 5);

        // The current row was 5 before this search. With no rows to point at, currentEntry() must
        // give a default entry and not the one left from the listing.
        lexicon.query.runSearch("nincs ilyen");
        QCOMPARE(lexicon.query.currentEntry(), store::LexiconEntry{});
        lexicon.query.deactivate();
        QVERIFY(!lexicon.query.isActive());
        QCOMPARE(lexicon.query.fetchedCount(), 0);
    }

    void statementTextIsOneStatement_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one statement") << "SELECT 1" << true;
        QTest::newRow("closing semicolon and space") << "SELECT 1;  \n" << true;
        QTest::newRow("trailing comments") << "SELECT 1; -- done\n/* really */" << true;
        QTest::newRow("second statement") << "SELECT 1; DROP TABLE tbl_Ferdolin" << false;
        // The tail is not valid SQL, yet it has to be refused like a real second statement. SQLite
        // compiles only the first statement and hands back the rest, so it would not complain by
        // itself.
        QTest::newRow("trailing junk") << "SELECT 1; kukac" << false;
    }

    void statementTextIsOneStatement()
    {
        QFETCH(QString, sql);
        QFETCH(bool, accepted);
        OpenLexicon lexicon(awkward);
        if (accepted) {
            store::Statement statement(lexicon.connection.db(), sql.toStdString());
            QVERIFY(statement.step());
        } else {
            // The statement is never stepped, so the exception has to come from its construction.
            QVERIFY_THROWS_EXCEPTION(store::StoreError,
                                     store::Statement(lexicon.connection.db(), sql.toStdString()));
        }
        // Whatever came after the first statement never ran.
        lexicon.query.runListing();
        QVERIFY(lexicon.query.totalCount() > 0);
    }

    void failuresCarryTheEnginesMessage()
    {
        QTemporaryDir local;
        // filePath() only composes a name. The inner block creates the database and closes its
        // handle before the lexicon opens the same file.
        const std::string path = local.filePath("other.db").toStdString();
        {
            store::Database db = store::Database::openReadWrite(path);
            db.exec("CREATE TABLE masik (x)");
        }
        // Opening succeeds because the file is a valid database; the absent table shows up only
        // when the listing runs.
        OpenLexicon lexicon(path);
        try {
            lexicon.query.runListing();
            QFAIL("the listing of a database without the table must fail");
        } catch (const store::StoreError &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("no such table: tbl_Ferdolin"));
        }
        QVERIFY(!lexicon.query.isActive());

        QFile junk(local.filePath("junk.db"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // SQLite does not read the file's header until it is first used, so open() has to touch
        // the content to notice that these bytes are no database.
        junk.write(QByteArray(8192, 'x'));
        junk.close();
        // A bare connection is used because OpenLexicon's constructor would throw, leaving no
        // object on which to check isOpen().
        LexiconConnection connection;
        connection.setDatabase(junk.fileName().toStdString());
        QVERIFY_THROWS_EXCEPTION(store::StoreError, connection.open());
        QVERIFY(!connection.isOpen());
    }
};

QTEST_GUILESS_MAIN(LexiconQueryTest)
#include "tst_lexicon_query.moc"
