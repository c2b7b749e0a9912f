// SPDX-License-Identifier: MPL-2.0
// The lexicon grid and the entry window it opens.
#include "platform/fonts.h"
#include "store/lexicon_connection.h"
#include "store/lexicon_query.h"
#include "store/store_error.h"
#include "tests/support/engine_steps.h"
#include "tests/support/entry_window_reader.h"
#include "tests/support/find_child.h"
#include "tests/support/fixture_lexicon.h"
#include "tests/support/watched_program.h"
#include "ui/Unit2.h"
#include "ui/data_source.h"
#include "ui/lexicon_page.h"
#include "ui/search_page.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using fixtures::RunningProgram;

namespace {

using Shown = fixtures::ShownEntry;
using fixtures::readEntryWindowAfter;

// Double-clicks at a point of the grid (a click first, as a real double-click brings one).
Shown doubleClickAndRead(RunningProgram &program, QWidget *area, QPoint at)
{
    // The clicks are handed over as a step to run, because the entry window is modal and the code
    // that opens it does not return until it closes. The lambda copies its pointer and point.
    return readEntryWindowAfter(program, [area, at] {
        QTest::mouseClick(area, Qt::LeftButton, {}, at);
        QTest::mouseDClick(area, Qt::LeftButton, {}, at);
    });
}

// In viewport coordinates, as the mouse functions expect when given the viewport. Nothing is
// scrolled first, so the centre of a wide column can lie outside the part in view.
QPoint cellCentre(QTableView *grid, int row, int column)
{
    return grid->visualRect(grid->model()->index(row, column)).center();
}

// Calls the button's slot directly, so the search page does not have to be the page in front.
void search(RunningProgram &program, const QString &text)
{
    fixtures::child<QLineEdit>(program.form1, "Edit1")->setText(text);
    fixtures::child<ui::SearchPage>(program.form1, "TabSheet2")->BitBtn1Click();
}

} // namespace

class LexiconPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<fixtures::WatchedProgram> program;
    // Belongs to the program and dangles once that is reset; a test that builds another program
    // must fetch it again.
    QTableView *grid = nullptr;

    QImage grabWith(QAbstractItemDelegate *delegate)
    {
        QAbstractItemDelegate *own = grid->itemDelegate();
        grid->setItemDelegate(delegate);
        QImage picture = grid->grab().toImage();
        grid->setItemDelegate(own);
        return picture;
    }

    // The grid's picture is the stock delegate's, at the start of the rows and well into the
    // long meanings. The current cell is marked in a way of our own, so none is current here.
    void expectStockPicture()
    {
        grid->selectionModel()->clear();
        // The scroll bar's range follows a change of the columns' widths from the event loop.
        QCoreApplication::processEvents();
        QStyledItemDelegate stock;
        // At the start, and scrolled to the end, where the cells' right edges are in view.
        for (const bool atEnd : {false, true}) {
            QScrollBar *scroll = grid->horizontalScrollBar();
            scroll->setValue(atEnd ? scroll->maximum() : 0);
            const QImage ours = grid->grab().toImage();
            QCOMPARE(ours, grabWith(&stock));
        }
    }

