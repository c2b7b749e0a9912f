// SPDX-License-Identifier: MPL-2.0
// Zooming the entry window and the grid: the keys, the wheel, the sizes and the level told.
#include "platform/fonts.h"
#include "store/lexicon_query.h"
#include "tests/support/find_child.h"
#include "tests/support/running_program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/data_source.h"
#include "ui/lexicon_page.h"
#include "ui/zoom/zoom_steps.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <memory>

using fixtures::RunningProgram;

namespace {

constexpr int kEntries = 240; // several of the grid's 50-row reads

// Entries whose meanings fill the box many times over, one with a word longer than the box is
// wide at any level, and terms of every length up to one wider than the heading's strip.
std::vector<lexicon_builder::SourceEntry> longEntries()
{
    std::vector<lexicon_builder::SourceEntry> entries;
    for (int i = 0; i < kEntries; ++i) {
        // The number of m's equals the row up to row 59 and then starts again: row 0 has none, row
        // 45 has 45, row 60 none, and the last row, 239, has 59. Tests that pick a term's length
        // by its row rely on this.
        const std::string term = "kifejezés " + std::string(static_cast<std::size_t>(i % 60), 'm');
        std::string meaning;
        for (int word = 0; word < 400; ++word)
            meaning += "szó" + std::to_string(word) + " ";
        if (i == 1)
            meaning = std::string(3000, 'W');
        // Numbers start at 1 while rows start at 0.
        entries.push_back({i + 1, term, meaning});
    }
    return entries;
}

struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const Press kIn{Qt::Key_Plus, Qt::ControlModifier};
const Press kOut{Qt::Key_Minus, Qt::ControlModifier};
const Press kReset{Qt::Key_0, Qt::ControlModifier};

void press(QWidget *widget, Press how, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(widget, how.key, how.modifiers);
}

// Ctrl+0, then Ctrl+plus or Ctrl+minus until the level is reached.
void zoomTo(QWidget *widget, int level)
{
    // The reset gives the count below a known start, whatever level the window was at.
    press(widget, kReset);
    const int direction = level > ui::zoom::kDesignLevel ? 1 : -1;
    // Follows the program's level with the program's own step function: for 150 it goes 100, 110,
    // 125, 150 and presses three times. The level asked for must be one of the steps; 105 would be
    // jumped over and the loop would never end. For the design level itself only the reset is
    // pressed.
    for (int now = ui::zoom::kDesignLevel; now != level;
         now = ui::zoom::steppedLevel(now, direction))
        press(widget, direction > 0 ? kIn : kOut);
}

// Expects a scroll area's viewport, which is where Qt delivers wheel turns. The delta is in
// eighths of a degree, 120 being one notch of an ordinary wheel and a positive value a turn away
// from the user. The event is handled before sendEvent returns, so callers can check the result at
// once.
void turnWheel(QWidget *area, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(area->width() / 2.0, area->height() / 2.0);
    QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area, &wheel);
}

// What assistive technology is told: the messages announced, however this Qt says them.
QStringList told;
// Qt takes a plain function as its update handler, which can't capture anything, so the messages
// go to the list at file level. A test has to empty that list before it installs the handler.
void recordTold(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The cast holds only for events of this type, so the type is checked first.
    if (event->type() == QAccessible::Announcement)
        told << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#else
    // Before Qt 6.8 there is no announcement event. A message is recognised here by a part with
    // the notification role being shown, and its accessible name is the text. The interface may be
    // null, hence the check before its role is asked.
    QAccessibleInterface *source = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && source &&
        source->role() == QAccessible::Notification)
        told << source->text(QAccessible::Name);
#endif
}

} // namespace

// QtTest calls init() and cleanup() around each test and each data row, so every one gets a newly
// started program with both windows at the design level, and no zoom carries over from one to the
// next. The tests send keys and wheel turns to the widgets and read the outcome from fonts,
// geometry and the status panel.
class ZoomTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RunningProgram> program;
    // This pointer and the two below are found by object name in init() and are not owned here.
    // They may be used only while the program lives and point at nothing valid between cleanup()
    // and the next init().
    QTableView *grid = nullptr;
    QLabel *heading = nullptr;
    QPlainTextEdit *meaning = nullptr;

    // The line the caret is on is in the box (its rectangle reaches a pixel above the line).
    bool caretInSight() const
    {
        // The rectangle is in the viewport's coordinates, so it can be compared directly with the
        // viewport's size. A top of -1 passes and -2 fails, while the bottom must lie wholly
        // inside.
        const QRect caret = meaning->cursorRect();
        return caret.height() > 0 && meaning->viewport()->rect().contains(caret.center()) &&
               caret.top() >= -1 && caret.bottom() < meaning->viewport()->height();
    }

    // May be called again while the window is open or after it was hidden: the entry changes and
    // the window's zoom level is kept.
    void openEntry(int row)
    {
        program->form2->setEntry(program->form1->query().row(row));
        program->form2->show();
        meaning->setFocus();
    }

