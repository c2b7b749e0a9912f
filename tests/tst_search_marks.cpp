// SPDX-License-Identifier: MPL-2.0
// The spans a search marks, held against the store's LIKE, in bytes and in UTF-16 units.
// A table of awkward cases with the spans they must give, then a brute-force reference over
// generated texts (malformed UTF-8 included) and the shipped lexicon's texts.
#include "store/lexicon_connection.h"
#include "store/lexicon_query.h"
#include "store/like_match.h"
#include "store/like_spans.h"
#include "tests/support/like_texts.h"
#include "ui/marks/search_marks.h"

#include <QtTest>

#include <random>

// Each search and text goes through store::LikeSpans, and the resulting byte spans meet two judges
// built on store::likeMatches: checkSpans tests rules that hold for any result, and
// bruteForceSpans works out the exact answer by trial. The table in spans_data also holds the
// reference itself to hand-written spans, so the generated texts and the lexicon's terms can rely
// on it. Both judges use stripped, since a span must match the pattern without its outer percent
// signs. ui::SearchMarks is held to its own table, in UTF-16 units. The metatypes let spans and
// ranges travel as QTest columns.
Q_DECLARE_METATYPE(std::vector<store::ByteSpan>)
Q_DECLARE_METATYPE(QList<ui::MarkRange>)

namespace {

using Spans = std::vector<store::ByteSpan>;

// Asks the store's matcher whether the whole text fits the pattern. Both arguments are read as
// NUL-terminated bytes, so whatever follows a NUL in either has no say.
bool likes(const std::string &pattern, std::string_view text)
{
    // A string_view into the middle of a text has no terminator of its own. Without this copy the
    // matcher would read on past the end of the span being tried.
    const std::string terminated(text);
    return store::likeMatches(reinterpret_cast<const unsigned char *>(pattern.c_str()),
                              reinterpret_cast<const unsigned char *>(terminated.c_str()));
}

// Where the engine starts a character: at every byte but a continuation byte that a lead byte
// (0xc0 and up) before it has taken in. Up to the first NUL, and the end itself.
std::vector<size_t> characterStarts(std::string_view text)
{
    // With no NUL present, find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    std::vector<size_t> starts;
    bool inLead = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool continuation = (c & 0xc0) == 0x80;
        // A continuation byte starts a character when no lead byte is open. In a, 0x80, b the
        // starts are 0, 1, 2 and the end 3; in 0xc3, 0xa9, 0x80 the lead takes in both followers,
        // leaving 0 and the end 3.
        if (!continuation || !inLead)
            starts.push_back(i);
        // Continuation bytes leave the state alone, so one lead byte can take in a run of any
        // length. An ASCII byte closes the run.
        if (!continuation)
            inLead = c >= 0xc0;
    }
    // The end is listed too, so that a span can reach the last character. An empty text gives the
    // single entry 0 and therefore no pair to try.
    starts.push_back(text.size());
    return starts;
}

// Drops the percent signs at both ends and keeps those inside. Left on, they would match the empty
// string and let a span begin before the text that was really searched for.
std::string stripped(const std::string &searchText)
{
    const size_t first = searchText.find_first_not_of('%');
    if (first == std::string::npos)
        return {};
    // The last find cannot fail here, because first already points at a byte that is not a percent
    // sign. For %ab% first is 1 and last is 2, so two bytes are taken from 1: ab.
    return searchText.substr(first, searchText.find_last_not_of('%') + 1 - first);
}

// Leftmost first, then shortest, then on from its end: every pair of character starts tried
// with the store's LIKE.
Spans bruteForceSpans(const std::string &searchText, std::string_view text)
{
    Spans spans;
    const std::string pattern = stripped(searchText);
    // A search of nothing but percent signs has nothing to mark, and one holding a NUL is refused
    // whole rather than cut at the NUL by likes.
    if (pattern.empty() || searchText.find('\0') != std::string::npos)
        return spans;
    const std::vector<size_t> starts = characterStarts(text);
    size_t from = 0;
    // Starts are tried from the left, and those inside the last span are skipped, so spans never
    // overlap. For a%a in aaaaa this gives [0,2) and [2,4); the a left at 4 has no partner.
    for (size_t b = 0; b < starts.size(); ++b) {
        if (starts[b] < from)
            continue;
        // The end starts one character past the beginning, so a span is never empty, and grows by
        // a character at a time, so the first match is the shortest.
        for (size_t e = b + 1; e < starts.size(); ++e) {
            if (likes(pattern, text.substr(starts[b], starts[e] - starts[b]))) {
                spans.push_back({starts[b], starts[e]});
                from = starts[e];
                break;
            }
        }
    }
    return spans;
}

