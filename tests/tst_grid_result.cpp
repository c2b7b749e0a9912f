// SPDX-License-Identifier: MPL-2.0
// The grid holds the whole result from the moment the result is active.
// The scroll bar, the keys and a screen reader reach every row, while the rows' texts are read 50
// at a time, as far as a view asks for them.
#include "store/lexicon_query.h"
#include "tests/support/engine_steps.h"
#include "tests/support/entry_window_reader.h"
#include "tests/support/find_child.h"
#include "tests/support/fixture_lexicon.h"
#include "tests/support/watched_program.h"
#include "ui/data_source.h"
#include "ui/lexicon_page.h"
#include "ui/search_page.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

using fixtures::WatchedProgram;

namespace {

constexpr int kEntries = 1000; // twenty rowsets

// Turns an entry's key back into its term. Keys 2n+1 and 2n+2 both give n, so key 1 gives
// "kifejezés 0" and key 1555 gives "kifejezés 777".
std::string termOf(std::int64_t key) { return "kifejezés " + std::to_string((key - 1) / 2); }

} // namespace

// Drives a whole program through its widgets and holds it against a second database with the same
// entries. That database is written once, while the program is built afresh before each test and
// each data row, so no test inherits another's result, scroll position or count of rows read.
class GridResultTest : public QObject {
    Q_OBJECT
    QTemporaryDir referenceDir;
    std::string reference; // the same lexicon, for the engine to answer on its own
    std::unique_ptr<WatchedProgram> program;
    // Borrowed from program and valid only as long as that program lives; code that replaces
    // program must set this again.
    QTableView *grid = nullptr;

