// SPDX-License-Identifier: MPL-2.0
// Searching from the search page, going back to the full listing, and what the page shows.
#include "tests/support/fetch_all.h"
#include "tests/support/find_child.h"
#include "tests/support/fixture_lexicon.h"
#include "tests/support/watched_program.h"
#include "ui/data_source.h"
#include "ui/search_page.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "ui/lexicon_page.h"

// Drives the search page inside a whole running program, by clicks, by keys and by calling its
// handlers, then reads the results where a user would meet them. Each test gets a new program over
// the same awkward entries from init, starting on the search page, and loses it in cleanup. A
// search or reset shows in several places that must agree: the count in Label12, the grid's rows,
// the current page and the search text held by the data source. When a statement fails, those the
// user sees on the page must stay as they were.
class SearchPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<fixtures::WatchedProgram> program;
    // The plain pointers below lead into the program's widgets. They are good from init until
    // cleanup resets the program, so nothing may keep them from one test to the next.
    ui::SearchPage *page = nullptr;
    // The controls the user works with, found by the names the design gives them.
    QLineEdit *Edit1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    QLabel *Label12 = nullptr;
    QTableView *grid = nullptr;

    // Fetches to the end before counting, so a model that loads its rows in parts can still be
    // compared with the full number of hits.
    int rowsTheGridCanReach() { return fixtures::fetchAllRows(*grid->model()); }

