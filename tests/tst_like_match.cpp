// SPDX-License-Identifier: MPL-2.0
// Our LIKE against the engine's own, side by side.
// First a table of patterns over the shipped lexicon, then generated texts and patterns,
// malformed UTF-8 included.
#include "store/lexicon_connection.h"
#include "store/lexicon_query.h"
#include "store/like_match.h"
#include "tests/oracle/stock_like.h"
#include "tests/support/fixture_lexicon.h"
#include "tests/support/like_texts.h"

#include <QtTest>

#include <random>

namespace {

// Pieces that make LIKE interesting: wildcards, ASCII case, accented letters in both cases,
// and byte runs the engine reads in its own way (stray continuation bytes, overlong forms,
// surrogates, U+FFFE, past U+10FFFF, lone lead bytes, NUL).
// (Laid out by hand, a few pieces a line.)
// clang-format off
const std::vector<std::string> kPieces = {
    "%",        "_",        "a",        "A",        "b",        "z",        " ",
    "\xc3\xa9", "\xc3\x89", "\xc3\xbc", "\xc5\x91", "\xe2\x84\x96", "\xf0\x9f\x98\x80",
    "\x80",     "\xbf",     "\xc3",     "\xe0\x83\xa9", "\xc0\x80", "\xed\xa0\x80",
    "\xef\xbf\xbe", "\xef\xbf\xbd", "\xf4\x90\x80\x80", "\xfe", "\xff", std::string(1, '\0'),
    "'",        "\\",       "[",
};
// clang-format on

std::string randomText(std::mt19937 &random, int maxPieces, bool wildcards)
{
    // Patterns and texts are drawn from the same pieces, so that matches are not too rare. A piece
    // is one to four bytes long, so the limit on pieces is no limit on bytes.
    return fixtures::randomLikeText(random, kPieces, maxPieces, wildcards);
}

} // namespace

// The matcher is checked in two ways. The generated, edge and null cases hand one pattern and one
// text to both evaluators and compare the answers, with the engine's answer as the expected one.
// The lexicon cases run a whole search through the store classes and compare its keys with those a
// second reading of the same database finds.
class LikeMatchTest : public QObject {
    Q_OBJECT
    fixtures::LikeEvaluator stock{false};
    // The flag tells the two evaluators apart: false asks the engine's LIKE, true asks ours. Both
    // live as long as the test object and serve all the cases that use expectSame.
    fixtures::LikeEvaluator ours{true};