private slots:
    void init()
    {
        program = std::make_unique<RunningProgram>(longEntries());
        program->start();
        grid = fixtures::child<QTableView>(program->form1, "DBGrid1");
        heading = fixtures::child<QLabel>(program->form2, "Panel1");
        meaning = fixtures::child<QPlainTextEdit>(program->form2, "Memo1");
    }
    void cleanup()
    {
        // Has to come before the reset, as the window is reached through the program.
        program->form2->hide();
        program.reset();
    }

    void stepsStopAtTheirEnds_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("to");
        QTest::newRow("up from the design") << 100 << 1 << 110;
        QTest::newRow("down from the design") << 100 << -1 << 90;
        QTest::newRow("up through every step") << 50 << 12 << 400;
        QTest::newRow("down through every step") << 400 << -12 << 50;
        QTest::newRow("up at the top") << 400 << 1 << 400;
        QTest::newRow("down at the bottom") << 50 << -1 << 50;
        // More steps than are left stop at the last one instead of failing or starting over.
        QTest::newRow("far past the top") << 250 << 9 << 400;
        QTest::newRow("far past the bottom") << 75 << -9 << 50;
        // 105 is not a step. Upwards the next one above is taken, 110, and downwards the next
        // below, 100, not the one that 100 itself would go to.
        QTest::newRow("between steps, up") << 105 << 1 << 110;
        QTest::newRow("between steps, down") << 105 << -1 << 100;
    }

    void stepsStopAtTheirEnds()
    {
        QFETCH(int, from);
        QFETCH(int, steps);
        QFETCH(int, to);
        QCOMPARE(ui::zoom::steppedLevel(from, steps), to);
    }

    void eachZoomKeyStepsTheLevel_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // A row whose level is still 150 names a key that must do nothing at all.
        QTest::addColumn<int>("level"); // from 150
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+plus") << int(Qt::Key_Plus) << ctrl << 175;
        QTest::newRow("Ctrl+Shift+plus, as layouts type it")
            << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier) << 175;
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << 175;
        QTest::newRow("Ctrl and the keypad's plus")
            << int(Qt::Key_Plus) << int(ctrl | Qt::KeypadModifier) << 175;
        QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << 125;
        QTest::newRow("Ctrl and the keypad's minus")
            << int(Qt::Key_Minus) << int(ctrl | Qt::KeypadModifier) << 125;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 100;
        // From here on the keys are near misses: no Ctrl, an Alt too many, and a digit other than
        // 0.
        QTest::newRow("plus alone") << int(Qt::Key_Plus) << 0 << 150;
        QTest::newRow("Ctrl+Alt+plus") << int(Qt::Key_Plus) << int(ctrl | Qt::AltModifier) << 150;
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << 150;
    }

    void eachZoomKeyStepsTheLevel()
    {
        // In both windows, told in status panel 0 each time.
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, level);
        openEntry(0);
        for (QWidget *target : {static_cast<QWidget *>(grid), static_cast<QWidget *>(meaning)}) {
            // 150 tells all outcomes apart: a step up gives 175, a step down 125, the reset 100,
            // and an ignored key leaves 150. From 100 a reset and an ignored key would look alike.
            zoomTo(target, 150);
            // Getting to 150 has already written to the panel. Emptied here, it shows afterwards
            // whether the tested key itself was answered.
            program->form1->setStatusPanelText(ui::HintPanel, QString());
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            const QString expected = level == 150 ? QString() : ui::zoom::levelText(level);
            QCOMPARE(program->form1->statusPanelText(ui::HintPanel), expected);
        }
        // 15 and 11 are the design's pixel sizes of the meaning and the grid. Each window was
        // taken to the level separately in the loop, so both are checked.
        QCOMPARE(meaning->font().pixelSize(), ui::zoom::scaledPixels(15, level));
        QCOMPARE(grid->font().pixelSize(), ui::zoom::scaledPixels(11, level));
    }

    void theLevelShowsInPanelZero()
    {
        // Three steps from the design: 110, 125, 150.
        press(grid, kIn, 3);
        QCOMPARE(program->form1->statusPanelText(ui::HintPanel), QStringLiteral("Nagyítás: 150%"));
        openEntry(0);
        press(meaning, kOut);
        // One step below 100, although the grid stands at 150: the two windows count separately
        // and share only the panel.
        QCOMPARE(program->form1->statusPanelText(ui::HintPanel), QStringLiteral("Nagyítás: 90%"));
        // A step past the end still answers with the level.
        press(meaning, kOut, 6);
        QCOMPARE(program->form1->statusPanelText(ui::HintPanel), QStringLiteral("Nagyítás: 50%"));
    }

    void theEntryAtEachLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("pixels");
        QTest::newRow("100 %") << 100 << 15;
        QTest::newRow("200 %") << 200 << 30;
        QTest::newRow("400 %") << 400 << 60;
        // Half of 15 is 7.5, and the expected size is the one rounded up.
        QTest::newRow("50 %") << 50 << 8;
    }

    void theEntryAtEachLevel()
    {
        // The meaning's characters grow, it still wraps within its box (the word wider than the
        // box too), and the window and its parts keep the design's geometry.
        QFETCH(int, level);
        QFETCH(int, pixels);
        // Row 0 has ordinary words that wrap at spaces; row 1 is the single word of 3000 letters,
        // which has to be broken inside.
        for (int row : {0, 1}) {
            openEntry(row);
            zoomTo(meaning, level);
            // QFontInfo describes the font really in use, not the one asked for, so this and the
            // next check also fail when another font stands in for Tahoma.
            QCOMPARE(QFontInfo(meaning->font()).pixelSize(), pixels);
            QCOMPARE(QFontInfo(meaning->font()).family(), QStringLiteral("Tahoma"));
            // Lets the pending layout and scroll bar updates run before they are measured.
            QCoreApplication::processEvents();
            QCOMPARE(meaning->horizontalScrollBar()->maximum(), 0);
            // The meanings contain no line breaks, so the first block is the whole text.
            const QTextLayout *lines = meaning->document()->firstBlock().layout();
            // Makes sure that the loop below examines wrapped text and not one short line.
            QVERIFY(lines->lineCount() > 1);
            for (int i = 0; i < lines->lineCount(); ++i)
                QVERIFY2(lines->lineAt(i).naturalTextWidth() <= meaning->viewport()->width(),
                         qPrintable(QStringLiteral("line %1").arg(i)));
            QCOMPARE(program->form2->size(), QSize(410, 347));
            QCOMPARE(heading->geometry(), QRect(0, 0, 410, 41));
            QCOMPARE(meaning->size(), QSize(396, 292));
        }
    }

    void theHeadingGrowsAsFarAsItsStripHolds_data()
    {
        QTest::addColumn<int>("row"); // the term's length grows with the row
        QTest::addColumn<int>("level");
        // Four levels by four lengths, 16 rows. All the row numbers are under 60, where the row is
        // also the number of m's in the term.
        for (int level : {110, 150, 200, 400})
            for (int row : {0, 10, 20, 45})
                QTest::addRow("%d m, %d %%", row, level) << row << level;
    }

    void theHeadingGrowsAsFarAsItsStripHolds()
    {
        // Never under the design's size, never larger than the level's, and within the strip
        // where the design's size itself fits.
        QFETCH(int, row);
        QFETCH(int, level);
        openEntry(row);
        zoomTo(meaning, level);
        const QFont font = heading->font();
        QVERIFY(font.bold() && font.italic());
        QVERIFY(font.pixelSize() >= 15);
        QVERIFY(font.pixelSize() <= ui::zoom::scaledPixels(15, level));
        const QFontMetrics metrics(font);
        // At exactly 15 pixels the term may be wider than the strip, because the size never goes
        // below the design's. Only a heading that has grown must be shown to fit.
        if (font.pixelSize() > 15) {
            QVERIFY(metrics.height() <= heading->contentsRect().height());
            QVERIFY(metrics.horizontalAdvance(heading->text()) <= heading->contentsRect().width());
        }
        // A short term does grow.
        if (row == 0)
            QVERIFY(font.pixelSize() > 15);
        // The next entry is fitted at the level it opens at.
        openEntry(45 - row);
        // The entry opened just before has a different length, 45 for 0 or 25 for 20, and the
        // level is unchanged. A size kept over from the previous term would be too wide when a
        // short one is followed by a long one. The second condition allows for a term that doesn't
        // fit even at the design's size.
        QVERIFY(QFontMetrics(heading->font()).horizontalAdvance(heading->text()) <=
                    heading->contentsRect().width() ||
                heading->font().pixelSize() == 15);
    }

    void theCaretStaysInSight_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("400 %") << 400;
        QTest::newRow("50 %") << 50;
        QTest::newRow("200 %") << 200;
    }

    void theCaretStaysInSight()
    {
        // Wherever the caret was, the line it is on is in the box after each zoom.
        QFETCH(int, level);
        openEntry(0);
        // Moves the caret well down the text, so that it isn't kept in view merely by standing on
        // the first line.
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(meaning, Qt::Key_Down);
        // Confirms that the keys reached the box; otherwise the checks below would only ever see a
        // caret at the start.
        QVERIFY(meaning->textCursor().position() > 0);
        // Goes one step at a time instead of using zoomTo(), because the caret must be in sight
        // after each step and not only at the level reached in the end.
        for (int now = ui::zoom::kDesignLevel; now != level;) {
            now = ui::zoom::steppedLevel(now, level > now ? 1 : -1);
            press(meaning, level > 100 ? kIn : kOut);
            QVERIFY(caretInSight());
        }
        // The way back is a single jump, from 400 to 100 for example, which is a larger change of
        // layout than any one step.
        press(meaning, kReset);
        QVERIFY(caretInSight());
    }

    void ctrlZeroBringsBackTheDesign()
    {
        // Pixel for pixel: the entry window and the grid as they were before any zoom.
        openEntry(3);
        // Both pictures are taken with the entry already open and before the first zoom, so that
        // nothing but the zooming lies between them and the ones compared at the end.
        const QImage entryBefore = program->form2->grab().toImage();
        const QImage gridBefore = grid->grab().toImage();
        const int rowBefore = grid->rowHeight(0);
        const int titlesBefore = grid->horizontalHeader()->height();
        // The largest, the smallest and a level in between, so that sizes rounded on the way would
        // show if the reset scaled them back instead of restoring the design's own.
        for (int level : {400, 50, 175}) {
            zoomTo(meaning, level);
            zoomTo(grid, level);
        }
        press(meaning, kReset);
        press(grid, kReset);
        QCOMPARE(meaning->font(), platform::tahoma(15));
        QCOMPARE(heading->font(), platform::tahoma(15, true, true));
        QCOMPARE(grid->font(), platform::tahoma(11));
        QCOMPARE(grid->horizontalHeader()->font(), platform::tahoma(11, true));
        QCOMPARE(grid->columnWidth(0), 250);
        // This column's width is worked out afresh from the two fonts, whereas the first column
        // has a fixed design width of 250.
        QCOMPARE(grid->columnWidth(1),
                 ui::defaultColumnWidth(platform::tahoma(11), platform::tahoma(11, true), 3000,
                                        QStringLiteral("Jelentés")));
        QCOMPARE(grid->rowHeight(0), rowBefore);
        QCOMPARE(grid->horizontalHeader()->height(), titlesBefore);
        QCOMPARE(program->form2->grab().toImage(), entryBefore);
        QCOMPARE(grid->grab().toImage(), gridBefore);
    }

    void theGridAtEachLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("pixels");
        QTest::newRow("100 %") << 100 << 11;
        QTest::newRow("200 %") << 200 << 22;
        QTest::newRow("400 %") << 400 << 44;
        // Half of 11 is 5.5, which again is expected rounded up.
        QTest::newRow("50 %") << 50 << 6;
    }

    void theGridAtEachLevel()
    {
        // Cells and titles grow, the rows with them, and so do the design's column widths;
        // the grid keeps its place.
        QFETCH(int, level);
        QFETCH(int, pixels);
        // Taken before the zoom, as the measure for the comparison of title heights below.
        const int titles100 = grid->horizontalHeader()->height();
        zoomTo(grid, level);
        const QFont cells = platform::tahoma(pixels), titles = platform::tahoma(pixels, true);
        QCOMPARE(QFontInfo(grid->font()).pixelSize(), pixels);
        QCOMPARE(QFontInfo(grid->horizontalHeader()->font()).pixelSize(), pixels);
        QVERIFY(grid->horizontalHeader()->font().bold());
        QCOMPARE(grid->rowHeight(0), QFontMetrics(cells).height() + 4);
        // The last row is checked as well as the first, since it lies outside the first read of 50
        // and must have the new height all the same.
        QCOMPARE(grid->rowHeight(kEntries - 1), QFontMetrics(cells).height() + 4);
        // The design's 250 pixels become 125 at 50 % and 1000 at 400 %.
        QCOMPARE(grid->columnWidth(0), 250 * level / 100);
        QCOMPARE(grid->columnWidth(1),
                 ui::defaultColumnWidth(cells, titles, 3000, QStringLiteral("Jelentés")));
        QCoreApplication::processEvents();
        // Compares two truths, so it works in both directions: the titles must be taller at 200
        // and 400 %, and must not be taller at 100 and 50 %.
        QCOMPARE(grid->horizontalHeader()->height() > titles100, level > 100);
        QCOMPARE(grid->geometry(), QRect(3, 3, 667, 528));
        QCOMPARE(program->form1->size(), program->form1->minimumSize());
    }

    void aDraggedColumnKeepsItsShare()
    {
        // Stands for the user dragging the column's edge while the grid is at 100 %.
        grid->setColumnWidth(0, 120);
        press(grid, kIn, 9); // 400 %
        // 120 pixels at 100 % are 480 at 400 %: the dragged width is scaled, not the design's 250,
        // which would give 1000.
        QCOMPARE(grid->columnWidth(0), 480);
        QCOMPARE(grid->columnWidth(1),
                 ui::defaultColumnWidth(platform::tahoma(44), platform::tahoma(44, true), 3000,
                                        QStringLiteral("Jelentés")));
        press(grid, kReset);
        // Ctrl+0 brings back the level, not the design's width: the user's 120 stays.
        QCOMPARE(grid->columnWidth(0), 120);
    }

    void theWholeResultIsReachedAtEveryLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("400 %") << 400;
        QTest::newRow("50 %") << 50;
    }

    void theWholeResultIsReachedAtEveryLevel()
    {
        // Ctrl+End reaches the last entry, read on demand; the scroll bar ends there and the
        // screen reader's table still holds the whole result.
        QFETCH(int, level);
        grid->setFocus();
        zoomTo(grid, level);
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(grid->currentIndex().row(), kEntries - 1);
        QCOMPARE(program->form1->query().row(kEntries - 1).term,
                 program->form1->query().row(kEntries - 1).term);
        QCOMPARE(grid->model()->data(grid->currentIndex()).toString().toStdString(),
                 longEntries().back().term);
        // At its end the bar must have nothing further to scroll to, neither rows not yet counted
        // nor empty space.
        QCOMPARE(grid->verticalScrollBar()->value(), grid->verticalScrollBar()->maximum());
        // Part of the cell is enough. At 400 % the first column is 1000 pixels wide and the grid
        // only 667, so the whole cell can't be in view.
        QVERIFY(grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex())));
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
        // Either may be null, and the calls below would then crash instead of failing the test.
        QVERIFY(table && table->tableInterface());
        // The count must be that of the whole result, not of the rows read or visible so far.
        QCOMPARE(table->tableInterface()->rowCount(), kEntries);
        QAccessibleInterface *cell = table->tableInterface()->cellAt(kEntries - 1, 0);
        QVERIFY(cell && cell->tableCellInterface());
        QCOMPARE(cell->tableCellInterface()->rowIndex(), kEntries - 1);
        QCOMPARE(cell->text(QAccessible::Name).toStdString(), longEntries().back().term);
        QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(grid->verticalScrollBar()->value(), 0);
    }

    void zoomKeepsTheCurrentRowInSight()
    {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(20, 0));
        // Nine steps lead to 400 %. Rows are then over 44 pixels high, which puts row 20 more than
        // 880 pixels down in a grid 528 high, so it stays in sight only if the grid scrolls along.
        press(grid, kIn, 9);
        QVERIFY(grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex())));
        QCOMPARE(grid->currentIndex().row(), 20);
    }

    void ctrlWheelZoomsInsteadOfScrolling_data()
    {
        QTest::addColumn<bool>("inGrid");
        QTest::newRow("entry window") << false;
        QTest::newRow("grid") << true;
    }

    void ctrlWheelZoomsInsteadOfScrolling()
    {
        // A notch a step, a fine wheel's small turns added up; the view's own use of Ctrl+wheel
        // (a text edit's zoom, a table's paging) never comes in, and the wheel alone scrolls.
        QFETCH(bool, inGrid);
        openEntry(0);
        QAbstractScrollArea *area = inGrid ? static_cast<QAbstractScrollArea *>(grid) : meaning;
        const auto fontPixels = [&] { return area->font().pixelSize(); };
        // 15 for the meaning and 11 for the grid, read before the first turn so that the same
        // checks serve both.
        const int design = fontPixels();
        turnWheel(area->viewport(), 120, Qt::ControlModifier);
        QCOMPARE(fontPixels(), ui::zoom::scaledPixels(design, 110));
        // Three turns of 40 make up one notch of 120 and so one step, from 110 to 125.
        for (int i = 0; i < 3; ++i)
            turnWheel(area->viewport(), 40, Qt::ControlModifier);
        QCOMPARE(fontPixels(), ui::zoom::scaledPixels(design, 125));
        // Three notches in a single event count as three steps: 125, 110, 100, 90.
        turnWheel(area->viewport(), -360, Qt::ControlModifier);
        QCOMPARE(fontPixels(), ui::zoom::scaledPixels(design, 90));
        // None of the turns so far may have scrolled, although both views have more content than
        // they show.
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        if (inGrid) {
            // Without Ctrl the same kind of turn scrolls and leaves the font alone.
            turnWheel(area->viewport(), -120, Qt::NoModifier);
            QVERIFY(area->verticalScrollBar()->value() > 0);
            QCOMPARE(fontPixels(), ui::zoom::scaledPixels(design, 90));
        }
    }

    void eachWindowKeepsItsOwnLevelAndANewRunStartsAtTheDesign()
    {
        openEntry(0);
        press(grid, kIn, 2);
        press(meaning, kOut, 2);
        // Two steps up are 110 and 125, two down are 90 and 75, each window counting from its own
        // 100.
        QCOMPARE(grid->font().pixelSize(), ui::zoom::scaledPixels(11, 125));
        QCOMPARE(meaning->font().pixelSize(), ui::zoom::scaledPixels(15, 75));
        // Closed and opened on another entry, the entry window keeps its level.
        program->form2->hide();
        openEntry(5);
        QCOMPARE(meaning->font().pixelSize(), ui::zoom::scaledPixels(15, 75));

        // The second program starts while the first is still at 125 and 75 %, so a level shared
        // within the process or stored for the next start would show here.
        RunningProgram next(longEntries());
        next.start();
        QCOMPARE(fixtures::child<QTableView>(next.form1, "DBGrid1")->font(), platform::tahoma(11));
        QCOMPARE(fixtures::child<QPlainTextEdit>(next.form2, "Memo1")->font(),
                 platform::tahoma(15));
        QCOMPARE(fixtures::child<QLabel>(next.form2, "Panel1")->font(),
                 platform::tahoma(15, true, true));
    }

    void aScreenReaderIsToldTheLevel()
    {
        if (!QAccessible::isActive())
            QSKIP("no assistive technology listens here; the bus run (tests/bus) has one");
        openEntry(0);
        told.clear();
        // Installed only after the entry is open and the list emptied, so that what is recorded
        // comes from the zoom keys alone.
        QAccessible::installUpdateHandler(recordTold);
        press(grid, kIn);
        press(meaning, kIn, 2);
        press(meaning, kReset);
        // Removed before anything is checked, because a failing check leaves the test at once and
        // the handler would stay installed for the tests that follow.
        QAccessible::installUpdateHandler(nullptr);
        // Four presses, four messages in order. 110 comes twice because the grid and the entry
        // window each take their first step from 100.
        QCOMPARE(told,
                 QStringList({QStringLiteral("Nagyítás: 110%"), QStringLiteral("Nagyítás: 110%"),
                              QStringLiteral("Nagyítás: 125%"), QStringLiteral("Nagyítás: 100%")}));
        // Whatever carried the message is out of sight again soon, so that reading the window
        // later does not meet it.
        for (QWidget *window :
             {static_cast<QWidget *>(program->form1), static_cast<QWidget *>(program->form2)}) {
            // Looks through both windows at any depth for parts with the notification role. Hiding
            // may happen a little later, so the check is repeated until it holds or its time runs
            // out. Where the announcement event is used there may be no such part, and the loop
            // then has nothing to wait for.
            for (QWidget *part : window->findChildren<QWidget *>()) {
                QAccessibleInterface *read = QAccessible::queryAccessibleInterface(part);
                if (read && read->role() == QAccessible::Notification)
                    QTRY_VERIFY(!part->isVisible());
            }
        }
    }
};

// Widgets need the full application object, unlike tests that can do with a core one.
QTEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
