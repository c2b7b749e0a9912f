// SPDX-License-Identifier: MPL-2.0
// Reading the lexicon's text source: escapes, NULL, and errors that name their line.
#include "lexicon_builder/lexicon_source.h"

#include <QtTest>

#include <sstream>

class LexiconSourceTest : public QObject {
    Q_OBJECT
private slots:
    void readsEntries()
    {
        // A real tab separates fields, while a backslash followed by t is an escape that becomes a
        // tab inside a field. The keys 1, 7, 9 and 10 show that gaps are accepted.
        std::istringstream in("1\tegy\tegy jelentése\n"
                              "7\ttab\\there\tback\\\\slash and \\n\n"
                              "9\tnull\t\\N\n"
                              "10\türes\t\n");
        const auto entries = lexicon_builder::readLexiconSource(in);
        QCOMPARE(entries.size(), size_t(4));
        QCOMPARE(entries[0].key, std::int64_t(1));
        QCOMPARE(entries[1].term, std::string("tab\there"));
        QCOMPARE(entries[1].meaning.value(), std::string("back\\slash and \n"));
        // \N gives a meaning without a value, whereas the empty last field of the next entry gives
        // an empty string; the two must stay distinct.
        QVERIFY(!entries[2].meaning.has_value());
        QCOMPARE(entries[3].meaning.value(), std::string());
    }

    void rejectsBadLines_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("message");
        QTest::newRow("two fields") << QByteArray("1\tx\n") << "line 1: expected three";
        QTest::newRow("four fields") << QByteArray("1\tx\ty\tz\n") << "line 1: expected three";
        QTest::newRow("key not a number") << QByteArray("a\tx\ty\n") << "line 1: the key";
        QTest::newRow("key zero") << QByteArray("0\tx\ty\n") << "line 1: the key";
        // Equal keys count as not ascending, and the error names the second line, where the order
        // breaks.
        QTest::newRow("keys not ascending") << QByteArray("2\tx\ty\n2\tz\tw\n") << "line 2: keys";
        QTest::newRow("unknown escape") << QByteArray("1\tx\\q\ty\n") << "line 1: unknown escape";
        // The backslash is the last character before the line end, so it has nothing to escape.
        QTest::newRow("trailing backslash") << QByteArray("1\tx\ty\\\n") << "line 1: a lone";
    }

    void rejectsBadLines()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, message);
        std::istringstream in(source.toStdString());
        try {
            lexicon_builder::readLexiconSource(in);
            QFAIL("a bad line must be rejected");
        } catch (const std::runtime_error &error) {
            // Only the start of the message is compared, so its ending may change, but the line
            // number and first words may not.
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(message), error.what());
        }
    }
};

QTEST_GUILESS_MAIN(LexiconSourceTest)
#include "tst_lexicon_source.moc"
