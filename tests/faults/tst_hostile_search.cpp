// SPDX-License-Identifier: MPL-2.0
// Search texts that try to break out of the statement or choke the text conversions.
// Some aim at the engine itself rather than the text conversions. Each is typed into the search box
// and searched for: the program answers exactly as the quoted-literal statement does on the same
// lexicon (the same entries, or, where that statement fails, one error box), keeps running, and
// writes nothing.
#include "store/store_error.h"
#include "tests/support/fetch_all.h"
#include "tests/support/find_child.h"
#include "tests/support/running_program.h"
#include "ui/lexicon_page.h"
#include "ui/search_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using fixtures::RunningProgram;

namespace {

QString withNul(const char *before, const char *after)
{
    return QString::fromUtf8(before) + QChar(0) + QString::fromUtf8(after);
}

} // namespace

class HostileSearchTest : public QObject {
    Q_OBJECT
    QByteArray lexicon;
    // The same bytes in a file of their own: the running program's copy is its to lock.
    QTemporaryDir referenceDir;
    std::string reference;
    std::unique_ptr<RunningProgram> program;
    ui::SearchPage *page = nullptr;
    QLineEdit *Edit1 = nullptr; // the search box
    QLabel *Label12 = nullptr;  // the hit count

    std::vector<std::int64_t> keysTheGridCanReach()
    {
        const int rows = fixtures::fetchAllRows(
            *fixtures::child<QTableView>(program->form1, "DBGrid1")->model());
        std::vector<std::int64_t> keys;
        keys.reserve(rows);
        for (int row = 0; row < rows; ++row)
            keys.push_back(program->form1->query().row(row).key);
        return keys;
    }

private slots:
    void initTestCase()
    {
        lexicon = RunningProgram::lexiconBytes(fixtures::awkwardEntries());
        const QString path = referenceDir.filePath(QStringLiteral("reference.db"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(lexicon) == lexicon.size());
        file.close();
        reference = path.toStdString();
    }

    void init()
    {
        program = std::make_unique<RunningProgram>(lexicon);
        program->start();
        page = fixtures::child<ui::SearchPage>(program->form1, "TabSheet2");
        Edit1 = fixtures::child<QLineEdit>(page, "Edit1");
        Label12 = fixtures::child<QLabel>(page, "Label12");
        program->form1->selectPage(ui::SearchPageIndex);
    }
    void cleanup() { program.reset(); }

    void hostileTextIsOnlySearchedFor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("apostrophe") << "'";
        QTest::newRow("double quote") << "\"";
        QTest::newRow("doubled apostrophes") << "''";
        QTest::newRow("apostrophe inside a word") << "l'amour";
        QTest::newRow("backslash") << "\\";
        QTest::newRow("backslash before apostrophe") << "\\'";
        QTest::newRow("percent alone") << "%";
        QTest::newRow("underscore alone") << "_";
        QTest::newRow("wildcards only") << "%_%_";
        QTest::newRow("line comment") << "--";
        QTest::newRow("block comment") << "/* */";
        QTest::newRow("unclosed block comment") << "/*";
        QTest::newRow("statement after a quote") << "'; DROP TABLE tbl_Ferdolin; --";
        QTest::newRow("always-true condition") << "' OR '1'='1";
        QTest::newRow("parameter marks") << "?1 ?2 :x @y $z";
        QTest::newRow("NUL alone") << QString(QChar(0));
        QTest::newRow("NUL inside") << withNul("a", "b");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD800));
        QTest::newRow("lone low surrogate after a letter") << QStringLiteral("a") + QChar(0xDC00);
        QTest::newRow("right-to-left override") << QStringLiteral("\u202Eabc");
        QTest::newRow("zero-width space inside a word") << QStringLiteral("si\u200Bma");
        QTest::newRow("right-to-left mark") << QStringLiteral("\u200F");
        QTest::newRow("emoji") << QStringLiteral("😀");
        QTest::newRow("combining acute") << QStringLiteral("e\u0301");
        QTest::newRow("combining grave, stored precomposed") << QStringLiteral("cre\u0300me");
        QTest::newRow("longest text, one-byte letters") << QString(32767, QLatin1Char('a'));
        QTest::newRow("longest text, two-byte letters") << QString(32767, QChar(0xE1)); // á
        QTest::newRow("longest text of wildcards") << QString(32767, QLatin1Char('%'));
        QTest::newRow("wildcard between every letter") << QStringLiteral("%a").repeated(16383);
    }

    void hostileTextIsOnlySearchedFor()
    {
        QFETCH(QString, text);
        Edit1->setText(text);
        const QString typed = Edit1->text();
        QCOMPARE(typed.size(), text.size()); // none of them is past what the box holds
        const std::string utf8 = typed.toStdString();

        std::optional<std::vector<std::int64_t>> expected;
        QString referenceError;
        if (utf8.find('\0') != std::string::npos) {
            // The one place the quoted statement is no guide: it stops at the NUL, inside its
            // literal, and cannot be prepared. A NUL is in no text LIKE reads, so nothing is found.
            expected.emplace();
        } else {
            try {
                expected = fixtures::literalSearchKeys(reference, utf8);
            } catch (const store::StoreError &error) {
                referenceError = QString::fromUtf8(error.what());
            }
        }
        const QString countBefore = Label12->text();

        page->BitBtn1Click();
        const QStringList errors = program->dialogs.errors;
        const QString count = Label12->text();
        const std::vector<std::int64_t> keys = keysTheGridCanReach();

        // Whatever the text, the program is still up, and the lexicon is as it was.
        QCOMPARE(program->lifecycle->state(), app::Lifecycle::State::Running);
        QCOMPARE(fixtures::fileBytes(program->workingCopyPath()), lexicon);
        QCOMPARE(program->dialogs.plainMessages, QStringList());
        const QString plain = QStringLiteral("abc");
        Edit1->setText(plain);
        page->BitBtn1Click();
        QCOMPARE(
            Label12->text(),
            QString::number(fixtures::literalSearchKeys(reference, plain.toStdString()).size()));
        QCOMPARE(program->dialogs.errors, errors);

        if (expected) {
            QCOMPARE(errors, QStringList());
            QCOMPARE(count, QString::number(expected->size()));
            QCOMPARE(keys, *expected);
        } else {
            QVERIFY2(errors.size() == 1,
                     qPrintable(QStringLiteral("the quoted statement failed: ") + referenceError));
            QCOMPARE(errors.first(), referenceError);
            QCOMPARE(count, countBefore);
        }
    }
};

QTEST_MAIN(HostileSearchTest)
#include "tst_hostile_search.moc"