    // A nullopt stands for SQL NULL. Answers are compared as strings, so an error text is compared
    // just as a match is. The bytes are reported in hex because they may be malformed UTF-8 or
    // hold a NUL; a null shows as the letters NULL, 4e 55 4c 4c. QFAIL returns from this helper
    // alone, so a loop around it has to ask whether the test has failed.
    void expectSame(const std::optional<std::string> &pattern,
                    const std::optional<std::string> &text)
    {
        const std::string want = stock.evaluate(pattern, text);
        const std::string got = ours.evaluate(pattern, text);
        if (want != got)
            QFAIL(
                qPrintable(QStringLiteral("pattern %1, text %2: engine %3, ours %4")
                               .arg(QByteArray::fromStdString(pattern.value_or("NULL")).toHex(' '),
                                    QByteArray::fromStdString(text.value_or("NULL")).toHex(' '),
                                    QString::fromStdString(want), QString::fromStdString(got))));
    }

private slots:
    void patternsOverTheShippedLexicon_data()
    {
        // The same word appears in several cases because the engine's LIKE folds ASCII letters and
        // no others: "cella" and "CELLA" must find the same entries, while the forms of "függvény"
        // need not. Each text is also the name of its row.
        QTest::addColumn<QString>("text");
        for (const char *text : {"",
                                 "a",
                                 "függvény",
                                 "FÜGGVÉNY",
                                 "Függvény",
                                 "cella",
                                 "CELLA",
                                 "é",
                                 "É",
                                 "_",
                                 "__",
                                 "%",
                                 "a%b",
                                 "a_b",
                                 "%_%",
                                 "ő",
                                 "tábla ",
                                 " – ",
                                 "'",
                                 "l'",
                                 "SZUM",
                                 "x_y",
                                 "nincs ilyen szó sehol",
                                 "e%e%e%e%e",
                                 "_é_",
                                 "\xe2\x80\x93",
                                 "½"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }

    void patternsOverTheShippedLexicon()
    {
        QFETCH(QString, text);
        const std::string utf8 = text.toStdString();
        store::LexiconConnection connection;
        QTemporaryDir dir;
        QVERIFY(
            fixtures::openBuiltLexicon(connection, dir, QStringLiteral(FERDOLIN_BUILT_LEXICON)));
        store::LexiconQuery query(connection);
        query.runSearch(utf8);
        const std::vector<std::int64_t> keys = fixtures::allKeys(query);
        // The keys are fetched while the connection is open. It is closed before the second
        // reading opens the same database by its path.
        connection.close();

        const auto expected = fixtures::literalSearchKeys(connection.parameters().database, utf8);
        QCOMPARE(query.totalCount(), std::int64_t(expected.size()));
        // Vectors compare element by element, so the order of the keys has to agree as well as the
        // set.
        QCOMPARE(keys, expected);
    }

    void generatedTextsAndPatterns()
    {
        // The seed is fixed so that a failing pair comes back when the same build runs again.
        std::mt19937 random(20261215);
        for (int i = 0; i < 60000; ++i) {
            expectSame(randomText(random, 6, true), randomText(random, 10, false));
            // The common shape, which takes the substring search when it can.
            // (Built by appending: GCC 12 warns falsely about "%" + text + "%" here.)
            std::string pattern = "%";
            // No wildcards are asked for inside, so the two percent signs around the piece run are
            // the ones that count.
            pattern += randomText(random, 3, false);
            pattern += '%';
            expectSame(pattern, randomText(random, 12, false));
            // Stops at the first difference; otherwise up to 120,000 comparisons could each report
            // their own.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // No expected results are listed, since the engine supplies them. The row names say what each
    // case is about.
    void edges_data()
    {
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty both") << QByteArray("") << QByteArray("");
        QTest::newRow("%% on empty") << QByteArray("%%") << QByteArray("");
        QTest::newRow("_ on empty") << QByteArray("_") << QByteArray("");
        // The percent sign can stand for nothing, but the underscore needs one character, which an
        // empty text does not have.
        QTest::newRow("%_ needs one") << QByteArray("%_") << QByteArray("");
        QTest::newRow("literal longer than text") << QByteArray("%abcd%") << QByteArray("abc");
        QTest::newRow("match at the very end") << QByteArray("%cd%") << QByteArray("abcd");
        // The length is given because a QByteArray made from the bare literal would stop at the
        // NUL. With the text ending there, the b behind it is out of reach.
        QTest::newRow("NUL ends the text") << QByteArray("%b%") << QByteArray("a\0b", 3);
        // Cut at the NUL, the pattern is "%a", which the text "xa" satisfies.
        QTest::newRow("NUL ends the pattern") << QByteArray("%a\0zzz%", 7) << QByteArray("xa");
        // Both forms decode to U+00E9: c3 a9 gives 3 * 64 + 0x29 = 0xE9, and e0 83 a9 gives the
        // same with a needless leading zero group.
        QTest::newRow("overlong é") << QByteArray("%\xc3\xa9%") << QByteArray("x\xe0\x83\xa9");
        QTest::newRow("é then stray byte")
            << QByteArray("%\xc3\xa9%") << QByteArray("\xc3\xa9\x80");
        QTest::newRow("surrogate is U+FFFD")
            << QByteArray("%\xef\xbf\xbd%") << QByteArray("\xed\xa0\x80");
        // The last bytes, 89 and a9, differ by 0x20, just as the two cases of an ASCII letter do.
        // Folding that looked at bytes alone would wrongly match them.
        QTest::newRow("accented case") << QByteArray("%\xc3\x89%") << QByteArray("\xc3\xa9");
        // 1000 bytes are 125 whole runs of 8, so the word starts right on a run's boundary, and in
        // the other case.
        QTest::newRow("long 8-byte runs")
            << QByteArray("%needle%") << QByteArray(QByteArray(1000, 'x') + "NEEDLE");
    }

    void edges()
    {
        QFETCH(QByteArray, pattern);
        QFETCH(QByteArray, text);
        expectSame(pattern.toStdString(), text.toStdString());
    }

    void nullsAndOverlongPatterns()
    {
        expectSame(std::nullopt, std::string("a"));
        expectSame(std::string("a"), std::nullopt);
        // 50,000 bytes is the longest pattern the engine takes by default; one byte more brings
        // the error.
        expectSame(std::string(50000, '%'), std::string("a"));
        expectSame(std::string(50001, '%'), std::string("a"));
        // Pins the error text itself, because the comparisons above would also pass if both sides
        // gave some other answer.
        QCOMPARE(ours.evaluate(std::string(50001, 'a'), std::string("a")),
                 std::string("error: LIKE or GLOB pattern too complex"));
    }
};

// Needs no widgets, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(LikeMatchTest)
#include "tst_like_match.moc"