// Spans are compared as this text, so a failing QCOMPARE prints both lists in readable form.
QString shown(const Spans &spans)
{
    QStringList parts;
    for (const store::ByteSpan &span : spans)
        parts << QStringLiteral("[%1,%2)").arg(span.begin).arg(span.end);
    return parts.join(QLatin1Char(' '));
}

// Texts may be malformed UTF-8 or hold a NUL, which would not survive printing as they are; hex
// keeps each byte visible in a failure message.
QString hex(std::string_view bytes)
{
    return QString::fromLatin1(QByteArray(bytes.data(), qsizetype(bytes.size())).toHex(' '));
}

// Pieces that make LIKE interesting, as in the matcher's own test: wildcards, ASCII case,
// accented letters in both cases, a combining accent, and byte runs the engine reads in its own
// way (stray continuation bytes, overlong forms, surrogates, lone lead bytes, NUL).
// (Laid out by hand, a few pieces a line.)
// clang-format off
const std::vector<std::string> kPieces = {
    "%",        "_",        "a",        "A",        "b",        "e",        " ",
    "\xc3\xa9", "\xc3\x89", "\xcc\x81", "\xc5\x91", "\xf0\x9f\x98\x80",
    "\x80",     "\xbf",     "\xc3",     "\xe0\x83\xa9", "\xed\xa0\x80", "\xef\xbf\xbd",
    "\xfe",     std::string(1, '\0'),
};
// clang-format on

std::string randomText(std::mt19937 &random, int maxPieces, bool wildcards)
{
    return fixtures::randomLikeText(random, kPieces, maxPieces, wildcards);
}

} // namespace

class SearchMarksTest : public QObject {
    Q_OBJECT