private slots:
    void init()
    {
        program = std::make_unique<fixtures::WatchedProgram>(fixtures::awkwardEntries());
        grid = program->grid();
    }
    // Qt Test calls this after a failed test too, so no program is carried into the next one.
    void cleanup() { program.reset(); }

    // The current cell shows whether the grid has the keyboard focus: framed with it, a paler
    // fill without; the other cells look the same either way.
    void theCurrentCellShowsTheFocus()
    {
        program->start();
        program->form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program->form1));
        const QRect current = grid->visualRect(grid->model()->index(0, 0));
        const QRect other = grid->visualRect(grid->model()->index(2, 0));
        const auto cellPicture = [this](const QRect &cell) {
            return grid->viewport()->grab(cell).toImage();
        };
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        const QImage focused = cellPicture(current), otherFocused = cellPicture(other);
        program->form1->findChild<QTabBar *>()->setFocus();
        QTRY_VERIFY(!grid->hasFocus());
        const QImage unfocused = cellPicture(current);
        QCOMPARE(cellPicture(other), otherFocused);
        int changed = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                changed += focused.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
        QVERIFY2(changed > focused.width() * focused.height() / 2,
                 qPrintable(QStringLiteral("%1 of %2 pixels differ")
                                .arg(changed)
                                .arg(focused.width() * focused.height())));
        // The frame: the cell's edge is not its fill.
        const QRgb edge = focused.pixel(1, focused.height() / 2);
        const QRgb fill = focused.pixel(focused.width() - 4, 3);
        QVERIFY(edge != fill);
    }

    void gridLooksAsDesigned()
    {
        QCOMPARE(grid->geometry(), QRect(3, 3, 667, 528));
        QCOMPARE(grid->model()->columnCount(), 2);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Kifejezés"));
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Jelentés"));
        QCOMPARE(grid->columnWidth(0), 250);
        // The width depends on the fonts, so it is compared with the function's own answer for a
        // field of 3000 characters. The check after it stands apart from that function: more than
        // 4 px a character, or 12,000 px.
        QCOMPARE(grid->columnWidth(1),
                 ui::defaultColumnWidth(grid->font(), grid->horizontalHeader()->font(), 3000,
                                        QStringLiteral("Jelentés")));
        QVERIFY(grid->columnWidth(1) > 3000 * 4);
        // QFontInfo tells which font is really in use, while font().family() would only repeat the
        // name that was asked for.
        QCOMPARE(QFontInfo(grid->font()).family(), QStringLiteral("Tahoma"));
        QCOMPARE(grid->font().pixelSize(), 11);
        QCOMPARE(grid->palette().color(QPalette::Text), QColor(Qt::blue));
        QVERIFY(grid->horizontalHeader()->font().bold());
        QCOMPARE(grid->textElideMode(), Qt::ElideNone);
        QVERIFY(!grid->wordWrap());
        QVERIFY(grid->showGrid());
        QVERIFY(grid->tabKeyNavigation());
        QCOMPARE(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    }

    void cellsPaintAsTheStockDelegateWould()
    {
        // The grid lays out only what can show of each text; the picture must not change.
        grid->setCurrentIndex(grid->model()->index(2, 1));
        grid->resize(grid->size()); // settle the layout before the first grab
        expectStockPicture();
    }

    void textsOverrunningTheirColumnPaintAsTheStockDelegateWould_data()
    {
        // Widths a pixel apart, so that in many rows a glyph reaches into the cell's last few
        // pixels, past the text's margin. The columns stay wider than the grid, so the scroll
        // bar keeps its place; scrolled to the end, the cells' right edges are in view.
        QTest::addColumn<int>("width");
        // Gives the widths 420, 421 and 422.
        for (int width = 420; width < 423; ++width)
            QTest::addRow("%d px", width) << width;
    }

    void textsOverrunningTheirColumnPaintAsTheStockDelegateWould()
    {
        // A text longer than its column is cut where the cell ends, as the stock delegate cuts
        // it, not at the margin the text keeps from the cell's edge.
        QFETCH(int, width);
        // Only the meanings' column is changed; the first stays at 250 px, which makes 670 px
        // together at the narrowest.
        grid->setColumnWidth(1, width);
        expectStockPicture();
    }

    void cutTextsPaintAsTheStockDelegateWould_data()
    {
        // Texts where a careless cut would show: the narrowest glyphs, and characters that take
        // no room.
        // At the design's size and zoomed out to the smallest, where a glyph is a pixel wide.
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<int>("zoomedOut"); // steps of Ctrl+minus
        const std::pair<const char *, QString> texts[] = {
            {"apostrophes", QString(4000, QLatin1Char('\''))},
            {"narrow letters", QStringLiteral("il'.,|!:;").repeated(500)},
            {"soft hyphens", (QStringLiteral("i") + QChar(0xad)).repeated(2000)},
            {"combining marks", (QStringLiteral("i") + QChar(0x301)).repeated(2000)},
            {"zero-width spaces", (QStringLiteral("l") + QChar(0x200b)).repeated(2000)}};
        for (const auto &[name, text] : texts) {
            QTest::addRow("%s", name) << text << 0;
            QTest::addRow("%s at 50 %%", name) << text << 4;
        }
    }

    void cutTextsPaintAsTheStockDelegateWould()
    {
        QFETCH(QString, meaning);
        QFETCH(int, zoomedOut);
        program.reset();
        program =
            std::make_unique<fixtures::WatchedProgram>(std::vector<lexicon_builder::SourceEntry>{
                {1, "rövid", meaning.toStdString()},
                {2, "hosszabb kifejezés", meaning.toStdString()}});
        grid = program->grid();
        for (int step = 0; step < zoomedOut; ++step)
            QTest::keyClick(grid, Qt::Key_Minus, Qt::ControlModifier);
        grid->resize(grid->size());
        expectStockPicture();
    }

    void defaultWidthNeverUndercutsTheTitle_data()
    {
        QTest::addColumn<int>("chars");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("byTitle");
        // Both ends of the choice: 3000 digits are far wider than the title, while a single digit
        // is narrower than a long title.
        QTest::newRow("wide field") << 3000 << "Jelentés" << false;
        QTest::newRow("narrow field, long title") << 1 << "Nagyon hosszú oszlopcím" << true;
    }

    void defaultWidthNeverUndercutsTheTitle()
    {
        QFETCH(int, chars);
        QFETCH(QString, title);
        QFETCH(bool, byTitle);
        // The cells' font measures the digits and the bold one measures the title, as in the grid,
        // where the titles are bold.
        const QFont cell = platform::tahoma(11), bold = platform::tahoma(11, true);
        const int width = ui::defaultColumnWidth(cell, bold, chars, title);
        const int titleWidth = QFontMetrics(bold).horizontalAdvance(title) + 4;
        // Both candidates carry the same 4 px, and the wider one wins. If a 0 were 6 px wide, 3000
        // characters would give 18,004 and one character 10, which the title exceeds.
        const int digitsWidth = QFontMetrics(cell).horizontalAdvance(QLatin1Char('0')) * chars + 4;
        QCOMPARE(width, byTitle ? titleWidth : digitsWidth);
    }

    void gridIsReadOnlyAndDoesNotSort()
    {
        const QModelIndex first = grid->model()->index(0, 0);
        QVERIFY(!(grid->model()->flags(first) & Qt::ItemIsEditable));
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        // A double-click and F2 are the usual ways to start editing in a Qt view, so both are
        // tried before looking for an editor.
        doubleClickAndRead(*program, grid->viewport(), cellCentre(grid, 0, 0));
        QTest::keyClick(grid, Qt::Key_F2);
        QVERIFY(!grid->findChild<QLineEdit *>()); // no editor was opened

        // The first row's text stands for the order of the rows: a sort on the title click would
        // be likely to change it.
        const QString before = grid->model()->index(0, 0).data().toString();
        QWidget *titles = grid->horizontalHeader()->viewport();
        // 20 px into the title, clear of the divider, where a press would start resizing the
        // column.
        const QPoint title(grid->horizontalHeader()->sectionViewportPosition(0) + 20, 5);
        // Row 3, not 0, so that a click that sent the current row back to the top would be
        // noticed.
        grid->setCurrentIndex(grid->model()->index(3, 0));
        QTest::mouseClick(titles, Qt::LeftButton, {}, title);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), before);
        QCOMPARE(fixtures::child<ui::DataSource>(program->form1, "DataSource1")->currentRow(),
                 3); // a title click moves nothing
    }

    void indicatorDrawsItsMarkerBesideTheCurrentRowOnly()
    {
        QHeaderView *indicator = grid->verticalHeader();
        // Takes the picture of one row's section alone, in the coordinates of the header's
        // viewport, so that sections of different rows can be compared directly.
        const auto sectionImage = [indicator](int row) {
            const QRect section(0, indicator->sectionViewportPosition(row), indicator->width(),
                                indicator->sectionSize(row));
            return indicator->viewport()->grab(section).toImage();
        };
        // With row 2 current, 2 must differ from 4, and 0 must equal 4. With row 3 current, 3 must
        // differ from 1, and 0 must equal 1. The marker therefore shows on the current row and the
        // plain rows look alike.
        for (int current : {2, 3}) {
            grid->setCurrentIndex(grid->model()->index(current, 1));
            const int other = current == 2 ? 4 : 1;
            QVERIFY(sectionImage(current) != sectionImage(other));
            QCOMPARE(sectionImage(0 == current ? 1 : 0), sectionImage(other));
        }
        // Drawn, not written: no row header carries a character a screen reader would read.
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            QCOMPARE(grid->model()->headerData(row, Qt::Vertical).toString(), QString());
    }

    void doubleClickOnATitleDividerOpensTheEntryAndKeepsTheWidth()
    {
        grid->setCurrentIndex(grid->model()->index(4, 0));
        QHeaderView *titles = grid->horizontalHeader();
        // The left edge of column 1 is the divider. On a stock table a double-click there fits
        // column 0 to its contents, which is why the width is checked at the end.
        const QPoint divider(titles->sectionViewportPosition(1), titles->height() / 2);
        const Shown shown = doubleClickAndRead(*program, titles->viewport(), divider);
        QVERIFY(shown.visible);
        QCOMPARE(shown.heading, QStringLiteral("sorszám"));
        QCOMPARE(grid->columnWidth(0), 250);
    }

    void escapeDoesNotCloseTheEntryWindow()
    {
        ui::TForm2 *window = program->form2;
        bool stayedOpen = false;
        QTimer::singleShot(0, window, [window, &stayedOpen] {
            QTest::keyClick(fixtures::child<QPlainTextEdit>(window, "Memo1"), Qt::Key_Escape);
            QTest::keyClick(window, Qt::Key_Escape);
            stayedOpen = window->isVisible();
            window->close(); // the close box, the system menu and Alt+F4 all ask this
        });
        fixtures::child<ui::LexiconPage>(program->form1, "TabSheet1")->DBGrid1DblClick();
        QVERIFY(stayedOpen);
        QVERIFY(!window->isVisible());
    }

    void closingTheEntryWindowKeepsItsNativeWindow()
    {
        // Qt (6.4.2, 6.8.2) drops the focus from a native window it destroys without undoing the
        // link it made to follow that window's focus, and makes another each time the window is
        // activated again: had every close destroyed it, each entry opened would leave one
        // behind for the rest of the session.
        ui::TForm2 *window = program->form2;
        // Twice, so that a window which has been closed and opened again is checked as well.
        for (int opening = 0; opening < 2; ++opening) {
            QTimer::singleShot(0, window, [window] { window->close(); });
            fixtures::child<ui::LexiconPage>(program->form1, "TabSheet1")->DBGrid1DblClick();
            QVERIFY(!window->isVisible());
            // The QWindow can outlive its platform window, so both are checked: windowHandle() is
            // the former and handle() the latter.
            QVERIFY(window->windowHandle());
            QVERIFY(window->windowHandle()->handle());
        }
    }

    void doubleClickOnARowShowsThatEntry()
    {
        // Clicks in the meaning's column, where other tests click the term; the entry depends on
        // the row alone.
        const Shown shown = doubleClickAndRead(*program, grid->viewport(), cellCentre(grid, 4, 1));
        QVERIFY(shown.visible);
        QVERIFY(shown.modal);
        QCOMPARE(shown.heading, QStringLiteral("sorszám"));
        QCOMPARE(shown.text, QStringLiteral("A № jel rövidítés."));
        QVERIFY(!program->form2->isVisible()); // closing only hides it
    }

    void specialCharactersArriveUnchanged_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("meaning");
        // The number is the row in the grid, counted from 0 in the order of the entries.
        QTest::newRow("è") << 2 << "crème"
                           << "Tejszín; az è francia betű.";
        QTest::newRow("½ ⅓") << 3 << "törtek"
                             << "Az ½ és a ⅓ egy karakteren.";
        QTest::newRow("№") << 4 << "sorszám"
                           << "A № jel rövidítés.";
        // A NULL in the database reaches the grid and the window as an empty text.
        QTest::newRow("NULL meaning") << 5 << "üres"
                                      << "";
    }

    void specialCharactersArriveUnchanged()
    {
        QFETCH(int, row);
        QFETCH(QString, term);
        QFETCH(QString, meaning);
        // Checked in the grid first and then in the window, so a failure tells which of the two
        // spoiled the text.
        QCOMPARE(grid->model()->index(row, 0).data().toString(), term);
        QCOMPARE(grid->model()->index(row, 1).data().toString(), meaning);
        const Shown shown =
            doubleClickAndRead(*program, grid->viewport(), cellCentre(grid, row, 0));
        QCOMPARE(shown.heading, term);
        QCOMPARE(shown.text, meaning);
    }

    // The click on the title has no row of its own, so the entry shown has to come from the
    // current row, set to 1 here. Its term also has an apostrophe to carry through.
    void doubleClickOnATitleShowsTheCurrentEntry()
    {
        grid->setCurrentIndex(grid->model()->index(1, 0));
        QWidget *titles = grid->horizontalHeader()->viewport();
        const Shown shown = doubleClickAndRead(*program, titles, QPoint(40, 5));
        QCOMPARE(shown.heading, QStringLiteral("l'amour"));
    }

    // The window still opens, with heading and text empty; nothing of an earlier entry may appear
    // in it.
    void doubleClickOnAnEmptyResultShowsNothing()
    {
        search(*program, QStringLiteral("nincs ilyen szó"));
        QCOMPARE(grid->model()->rowCount(), 0);
        const Shown shown = doubleClickAndRead(*program, grid->viewport(), QPoint(50, 50));
        QVERIFY(shown.visible);
        QCOMPARE(shown.heading, QString());
        QCOMPARE(shown.text, QString());
    }

    void oneEntryAfterAnotherLeavesNothingBehind()
    {
        // The order matters: the long text goes into the window first, so that a NULL meaning that
        // failed to clear the box would leave it standing.
        const Shown longOne =
            doubleClickAndRead(*program, grid->viewport(), cellCentre(grid, 11, 0));
        QVERIFY(longOne.text.size() > 3000); // whole, past the declared length
        const Shown nullOne =
            doubleClickAndRead(*program, grid->viewport(), cellCentre(grid, 5, 0));
        QCOMPARE(nullOne.heading, QStringLiteral("üres"));
        QCOMPARE(nullOne.text, QString());
    }

    void entryWindowLooksAsDesigned()
    {
        ui::TForm2 &window = *program->form2;
        QCOMPARE(window.windowTitle(), QStringLiteral(" Találat:"));
        QCOMPARE(window.size(), QSize(410, 347));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() &
                  (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        const auto *Panel1 = fixtures::child<QLabel>(&window, "Panel1");
        auto *Memo1 = fixtures::child<QPlainTextEdit>(&window, "Memo1");
        QCOMPARE(Panel1->geometry(), QRect(0, 0, 410, 41));
        QCOMPARE(Panel1->font().pixelSize(), 15);
        QVERIFY(Panel1->font().bold() && Panel1->font().italic());
        QCOMPARE(Memo1->mapTo(&window, QPoint(0, 0)), QPoint(7, 48));
        QCOMPARE(Memo1->size(), QSize(396, 292));
        QVERIFY(Memo1->isReadOnly());
        QCOMPARE(Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);

        // Read-only, yet the keyboard still moves through a meaning longer than the box.
        window.setEntry(program->form1->query().row(11));
        window.show();
        Memo1->setFocus();
        const int top = Memo1->cursorForPosition(QPoint(5, 5)).position();
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(Memo1, Qt::Key_Down);
        QVERIFY(Memo1->cursorForPosition(QPoint(5, 5)).position() > top);
        window.close();
    }

    // The data source on its own, with Qt's model checks watching it: they see results
    // replaced, rows read on demand and a read that fails, in the order the model sends them.
    void dataSourceKeepsTheModelContractThroughResetsReadsAndFailures()
    {
        // The order of these locals matters: each uses the one before it and is destroyed first,
        // so the tester goes before the source, and the source before its query and connection.
        QTemporaryDir dir;
        store::LexiconConnection connection;
        connection.setDatabase(fixtures::writeLexicon(dir, fixtures::plainEntries(137)));
        connection.open();
        store::LexiconQuery query(connection);
        ui::DataSource source(query);
        // Follows the model's signals from here on and reports a broken rule as a failure of this
        // test.
        QAbstractItemModelTester tester(&source,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy failures(&source, &ui::DataSource::fetchFailed);
        source.runListing();
        QCOMPARE(source.rowCount(), 137);
        // The row count is known at once, but the last row lies past the first rowset, so this
        // read makes the query fetch more.
        QCOMPARE(source.index(136, 0).data().toString(), QStringLiteral("kifejezés 136"));
        source.runSearch("13");
        QCOMPARE(source.rowCount(), 9); // 13, 113 and 130 to 136
        // Leaves the source with no result, so its rows must go as well.
        source.deactivate();
        QCOMPARE(source.rowCount(), 0);

        source.runListing();
        {
            // The watch makes the engine's steps fail for as long as it lives, and the block ends
            // it; the listing has already loaded its first rowset by then.
            const fixtures::EngineStepWatch failing(connection.db(), 1, [] { return true; });
            QCOMPARE(source.index(100, 0).data(), QVariant()); // past the first rowset: fails
            QCOMPARE(source.index(120, 0).data(), QVariant()); // not tried again
        }
        // The rows cannot be removed inside data(), which a view may be calling while it paints;
        // the count therefore stays until the event loop gets its turn.
        QCOMPARE(source.rowCount(), 137); // cut down once the event loop runs
        // QTRY_COMPARE runs the event loop while it waits, which lets the delayed cut happen.
        QTRY_COMPARE(failures.size(), 1);
        // What is left is what had been read before the failure: rows 0 to 49, the last of which
        // is still readable below.
        QCOMPARE(source.rowCount(), 50);
        QCOMPARE(source.index(49, 1).data().toString(), QStringLiteral("jelentés 49"));
        // Two reads failed, at rows 100 and 120, but the failure is reported once.
        QCOMPARE(failures.size(), 1);

        // A failure that a new result overtakes before the event loop runs leaves the new
        // result whole.
        source.runListing();
        {
            const fixtures::EngineStepWatch failing(connection.db(), 1, [] { return true; });
            // Leaves a cut pending, as the event loop has not run since.
            source.index(100, 0).data();
        }
        // The new result comes in before the pending cut. Applied now, that cut would shorten a
        // listing that never failed, so processEvents must leave all 137 rows.
        source.runListing();
        QCoreApplication::processEvents();
        QCOMPARE(source.rowCount(), 137);
        QCOMPARE(source.index(136, 0).data().toString(), QStringLiteral("kifejezés 136"));

        connection.close(); // every statement now fails
        // A search that cannot start throws to its caller, whereas a failed read inside data() is
        // reported through fetchFailed.
        QVERIFY_THROWS_EXCEPTION(store::StoreError, source.runSearch("2"));
        // The result before the failed search is gone too, so no old rows stay under a new
        // question.
        QCOMPARE(source.rowCount(), 0);
    }

    void returnOpensTheCurrentEntryAsADoubleClickDoes_data()
    {
        QTest::addColumn<int>("key");
        // Qt has separate codes for the main key and the one on the number pad, so handling one
        // does not cover the other.
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void returnOpensTheCurrentEntryAsADoubleClickDoes()
    {
        QFETCH(int, key);
        auto *keyGrid = fixtures::child<QTableView>(program->form1, "DBGrid1");
        keyGrid->setCurrentIndex(keyGrid->model()->index(4, 1));
        // The key press is the step that opens the modal window, so it is handed over in the same
        // way as the double-clicks.
        const Shown shown =
            readEntryWindowAfter(*program, [&] { QTest::keyClick(keyGrid, Qt::Key(key)); });
        QVERIFY(shown.visible);
        QVERIFY(shown.modal);
        QCOMPARE(shown.heading, QStringLiteral("sorszám"));
        QCOMPARE(shown.text, QStringLiteral("A № jel rövidítés."));
    }

    void tabKeysInTheGrid_data()
    {
        QTest::addColumn<QPoint>("from"); // column, row
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("page");    // the page shown after the key
        QTest::addColumn<bool>("leaves"); // the grid loses the focus
        QTest::addColumn<QPoint>("to");   // the current cell after the key
        // Held as int because the columns above are int; the test turns them back into modifiers.
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        QTest::newRow("Tab: next cell")
            << QPoint(0, 0) << int(Qt::Key_Tab) << 0 << 0 << false << QPoint(1, 0);
        QTest::newRow("Tab: next row")
            << QPoint(1, 2) << int(Qt::Key_Tab) << 0 << 0 << false << QPoint(0, 3);
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so both are given.
        QTest::newRow("Shift+Tab: previous cell")
            << QPoint(0, 3) << int(Qt::Key_Backtab) << shift << 0 << false << QPoint(1, 2);
        // The stock table would go round from the first cell to the last one; here the focus moves
        // out and the current cell stays.
        QTest::newRow("Shift+Tab on the first cell: out, not round to the last row")
            << QPoint(0, 0) << int(Qt::Key_Backtab) << shift << 0 << true << QPoint(0, 0);
        // The page changes while the grid keeps its current cell for when the user comes back to
        // it.
        QTest::newRow("Ctrl+Tab: next page")
            << QPoint(0, 3) << int(Qt::Key_Tab) << ctrl << 1 << true << QPoint(0, 3);
        // Going back from page 0 wraps round to page 2.
        QTest::newRow("Ctrl+Shift+Tab: previous page")
            << QPoint(0, 3) << int(Qt::Key_Backtab) << (ctrl | shift) << 2 << true << QPoint(0, 3);
    }

    void tabKeysInTheGrid()
    {
        QFETCH(QPoint, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, page);
        QFETCH(bool, leaves);
        QFETCH(QPoint, to);
        auto *keyGrid = fixtures::child<QTableView>(program->form1, "DBGrid1");
        auto *pages = fixtures::child<QTabWidget>(program->form1, "PageControl1");
        program->form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program->form1));
        keyGrid->setFocus();
        keyGrid->setCurrentIndex(keyGrid->model()->index(from.y(), from.x()));
        QTest::keyClick(keyGrid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(pages->currentIndex(), page);
        QCOMPARE(keyGrid->hasFocus(), !leaves);
        QCOMPARE(keyGrid->currentIndex(), keyGrid->model()->index(to.y(), to.x()));
        // The cell the focus is on shows from its start, the meaning's thousands of pixels too.
        const QRect cell = keyGrid->visualRect(keyGrid->currentIndex());
        QVERIFY2(cell.left() >= 0 && cell.left() < keyGrid->viewport()->width(),
                 qPrintable(QStringLiteral("the current cell starts at x %1").arg(cell.left())));
    }

    // A click on a meaning, and on a term after it, keeps each cell's start in sight.
    void aClickedCellShowsFromItsStart()
    {
        auto *clickGrid = fixtures::child<QTableView>(program->form1, "DBGrid1");
        for (const int column : {1, 0}) {
            const QModelIndex cell = clickGrid->model()->index(1 + column, column);
            QTest::mouseClick(clickGrid->viewport(), Qt::LeftButton, {},
                              clickGrid->visualRect(cell).topLeft() + QPoint(20, 5));
            QCOMPARE(clickGrid->currentIndex(), cell);
            const int left = clickGrid->visualRect(cell).left();
            QVERIFY2(left >= 0 && left < clickGrid->viewport()->width(),
                     qPrintable(QString::number(left)));
        }
    }
};

// Real widgets are shown and grabbed here, so the test needs the full QApplication.
QTEST_MAIN(LexiconPageTest)
#include "tst_lexicon_page.moc"