private slots:
    void init()
    {
        program = std::make_unique<fixtures::WatchedProgram>(fixtures::awkwardEntries());
        page = fixtures::child<ui::SearchPage>(program->form1, "TabSheet2");
        Edit1 = fixtures::child<QLineEdit>(page, "Edit1");
        BitBtn1 = fixtures::child<QPushButton>(page, "BitBtn1");
        BitBtn2 = fixtures::child<QPushButton>(page, "BitBtn2");
        Label12 = fixtures::child<QLabel>(page, "Label12");
        grid = program->grid();
        // Starting on the search page makes the later switch to the lexicon page something a test
        // can observe.
        program->form1->selectPage(ui::SearchPageIndex);
    }
    // QTest calls this after a failed test too, so a broken state does not leak into the next one.
    void cleanup() { program.reset(); }

    void controlsAreWhereDesigned()
    {
        struct Expected {
            const char *name;
            QRect geometry;
        };
        // Each rectangle is x, y, width and height, relative to the control's parent.
        const Expected controls[] = {
            {"Edit1", {48, 99, 569, 21}},    {"BitBtn1", {48, 144, 569, 25}},
            {"Panel1", {48, 192, 569, 3}},   {"Panel2", {48, 336, 569, 3}},
            {"BitBtn2", {48, 400, 569, 25}},
        };
        for (const Expected &control : controls)
            QCOMPARE(fixtures::child<QWidget>(page, control.name)->geometry(), control.geometry);
        const auto *Label10 = fixtures::child<QLabel>(page, "Label10");
        const auto *Label11 = fixtures::child<QLabel>(page, "Label11");
        // The labels are held to their position and not their size.
        QCOMPARE(Label10->pos(), QPoint(48, 80));
        QCOMPARE(Label11->pos(), QPoint(48, 256));
        QCOMPARE(Label12->pos(), QPoint(240, 256));
        QCOMPARE(Label10->text(), QStringLiteral("Keresendő kifejezés:"));
        QCOMPARE(Label11->text(), QStringLiteral("Keresés eredménye /találat/:"));
        QCOMPARE(BitBtn1->text(), QStringLiteral("Keresés indítása"));
        QCOMPARE(BitBtn2->text(), QStringLiteral("Korábbi keresés törlése /alaphelyzet/"));
        QCOMPARE(BitBtn1->statusTip(), QStringLiteral("Keresés indítása !"));
        QCOMPARE(BitBtn2->statusTip(), QStringLiteral("Keresés indítása !"));
        QVERIFY(Edit1->font().bold() && Label12->font().bold());
        QVERIFY(!BitBtn1->font().bold());
        QCOMPARE(Label10->buddy(), Edit1);
        QVERIFY(!Edit1->accessibleName().isEmpty());
        for (QPushButton *button : {BitBtn1, BitBtn2}) {
            // A default or auto-default button could be pressed by Return from elsewhere in the
            // window; here Return in the box must not search.
            QVERIFY(!button->isDefault() && !button->autoDefault());
            QVERIFY(!button->icon().isNull());
            // value(0) gives an invalid size when the icon has no picture for the disabled state,
            // so the comparison fails instead of reading past an empty list.
            QCOMPARE(button->icon().availableSizes(QIcon::Disabled).value(0), QSize(16, 16));
        }
        QCOMPARE(Edit1->nextInFocusChain(), BitBtn1);
    }

    // The rows cover text that is easily damaged on its way into a statement: quotes, wildcards,
    // accented capitals and a leading blank that must not be trimmed.
    void searchShowsTheHitsOnTheLexiconPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("word") << "szó";
        QTest::newRow("apostrophe") << "l'a";
        QTest::newRow("ampersand") << "R&D";
        QTest::newRow("percent") << "%";
        QTest::newRow("underscore") << "_";
        QTest::newRow("ASCII capitals") << "ABC";
        QTest::newRow("accented capitals") << "ÁRVÍZ";
        QTest::newRow("leading blank kept") << " kisbetűs";
        QTest::newRow("no hits") << "nincs ilyen szó";
    }

    void searchShowsTheHitsOnTheLexiconPage()
    {
        QFETCH(QString, text);
        Edit1->setText(text);
        QTest::mouseClick(BitBtn1, Qt::LeftButton);

        // The expected keys come from the database file by a separate route, so the page's own
        // query is not judged by itself.
        const auto expected = fixtures::literalSearchKeys(
            program->form1->connection().parameters().database, text.toStdString());
        QCOMPARE(Label12->text(), QString::number(expected.size()));
        QCOMPARE(rowsTheGridCanReach(), int(expected.size()));
        QCOMPARE(fixtures::child<QTabWidget>(program->form1, "PageControl1")->currentIndex(),
                 ui::LexiconPageIndex);
        QCOMPARE(Edit1->text(), text);
        QCOMPARE(program->source()->searchText(), text); // what the grid marks
        // With no hits there is no first row to be current, and calling front on an empty list is
        // undefined.
        if (!expected.empty()) {
            QCOMPARE(grid->currentIndex().row(), 0);
            QCOMPARE(program->form1->query().row(0).key, expected.front());
        }
        // The busy pointer must be gone once the handler is done, or it would stay over the whole
        // application.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void spaceOnTheFocusedButtonSearchesButReturnInTheBoxDoesNot()
    {
        Edit1->setText(QStringLiteral("R&D"));
        Edit1->setFocus();
        QTest::keyClick(Edit1, Qt::Key_Return);
        QTest::keyClick(Edit1, Qt::Key_Enter);
        // The count is still that of the full listing, which shows that neither key started a
        // search.
        QCOMPARE(Label12->text(), QString::number(fixtures::awkwardEntries().size()));
        QCOMPARE(fixtures::child<QTabWidget>(program->form1, "PageControl1")->currentIndex(),
                 ui::SearchPageIndex);

        QTest::keyClick(BitBtn1, Qt::Key_Space);
        QCOMPARE(Label12->text(), QStringLiteral("1"));
    }

    void aClickOnAButtonLeavesTheFocusWhereItWas()
    {
        // Either button takes the user to the lexicon page at once. Had the click given it the
        // focus on the way, a screen reader would be told of the focus on a control already
        // gone from the screen, with no place on it.
        program->form1->activateWindow();
        // A widget reports focus only while its window is active, so the checks below would mean
        // nothing without this wait.
        QVERIFY(QTest::qWaitForWindowActive(program->form1));
        auto *pages = fixtures::child<QTabWidget>(program->form1, "PageControl1");
        for (QPushButton *button : {BitBtn1, BitBtn2}) {
            // The click in the previous round left the lexicon page showing, so the search page
            // has to be brought back for each button.
            program->form1->selectPage(ui::SearchPageIndex);
            Edit1->setFocus();
            // Starts as true so that the check also fails if the pressed signal never arrives.
            bool focusedWhenPressed = true;
            // The focus is read at the press because the release completes the click and changes
            // the page, after which it would be too late to tell.
            const auto watch = connect(button, &QPushButton::pressed, this,
                                       [&] { focusedWhenPressed = button->hasFocus(); });
            QTest::mouseClick(button, Qt::LeftButton);
            // The lambda refers to a variable of this round of the loop, so the connection must
            // not outlive it.
            disconnect(watch);
            QVERIFY2(!focusedWhenPressed, qPrintable(button->objectName()));
            QCOMPARE(pages->currentIndex(), ui::LexiconPageIndex);
        }
        // The keyboard still reaches them.
        program->form1->selectPage(ui::SearchPageIndex);
        Edit1->setFocus();
        QTest::keyClick(Edit1, Qt::Key_Tab);
        QVERIFY(BitBtn1->hasFocus());
        QTest::keyClick(BitBtn1, Qt::Key_Tab);
        QVERIFY(BitBtn2->hasFocus());
    }

    void resetBringsBackTheListing()
    {
        Edit1->setText(QStringLiteral("R&D"));
        // Calls the handler directly; the mouse route to it is covered by the search test above.
        page->BitBtn1Click();
        program->form1->selectPage(ui::SearchPageIndex);
        grid->setCurrentIndex(grid->model()->index(0, 1));
        // Makes sure a search is really in force, so that the empty text after the reset proves
        // something.
        QCOMPARE(program->source()->searchText(), QStringLiteral("R&D"));

        QTest::mouseClick(BitBtn2, Qt::LeftButton);
        QCOMPARE(Edit1->text(), QString());
        QCOMPARE(program->source()->searchText(), QString());
        QCOMPARE(Label12->text(), QString::number(fixtures::awkwardEntries().size()));
        QCOMPARE(fixtures::child<QTabWidget>(program->form1, "PageControl1")->currentIndex(),
                 ui::LexiconPageIndex);
        QCOMPARE(grid->currentIndex().row(), 0);
        // The reset must return to the plain listing statement, not to a search for an empty text
        // that happens to give the same rows.
        QCOMPARE(program->form1->query().statementText(),
                 std::string("Select * from tbl_Ferdolin"));

        page->BitBtn1Click();
        program->source()->deactivate();
        QCOMPARE(program->source()->searchText(), QString());
    }

    void aFailingStatementIsReportedAndStopsTheHandler()
    {
        Edit1->setText(QStringLiteral("R&D"));
        // Closing the connection under a living page makes the failure come from the statement
        // itself, with the search text and the page still in order.
        program->form1->closeDatabase(); // every statement now fails
        page->BitBtn1Click();
        QCOMPARE(program->dialogs.errors.size(), 1);
        // The old count and the old page show that the handler stopped at the failure, before it
        // touched either.
        QCOMPARE(Label12->text(), QString::number(fixtures::awkwardEntries().size()));
        QCOMPARE(fixtures::child<QTabWidget>(program->form1, "PageControl1")->currentIndex(),
                 ui::SearchPageIndex);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(grid->model()->rowCount(), 0); // the failed result holds no rows

        page->BitBtn2Click();
        QCOMPARE(program->dialogs.errors.size(), 2);
        // The box keeps its text, so the reset handler may clear it only after its statement has
        // succeeded.
        QCOMPARE(Edit1->text(), QStringLiteral("R&D"));
        QVERIFY(!QGuiApplication::overrideCursor());
        // The box waits for the user under the normal pointer, not the busy one.
        QCOMPARE(program->dialogs.errorsUnderWaitPointer, 0);
    }
};

// The test creates real widgets and therefore needs a full QApplication.
QTEST_MAIN(SearchPageTest)
#include "tst_search_page.moc"