    // The spans, and what must hold of them whatever they are: each is matched by the pattern
    // as a whole, and there are spans exactly when the search would find the text.
    static void checkSpans(const std::string &searchText, std::string_view text, const Spans &spans)
    {
        // Built before the checks because QVERIFY2 wants a char pointer, and the string behind it
        // must outlive them all.
        const std::string context = QStringLiteral("search %1, text %2, spans %3")
                                        .arg(hex(searchText), hex(text), shown(spans))
                                        .toStdString();
        const store::LikeSpans like(searchText);
        // These searches must leave before the comparison below: an empty one would become %%,
        // which matches every text, while its spans are rightly empty.
        if (like.marksNothing()) {
            QVERIFY2(spans.empty(), context.c_str());
            return;
        }
        const std::string pattern = stripped(searchText);
        // The search text is wrapped as it stands, not stripped, to ask whether the pattern occurs
        // anywhere in the text.
        std::string search = "%";
        search += searchText;
        search += '%';
        // Exactly one of the two may be true: no spans, or a text that the search finds.
        QVERIFY2(spans.empty() != likes(search, text), context.c_str());
        size_t after = 0;
        for (const store::ByteSpan &span : spans) {
            // Spans come in order, do not overlap, are not empty and stay inside the text. One may
            // begin right where the last ended, as in aa over aaaa.
            QVERIFY2(span.begin >= after && span.end > span.begin && span.end <= text.size(),
                     context.c_str());
            QVERIFY2(likes(pattern, text.substr(span.begin, span.end - span.begin)),
                     context.c_str());
            after = span.end;
        }
        QVERIFY2(!likes(search, text.substr(after)), context.c_str()); // nothing left unmarked
    }

private slots:
    void spans_data()
    {
        QTest::addColumn<QByteArray>("searchText");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Spans>("spans");
        // QByteArray made from a bare literal stops at the first NUL, so rows with a NUL inside
        // pass their length.
        const auto bytes = [](const char *text, size_t size) {
            return QByteArray(text, qsizetype(size));
        };
        // LIKE folds case for ASCII letters alone, so É and é stay different while A and a are the
        // same.
        QTest::newRow("É is not é")
            << QByteArray("\xc3\x89") << QByteArray("k\xc3\xa9p") << Spans{};
        QTest::newRow("A is a") << QByteArray("A") << QByteArray("xa") << Spans{{1, 2}};
        QTest::newRow("KéP is kép")
            << QByteArray("K\xc3\xa9P") << QByteArray("kép") << Spans{{0, 4}};
        // Characters are compared as they are stored, without normalization: a precomposed é does
        // not match an e followed by a combining accent.
        QTest::newRow("é not in decomposed é")
            << QByteArray("\xc3\xa9") << QByteArray("ke\xcc\x81p") << Spans{};
        QTest::newRow("e is decomposed é's base")
            << QByteArray("ke") << QByteArray("ke\xcc\x81p") << Spans{{0, 2}};
        // The text is k, e, a two-byte accent, p. The underscore takes the accent as a character
        // of its own, so the span runs from 1 to 5.
        QTest::newRow("_ takes the accent alone")
            << QByteArray("e_p") << QByteArray("ke\xcc\x81p") << Spans{{1, 5}};
        QTest::newRow("% in a word")
            << QByteArray("a%c") << QByteArray("abcabc") << Spans{{0, 3}, {3, 6}};
        QTest::newRow("% shortest end")
            << QByteArray("k%p") << QByteArray("kép kép") << Spans{{0, 4}, {5, 9}};
        // The literal is split because a hex escape takes in every hex digit after it, and the c
        // would be read as part of \xa9.
        QTest::newRow("_ in a word") << QByteArray("a_c")
                                     << QByteArray("abc a\xc3\xa9"
                                                   "c")
                                     << Spans{{0, 3}, {4, 8}};
        QTest::newRow("aa in aaaa")
            << QByteArray("aa") << QByteArray("aaaa") << Spans{{0, 2}, {2, 4}};
        QTest::newRow("aa in aaa") << QByteArray("aa") << QByteArray("aaa") << Spans{{0, 2}};
        QTest::newRow("a%a in aaaaa")
            << QByteArray("a%a") << QByteArray("aaaaa") << Spans{{0, 2}, {2, 4}};
        QTest::newRow("__ leaves the odd one")
            << QByteArray("__") << QByteArray("abc") << Spans{{0, 2}};
        QTest::newRow("later segment missing")
            << QByteArray("a%b%z") << QByteArray("ab ab ab") << Spans{};
        // The a is found at 1, the b at 2, and the first c after that at 4, so the span ends at 5.
        // The c at 0 comes too early to count.
        QTest::newRow("segments in order")
            << QByteArray("a%b%c") << QByteArray("cab cba c") << Spans{{1, 5}};
        // The underscore needs a character between a and b, so the b at 1 will not do and the
        // match runs on to the b at 5.
        QTest::newRow("%% inside") << QByteArray("a%%_b") << QByteArray("ab axb") << Spans{{0, 6}};
        QTest::newRow("empty") << QByteArray("") << QByteArray("abc") << Spans{};
        QTest::newRow("only %") << QByteArray("%%%") << QByteArray("abc") << Spans{};
        QTest::newRow("leading and trailing %")
            << QByteArray("%ab%") << QByteArray("xabyab") << Spans{{1, 3}, {4, 6}};
        QTest::newRow("% and _ around")
            << QByteArray("%_b_%") << QByteArray("abc") << Spans{{0, 3}};
        QTest::newRow("empty text") << QByteArray("_") << QByteArray("") << Spans{};
        QTest::newRow("NUL ends the text") << QByteArray("b") << bytes("ab\0b", 4) << Spans{{1, 2}};
        QTest::newRow("_ stops at the NUL") << QByteArray("a_") << bytes("a\0b", 3) << Spans{};
        QTest::newRow("NUL in the search") << bytes("a\0", 2) << QByteArray("a") << Spans{};
        // The bytes 0xc0 0x80 decode to zero, which the engine replaces with U+FFFD. They do not
        // end the text as a real NUL byte would.
        QTest::newRow("overlong NUL reads as U+FFFD")
            << QByteArray("\xef\xbf\xbd") << QByteArray("x\xc0\x80") << Spans{{1, 3}};
        // The three bytes carry 0, 3 and 0x29, and 3 * 64 + 41 is 233, the code of é. The span
        // covers the three bytes of the text, not the two of the search.
        QTest::newRow("overlong é reads as é")
            << QByteArray("\xc3\xa9") << QByteArray("x\xe0\x83\xa9") << Spans{{1, 4}};
        // The first é and the stray byte after it form one character of another value, so the
        // first mark is the é at 4.
        QTest::newRow("é taking a stray byte is not é")
            << QByteArray("\xc3\xa9") << QByteArray("\xc3\xa9\x80 \xc3\xa9") << Spans{{4, 6}};
        QTest::newRow("stray byte after ASCII is a character") << QByteArray("a_b")
                                                               << QByteArray("a\x80"
                                                                             "b")
                                                               << Spans{{0, 3}};
        QTest::newRow("continuation inside é is none")
            << QByteArray("\xa9") << QByteArray("\xc3\xa9 \xa9") << Spans{{3, 4}};
        QTest::newRow("lone lead byte at the end")
            << QByteArray("_") << QByteArray("a\xc3") << Spans{{0, 1}, {1, 2}};
        QTest::newRow("outside the BMP")
            << QByteArray("_k") << QByteArray("\xf0\x9f\x98\x80k") << Spans{{0, 5}};
    }