    const store::LexiconQuery &query() const { return program->form1->query(); }
    QString countShown() const
    {
        return fixtures::child<QLabel>(program->form1, "Label12")->text();
    }
    // Fills the box and calls the button's handler directly, so the new result is in place when
    // this returns and no event loop has to run.
    void search(const QString &text)
    {
        auto *page = fixtures::child<ui::SearchPage>(program->form1, "TabSheet2");
        fixtures::child<QLineEdit>(page, "Edit1")->setText(text);
        page->BitBtn1Click();
    }
    void reset() { fixtures::child<ui::SearchPage>(program->form1, "TabSheet2")->BitBtn2Click(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(grid, key, modifiers);
    }
    // A part of the grid is within what the page shows: the page clips the grid's foot.
    void expectInSight(QWidget *part, const QRect &rect)
    {
        QWidget *page = grid->parentWidget();
        // rect comes in part's own coordinates and is moved into the page's, so a cell in the
        // viewport and the scroll bar can be judged by the same rule.
        const QRect onPage(part->mapTo(page, rect.topLeft()), rect.size());
        // QRect::bottom() is the last pixel row inside the rectangle, so in a page 500 high a
        // bottom of 499 passes and 500 does not. A failure returns from this helper only; the
        // calling test runs on, though it counts as failed.
        QVERIFY2(onPage.top() >= 0 && onPage.bottom() < page->height(),
                 qPrintable(QStringLiteral("%1..%2 of %3")
                                .arg(onPage.top())
                                .arg(onPage.bottom())
                                .arg(page->height())));
    }
    // The rows whose every text the view was given are the result's, in its order.
    void expectReadRowsMatchTheEngine(const std::string &text)
    {
        // An empty text stands for the listing and gives the key of every entry.
        const auto keys = fixtures::literalSearchKeys(reference, text);
        // Keeps the index into keys within bounds in the loop below.
        QVERIFY(query().fetchedCount() <= int(keys.size()));
        for (int row = 0; row < query().fetchedCount(); ++row)
            QCOMPARE(query().row(row).key, keys[size_t(row)]);
    }

private slots:
    void initTestCase()
    {
        reference = fixtures::writeLexicon(referenceDir, fixtures::plainEntries(kEntries));
    }

    void init()
    {
        program = std::make_unique<WatchedProgram>(fixtures::plainEntries(kEntries));
        program->form1->activateWindow();
        // Keyboard focus needs an active window, so this comes before setFocus().
        QVERIFY(QTest::qWaitForWindowActive(program->form1));
        grid = program->grid();
        grid->setFocus();
    }
    void cleanup() { program.reset(); }

    void rowCountIsTheWholeResult_data()
    {
        QTest::addColumn<QString>("searched"); // a null text: no search, the listing
        QTest::addColumn<bool>("thenReset");
        QTest::newRow("start-up") << QString() << false;
        // Terms whose number starts with 1: 1, 10 to 19 and 100 to 199, so 111 hits in three
        // rowsets.
        QTest::newRow("search, many rowsets") << QStringLiteral("kifejezés 1") << false;
        // 99, 199 and so on to 999, and 990 to 998: 19 hits, fewer than a rowset holds.
        QTest::newRow("search, one rowset") << QStringLiteral("99") << false;
        QTest::newRow("empty search") << QStringLiteral("") << false;
        QTest::newRow("no hits") << QStringLiteral("nincs ilyen") << false;
        QTest::newRow("reset after a search") << QStringLiteral("kifejezés 1") << true;
    }

    void rowCountIsTheWholeResult()
    {
        QFETCH(QString, searched);
        QFETCH(bool, thenReset);
        // QString() is null but QStringLiteral("") is merely empty, so the empty-search row does
        // run a search and the start-up row does not.
        if (!searched.isNull())
            search(searched);
        if (thenReset)
            reset();
        // || binds tighter than ?:, so either condition makes the whole listing the expected
        // result.
        const std::string text = searched.isNull() || thenReset ? "" : searched.toStdString();
        const int hits = int(fixtures::literalSearchKeys(reference, text).size());
        QCOMPARE(grid->model()->rowCount(), hits);
        QCOMPARE(countShown(), QString::number(hits));
        // Only what the first screen needs has been read.
        QCOMPARE(query().fetchedCount(), std::min(hits, store::LexiconQuery::kRowsetSize));
        expectReadRowsMatchTheEngine(text);
    }

    void farRowsAreReadWhenAskedFor()
    {
        // Row 777 lies in the sixteenth rowset, rows 750 to 799, and the fifteen before it are
        // read on the way, which gives the 800 below.
        const QModelIndex far = grid->model()->index(777, ui::DataSource::MeaningColumn);
        QCOMPARE(far.data().toString(), QStringLiteral("jelentés 777"));
        QCOMPARE(far.siblingAtColumn(0).data().toString(), QStringLiteral("kifejezés 777"));
        QCOMPARE(query().fetchedCount(), 800); // whole rowsets, up to the row asked for
        expectReadRowsMatchTheEngine("");

        search(QStringLiteral("kifejezés 1"));
        // Row 110 of 111, in the third rowset, while the search itself has read only the first.
        const int last = grid->model()->rowCount() - 1;
        const auto keys = fixtures::literalSearchKeys(reference, "kifejezés 1");
        QCOMPARE(grid->model()->index(last, 0).data().toString(),
                 QString::fromStdString(termOf(keys.back())));
        expectReadRowsMatchTheEngine("kifejezés 1");
    }

    void keysMoveThroughTheWholeResult_data()
    {
        QTest::addColumn<QPoint>("from"); // column, row
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to"); // the row after the key, -1 for the last; the column stays
        // A plain int, since a value streamed into a data row must have the type its column was
        // declared with.
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+End: the last entry") << QPoint(0, 0) << int(Qt::Key_End) << ctrl << -1;
        QTest::newRow("Ctrl+End in the meaning column")
            << QPoint(1, 3) << int(Qt::Key_End) << ctrl << -1;
        QTest::newRow("Ctrl+Home: the first entry")
            << QPoint(0, 900) << int(Qt::Key_Home) << ctrl << 0;
        // Row 49 is the last of the first rowset, so this one step needs the second.
        QTest::newRow("Down past the rows read") << QPoint(0, 49) << int(Qt::Key_Down) << 0 << 50;
    }

    void keysMoveThroughTheWholeResult()
    {
        QFETCH(QPoint, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        // The data rows are set up before the program exists, so -1 is turned into the last row
        // here.
        if (to < 0)
            to = grid->model()->rowCount() - 1;
        grid->setCurrentIndex(grid->model()->index(from.y(), from.x()));
        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(grid->currentIndex(), grid->model()->index(to, from.x()));
        // The view's current index and the data source's current row are separate values; both
        // must have moved, and the query's current entry with them.
        QCOMPARE(program->source()->currentRow(), to);
        QCOMPARE(query().currentEntry().term, "kifejezés " + std::to_string(to));
        expectInSight(grid->viewport(), grid->visualRect(grid->currentIndex()));
        // Return opens a modal window, so the press is handed over as a callable for the reader to
        // make; a bare press here would wait for the window to be closed.
        const fixtures::ShownEntry entry =
            fixtures::readEntryWindowAfter(*program, [this] { press(Qt::Key_Return); });
        QCOMPARE(entry.heading, QStringLiteral("kifejezés %1").arg(to));
        QCOMPARE(entry.text, QStringLiteral("jelentés %1").arg(to));
    }

    void homeAndEndAloneMoveAlongTheRow()
    {
        grid->setCurrentIndex(grid->model()->index(7, 0));
        press(Qt::Key_End);
        QCOMPARE(grid->currentIndex(), grid->model()->index(7, 1));
        press(Qt::Key_Home);
        QCOMPARE(grid->currentIndex(), grid->model()->index(7, 0));
    }

    void pageKeysMoveByAPage()
    {
        press(Qt::Key_PageDown);
        const int page = grid->currentIndex().row();
        QVERIFY2(page > 10, "a page holds the rows that fit on the screen");
        press(Qt::Key_PageDown);
        // Twice the first step holds because the start is row 0: if a page is 30 rows, the presses
        // give 30 and then 60, and Page Up goes back to 30.
        QCOMPARE(grid->currentIndex().row(), 2 * page);
        QCOMPARE(program->source()->currentRow(), 2 * page);
        press(Qt::Key_PageUp);
        QCOMPARE(grid->currentIndex().row(), page);
        press(Qt::Key_End, Qt::ControlModifier);
        press(Qt::Key_PageDown); // at the end it stays there
        QCOMPARE(grid->currentIndex().row(), kEntries - 1);
    }

    void scrollBarSpansTheWholeResultFromTheFirstPaint()
    {
        QScrollBar *bar = grid->verticalScrollBar();
        // Scrolled by rows: the bar's range plus one screenful is every row.
        QCOMPARE(bar->maximum() + bar->pageStep(), kEntries);
        QCOMPARE(query().fetchedCount(), store::LexiconQuery::kRowsetSize);

        bar->setValue(bar->maximum()); // the thumb dragged to the foot
        // repaint() paints at once, and painting asks the model for the rows now in sight;
        // update() would leave that to the event loop.
        grid->viewport()->repaint();
        expectInSight(grid->viewport(), grid->visualRect(grid->model()->index(kEntries - 1, 0)));
        // The bar itself ends in sight, its arrow with it.
        QVERIFY(bar->isVisible());
        expectInSight(bar, bar->rect());
        QCOMPARE(query().fetchedCount(), kEntries);
        QCOMPARE(grid->model()->index(kEntries - 1, 0).data().toString(),
                 QStringLiteral("kifejezés %1").arg(kEntries - 1));
    }

    void aLongJumpShowsTheWaitPointer_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("waitPointer");
        QTest::newRow("a few rowsets") << kEntries << false;
        QTest::newRow("thousands of rowsets") << 12000 << true;
    }

    void aLongJumpShowsTheWaitPointer()
    {
        QFETCH(int, entries);
        QFETCH(bool, waitPointer);
        // Replaces the program init() made, since the entries are given at construction. grid
        // pointed into the old one and is set again at once.
        program = std::make_unique<WatchedProgram>(fixtures::plainEntries(entries));
        grid = program->grid();
        bool waitedWhileReading = false, readWithout = false;
        {
            // Called back while the engine works, the lambda notes whether the wait pointer is up
            // at that moment: the conditional picks which flag is set. Returning false lets the
            // read go on. The block ends the watch before the checks.
            const fixtures::EngineStepWatch watch(program->form1->connection().db(), 1000, [&] {
                (QGuiApplication::overrideCursor() ? waitedWhileReading : readWithout) = true;
                return false;
            });
            grid->setFocus();
            press(Qt::Key_End, Qt::ControlModifier);
        }
        QCOMPARE(grid->currentIndex().row(), entries - 1);
        // The two flags together rule out a mixture: the long read must have shown the pointer at
        // every callback, the short one at none. The short one must also have been called back at
        // least once, or readWithout would still be false.
        QCOMPARE(waitedWhileReading, waitPointer);
        QCOMPARE(readWithout, !waitPointer);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void aReadThatFailsLeavesTheRowsThatWereRead()
    {
        {
            // Fails a few rowsets in, while the jump to the end steps through them.
            const fixtures::EngineStepWatch failing(program->form1->connection().db(), 2000,
                                                    [] { return true; });
            press(Qt::Key_End, Qt::ControlModifier);
        }
        // The report comes by way of the event loop, so the check waits for it.
        QTRY_COMPARE(program->dialogs.errors.size(), 1);
        QCOMPARE(program->dialogs.errors.first(), QStringLiteral("interrupted"));
        QCOMPARE(program->dialogs.errorsUnderWaitPointer, 0);
        const int read = query().fetchedCount();
        // How far the read gets depends on the engine's steps, so a range is checked and not a
        // number.
        QVERIFY2(read > store::LexiconQuery::kRowsetSize && read < kEntries,
                 qPrintable(QString::number(read)));
        // The result is cut down to what was read: with 250 rows read the count is 250, and the
        // current cell ends on row 249, not 999.
        QCOMPARE(grid->model()->rowCount(), read);
        QCOMPARE(grid->currentIndex().row(), read - 1);
        QCOMPARE(program->source()->currentRow(), read - 1);
        QCOMPARE(grid->model()->index(read - 1, 0).data().toString(),
                 QStringLiteral("kifejezés %1").arg(read - 1));
        expectReadRowsMatchTheEngine("");

        // The view asks again as it paints and moves: no second report, no stale row.
        grid->viewport()->repaint();
        press(Qt::Key_End, Qt::ControlModifier);
        // Delivers a second report, had one been queued, before the count is compared.
        QCoreApplication::processEvents();
        QCOMPARE(program->dialogs.errors.size(), 1);
        QCOMPARE(grid->model()->rowCount(), read);

        // The failing watch ended with its block, so this listing can be read to its last row.
        reset(); // a new result reads afresh
        QCOMPARE(grid->model()->rowCount(), kEntries);
        QCOMPARE(grid->model()->index(kEntries - 1, 0).data().toString(),
                 QStringLiteral("kifejezés %1").arg(kEntries - 1));
    }
};

QTEST_MAIN(GridResultTest)
#include "tst_grid_result.moc"