    void spans()
    {
        QFETCH(QByteArray, searchText);
        QFETCH(QByteArray, text);
        QFETCH(Spans, spans);
        const std::string search = searchText.toStdString();
        // The view takes the array's size, so the bytes after a NUL do reach find and it has to
        // stop by itself.
        const std::string_view view(text.constData(), size_t(text.size()));
        const Spans found = store::LikeSpans(search).find(view);
        QCOMPARE(shown(found), shown(spans));
        checkSpans(search, view, found);
        // Holding the reference to the same table is what lets the generated test lean on it.
        QCOMPARE(shown(bruteForceSpans(search, view)), shown(spans)); // the reference agrees
    }

    void marksNothing_data()
    {
        QTest::addColumn<QByteArray>("searchText");
        QTest::addColumn<bool>("nothing");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("%") << QByteArray("%") << true;
        QTest::newRow("%%%") << QByteArray("%%%") << true;
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << true;
        QTest::newRow("_") << QByteArray("_") << false;
        QTest::newRow("space") << QByteArray(" ") << false;
        QTest::newRow("%a%") << QByteArray("%a%") << false;
    }

    // The byte matcher and the UTF-16 class above it must agree on which searches mark nothing.
    void marksNothing()
    {
        QFETCH(QByteArray, searchText);
        QFETCH(bool, nothing);
        QCOMPARE(
            store::LikeSpans(std::string_view(searchText.constData(), size_t(searchText.size())))
                .marksNothing(),
            nothing);
        QCOMPARE(ui::SearchMarks(QString::fromUtf8(searchText)).isEmpty(), nothing);
    }

    // A range is a start and a length in UTF-16 units, unlike the begin and end of a byte span.
    // INT_MAX in the last column stands for no limit.
    void utf16Ranges_data()
    {
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<ui::MarkRange>>("ranges");
        QTest::addColumn<int>("startBefore");
        const QString face = QString::fromUtf8("\xf0\x9f\x98\x80"); // two UTF-16 units
        // The first face fills units 0 and 1, so kép starts at 2; it ends at 5, the second face
        // ends at 7, and the next kép starts there. In bytes the same starts would be 4 and 12.
        QTest::newRow("after characters outside the BMP")
            << QStringLiteral("kép") << face + QStringLiteral("kép") + face + QStringLiteral("kép")
            << QList<ui::MarkRange>{{2, 3}, {7, 3}} << INT_MAX;
        QTest::newRow("_ takes a whole pair") << QStringLiteral("_") << face + QStringLiteral("a")
                                              << QList<ui::MarkRange>{{0, 2}, {2, 1}} << INT_MAX;
        QTest::newRow("a pair inside the match")
            << QStringLiteral("a_b") << QStringLiteral("xa") + face + QStringLiteral("b")
            << QList<ui::MarkRange>{{1, 4}} << INT_MAX;
        QTest::newRow("accents are one unit each")
            << QStringLiteral("ő") << QStringLiteral("őrző") << QList<ui::MarkRange>{{0, 1}, {3, 1}}
            << INT_MAX;
        QTest::newRow("combining accent") << QStringLiteral("e_") << QStringLiteral("ke\u0301p")
                                          << QList<ui::MarkRange>{{1, 2}} << INT_MAX;
        QTest::newRow("after a lone surrogate")
            << QStringLiteral("a") << QString(QChar(0xd800)) + QStringLiteral("a")
            << QList<ui::MarkRange>{{1, 1}} << INT_MAX;
        QTest::newRow("NUL ends the text")
            << QStringLiteral("a") << QStringLiteral("a") + QChar(0) + QStringLiteral("a")
            << QList<ui::MarkRange>{{0, 1}} << INT_MAX;
        QTest::newRow("empty search")
            << QString() << QStringLiteral("abc") << QList<ui::MarkRange>{} << INT_MAX;
        // The matches start at 0, 4 and 8. With a limit of 5 the first two stay, since a start
        // must be below the limit.
        QTest::newRow("only those starting before the limit")
            << QStringLiteral("kép") << QStringLiteral("kép kép kép")
            << QList<ui::MarkRange>{{0, 3}, {4, 3}} << 5;
        // The limit applies to the start alone: the match at 0 keeps its full length of 5, and the
        // one at 6 is dropped.
        QTest::newRow("the last one runs past the limit")
            << QStringLiteral("a%z") << QStringLiteral("abbbz az") << QList<ui::MarkRange>{{0, 5}}
            << 2;
        QTest::newRow("a limit inside a pair")
            << QStringLiteral("_") << face + face << QList<ui::MarkRange>{{0, 2}} << 1;
        QTest::newRow("a limit of nothing")
            << QStringLiteral("a") << QStringLiteral("a") << QList<ui::MarkRange>{} << 0;
    }

    void utf16Ranges()
    {
        QFETCH(QString, searchText);
        QFETCH(QString, text);
        QFETCH(QList<ui::MarkRange>, ranges);
        QFETCH(int, startBefore);
        const QList<ui::MarkRange> found = ui::SearchMarks(searchText).in(text, startBefore);
        // The sizes are compared first because a mismatch returns here, which keeps the loop from
        // indexing past the end of ranges.
        QCOMPARE(found.size(), ranges.size());
        for (qsizetype i = 0; i < found.size(); ++i) {
            QCOMPARE(found[i].start, ranges[i].start);
            QCOMPARE(found[i].length, ranges[i].length);
        }
    }

    void generatedAgainstTheReference()
    {
        // The seed is fixed so that a failing case comes up again on the next run.
        std::mt19937 random(20270102);
        for (int i = 0; i < 20000; ++i) {
            // Short searches and texts keep the reference affordable, as it tries every pair of
            // starts and copies the text for each.
            const std::string search = randomText(random, 4, true);
            const std::string text = randomText(random, 10, false);
            const Spans found = store::LikeSpans(search).find(text);
            checkSpans(search, text, found);
            // A failed QVERIFY2 returns from checkSpans alone, so the loop has to look for the
            // failure and stop by itself.
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(shown(found), shown(bruteForceSpans(search, text)));
        }
    }

    void theShippedLexicon()
    {
        store::LexiconConnection connection;
        QTemporaryDir dir;
        QVERIFY(
            fixtures::openBuiltLexicon(connection, dir, QStringLiteral(FERDOLIN_BUILT_LEXICON)));
        store::LexiconQuery query(connection);
        query.runListing();
        // fetchThrough takes the index of the last row wanted, hence the count less one. The next
        // line makes sure the loops below see every row.
        query.fetchThrough(int(query.totalCount()) - 1);
        QCOMPARE(query.fetchedCount(), int(query.totalCount()));
        for (const char *search :
             {"a", "kép", "É", "e%e", "a_b", "_é_", "%t%s%", "ő", "  ", "SZ", "l'", "__"}) {
            // One matcher serves all the rows, so find must carry nothing over from one text to
            // the next.
            const store::LikeSpans like(search);
            for (int row = 0; row < query.fetchedCount(); ++row) {
                const store::LexiconEntry &entry = query.row(row);
                for (const std::string *text : {&entry.term, &entry.meaning}) {
                    checkSpans(search, *text, like.find(*text));
                    if (QTest::currentTestFailed())
                        return;
                }
                // The terms are short enough for the brute-force reference.
                QCOMPARE(shown(like.find(entry.term)), shown(bruteForceSpans(search, entry.term)));
            }
        }
        // Locals are destroyed in reverse order, so dir would go before connection does. Closing
        // here releases the database before its temporary directory is removed.
        connection.close();
    }
};

// Nothing here needs a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(SearchMarksTest)
#include "tst_search_marks.moc"
