// SPDX-License-Identifier: MPL-2.0
// After a search the grid's cells mark its matches, in both columns, until the reset.
// Which ranges each cell marks, that the marks are drawn where those ranges stand, that the
// text itself stays as it is, and how a mark reads on each palette and on the current cell.
#include "tests/support/find_child.h"
#include "tests/support/running_program.h"
#include "tests/support/test_palettes.h"
#include "tests/support/text_contrast.h"
#include "ui/cell_delegate.h"
#include "ui/data_source.h"
#include "ui/look/contrast.h"
#include "ui/marks/mark_look.h"
#include "ui/search_page.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// 3002 characters in all, so the search a%z matches it from end to end as 0+3002, far past what
// the cell can show.
const std::string kLongMeaning = "a" + std::string(3000, 'b') + "z";

// The offsets the tests expect are counted by hand in these texts, so a changed letter here moves
// them: in "Ez a kép" the k stands at 5, hence 5+3. Each term is different, because rowOf finds a
// row by its term alone.
std::vector<lexicon_builder::SourceEntry> entries()
{
    return {{1, "Ez a kép", "A kép képe, és még egy KÉP."},
            {3, "aXb", "a_b a b"},
            {5, "Éjjel", "éjjel és Éjjel"},
            {7, "hosszú", kLongMeaning},
            {9, "kép", "kép kép kép"}};
}

using Ranges = QList<ui::MarkRange>;

// Turns ranges into a string such as "2+3 6+3", start and length, so that one comparison covers
// their number, order and size, and a failure prints them readably. No ranges give an empty
// string.
QString shown(const Ranges &ranges)
{
    QStringList parts;
    for (const ui::MarkRange &range : ranges)
        parts << QStringLiteral("%1+%2").arg(range.start).arg(range.length);
    return parts.join(QLatin1Char(' '));
}

// How the cell's text stands in it: where its marks begin and end across, and the band of the
// line's fill down the cell, without the line under it.
struct MarkPlace {
    QRect fill;
    // Rounded from font metrics, so callers look for the line a few pixels around this row and not
    // just on it.
    int underlineY;
};

} // namespace

// Drives the program through its form and then checks twice: the ranges the delegate reports, and
// the pixels it paints. A test calls start first, since it sets the program and grid the other
// helpers use, then search, and reads the marks or grabs the rows. Expected positions are measured
// here from the font, independently of the delegate, so placeOf has to follow the same text layout
// as the painting.
class GridMarksTest : public QObject {
    Q_OBJECT
    std::unique_ptr<fixtures::RunningProgram> program;
    // Null until start finds it in the form, and found anew for each started program.
    QTableView *grid = nullptr;
    // The palette belongs to the whole application, so what init saves here has to be put back by
    // cleanup before another test runs.
    QPalette m_original;

    const ui::CellDelegate *cells() const
    {
        return dynamic_cast<const ui::CellDelegate *>(grid->itemDelegate());
    }
    void start(const QPalette &palette)
    {
        // Set before the program is built, so its widgets are created under the palette being
        // tested.
        QApplication::setPalette(palette);
        program = std::make_unique<fixtures::RunningProgram>(entries());
        program->start();
        program->form1->activateWindow();
        // An inactive window would be painted from another colour group, while the expected looks
        // are worked out for QPalette::Active; keyboard focus needs the active window too.
        QVERIFY(QTest::qWaitForWindowActive(program->form1));
        grid = fixtures::child<QTableView>(program->form1, "DBGrid1");
    }
    // Calls the button's handler directly, with no mouse event and no wait: the tests read the
    // marks as soon as it returns.
    void search(const QString &text)
    {
        auto *page = fixtures::child<ui::SearchPage>(program->form1, "TabSheet2");
        fixtures::child<QLineEdit>(page, "Edit1")->setText(text);
        page->BitBtn1Click();
    }
    void reset() { fixtures::child<ui::SearchPage>(program->form1, "TabSheet2")->BitBtn2Click(); }
    // Looks the row up by its exact term, so the tests don't depend on the order the search
    // leaves. Gives -1 when no row has it, and an index made from that is invalid.
    int rowOf(const QString &term) const
    {
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            if (grid->model()->index(row, 0).data().toString() == term)
                return row;
        return -1;
    }
    // Grabs the viewport without the headers, so that visualRect's coordinates can be used on the
    // image directly, as long as one logical pixel is one image pixel.
    QImage rows() const { return grid->viewport()->grab().toImage(); }
    // Where a range of the cell's text is drawn, as the font measures it.
    MarkPlace placeOf(const QModelIndex &index, const ui::MarkRange &range) const
    {
        const QRect cell = grid->visualRect(index);
        // The same margin Qt's styles leave beside an item's text: the focus frame's plus one.
        // Were it different from the painted one, each measured place would shift sideways.
        const int margin =
            grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        const QFontMetricsF metrics(grid->font());
        const QString text = index.data().toString();
        // For 5+3 in "Ez a kép" this is the width of "Ez a ", and the next line adds that of
        // "kép".
        const qreal left = cell.left() + margin + metrics.horizontalAdvance(text.left(range.start));
        const qreal width = metrics.horizontalAdvance(text.mid(range.start, range.length));
        const int top = cell.top() + (cell.height() - qRound(metrics.height())) / 2;
        const int baseline = top + qRound(metrics.ascent());
        // A match may run far beyond the visible rows, as 0+3002 does, so the right end stops
        // inside the viewport and pixels are never read outside the image. The two pixels taken
        // off keep clear of the mark's blended edge.
        const int right = std::min(qRound(left + width) - 2, grid->viewport()->width() - 2);
        // The band ends one pixel above the baseline, which keeps the underline out of the
        // measured fill. QRect's two corners are both inclusive.
        return {QRect(QPoint(qRound(left) + 2, top + 1), QPoint(right, baseline - 1)),
                baseline + qRound(metrics.underlinePos())};
    }

private slots:
    void init() { m_original = QApplication::palette(); }
    void cleanup()
    {
        // The program goes while its own palette is still set, and before the next test builds
        // another.
        program.reset();
        QApplication::setPalette(m_original);
    }

    void rangesInBothColumns_data()
    {
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("termRanges");
        QTest::addColumn<QString>("meaningRanges");
        // Case counts: in "A kép képe, és még egy KÉP." the marks are at 2 and 6, the second
        // inside a longer word, and the capitals at the end get none.
        QTest::newRow("kép, not KÉP") << "kép"
                                      << "Ez a kép"
                                      << "5+3"
                                      << "2+3 6+3";
        // Three matches with a space between stay three ranges and are not joined into one.
        QTest::newRow("next to each other") << "kép"
                                            << "kép"
                                            << "0+3"
                                            << "0+3 4+3 8+3";
        // The _ stands for exactly one character, whichever it is: X in the term, a real _ and a
        // space in the meaning.
        QTest::newRow("_ in the middle") << "a_b"
                                         << "aXb"
                                         << "0+3"
                                         << "0+3 4+3";
        // Accented letters keep their case as well: the small é at 0 and 6 is passed over, and the
        // capital at 9 is marked.
        QTest::newRow("É, not é") << "É"
                                  << "Éjjel"
                                  << "0+1"
                                  << "9+1";
        // The term has no match, so the row is found through its meaning alone and its term cell
        // must stay unmarked.
        QTest::newRow("% in the middle") << "a%z"
                                         << "hosszú"
                                         << ""
                                         << "0+3002";
        // The outer % signs would stretch the match over the whole text; the mark covers just the
        // part between them.
        QTest::newRow("around % kept out") << "%%kép%"
                                           << "kép"
                                           << "0+3"
                                           << "0+3 4+3 8+3";
    }

    void rangesInBothColumns()
    {
        QFETCH(QString, searchText);
        QFETCH(QString, term);
        QFETCH(QString, termRanges);
        QFETCH(QString, meaningRanges);
        start(m_original);
        search(searchText);
        const int row = rowOf(term);
        QVERIFY(row >= 0);
        // The second argument is how many characters the cell shows. Passing the full length means
        // no range is cut.
        const auto marks = [&](int column) {
            const QModelIndex index = grid->model()->index(row, column);
            return shown(cells()->marksShown(index, index.data().toString().size()));
        };
        QCOMPARE(marks(ui::DataSource::TermColumn), termRanges);
        QCOMPARE(marks(ui::DataSource::MeaningColumn), meaningRanges);
    }

    void aMatchRunningPastTheCutIsMarkedAsFarAsItShows()
    {
        start(m_original);
        search(QStringLiteral("a%z"));
        const QModelIndex meaning = grid->model()->index(rowOf(QStringLiteral("hosszú")), 1);
        // With 40 characters shown, the match 0+3002 is reported as 0+40.
        QCOMPARE(shown(cells()->marksShown(meaning, 40)), QStringLiteral("0+40"));
        // At the right edge of the rows, far from where the match ends, the mark's fill shows.
        const ui::MarkLook look = ui::markLook(grid->palette(), QPalette::Active,
                                               grid->palette().color(QPalette::Base), grid->font());
        // The uncut range is measured on purpose, so that its right end falls on the viewport's
        // edge.
        const MarkPlace place = placeOf(meaning, {0, 3002});
        QRect edge = place.fill;
        edge.setLeft(edge.right() - 30);
        QCOMPARE(fixtures::measureTextContrast(rows(), edge).background.name(), look.fill.name());
    }

    void marksAreDrawnWhereTheirRangesStandAndTheResetTakesThemAway()
    {
        start(m_original);
        search(QStringLiteral("kép"));
        const QModelIndex term = grid->model()->index(rowOf(QStringLiteral("Ez a kép")), 0);
        const QModelIndex meaning = grid->model()->index(term.row(), 1);
        // Makes a different row current, so both examined cells are drawn on the plain base colour
        // that the look below is worked out from.
        grid->setCurrentIndex(grid->model()->index(rowOf(QStringLiteral("kép")), 0));
        const ui::MarkLook look = ui::markLook(grid->palette(), QPalette::Active,
                                               grid->palette().color(QPalette::Base), grid->font());
        const QString base = grid->palette().color(QPalette::Base).name();
        const QImage marked = rows();
        for (const QModelIndex &index : {term, meaning}) {
            const Ranges ranges = cells()->marksShown(index, index.data().toString().size());
            QVERIFY(!ranges.isEmpty());
            const MarkPlace place = placeOf(index, ranges.first());
            QCOMPARE(fixtures::measureTextContrast(marked, place.fill).background.name(),
                     look.fill.name());
            // The line under it: one row of pixels in its colour from one end to the other.
            bool underlined = false;
            // Searches from just above the baseline to two pixels past the computed line, since
            // rounding may move it. One row of pixels entirely in the underline's colour is
            // enough.
            for (int y = place.fill.bottom(); y <= place.underlineY + 2 && !underlined; ++y) {
                underlined = true;
                for (int x = place.fill.left(); x <= place.fill.right(); ++x)
                    underlined = underlined && marked.pixelColor(x, y) == look.underline;
            }
            QVERIFY(underlined);
            // Before the first mark, no fill: the text's first letter stands in the base.
            const QRect before(QPoint(grid->visualRect(index).left() + 1, place.fill.top()),
                               QPoint(place.fill.left() - 4, place.fill.bottom()));
            // A mark near the start of the text leaves no room for a strip before it, and then
            // there is nothing to measure.
            if (before.width() > 2)
                QCOMPARE(fixtures::measureTextContrast(marked, before).background.name(), base);
        }

        // What is not marked is drawn as in a cell without marks, to the pixel.
        auto *delegate = const_cast<ui::CellDelegate *>(cells());
        // Clears the marks on the delegate alone, without a new search, so the same rows stay in
        // place and the two images can be compared.
        delegate->setSearchMarks(ui::SearchMarks());
        const QImage plain = rows();
        const QRect cell = grid->visualRect(term);
        // The marks are gone by now, so the list is empty and value falls back to 5+3, the place
        // of "kép" in this term.
        const MarkPlace place = placeOf(term, cells()->marksShown(term, 0).value(0, {5, 3}));
        const QRect unmarked(cell.topLeft(), QPoint(place.fill.left() - 4, cell.bottom()));
        QCOMPARE(marked.copy(unmarked), plain.copy(unmarked));
        // Puts the marks back, so that the reset has something to take away.
        delegate->setSearchMarks(ui::SearchMarks(QStringLiteral("kép")));

        reset();
        QCOMPARE(shown(cells()->marksShown(grid->model()->index(0, 0), 100)), QString());
        // Scans the whole viewport, not just the cells that were marked, because the reset may
        // show other rows in their place.
        const QImage after = rows();
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixelColor(x, y) == look.fill)
                    QFAIL(qPrintable(QStringLiteral("a mark's fill at %1,%2").arg(x).arg(y)));
    }

    // Marking must not leak into the data: the model's text and the name a screen reader gets are
    // both the bare term, without markup.
    void theTextItselfStaysPlain()
    {
        start(m_original);
        search(QStringLiteral("kép"));
        const QModelIndex term = grid->model()->index(rowOf(QStringLiteral("Ez a kép")), 0);
        QCOMPARE(term.data().toString(), QStringLiteral("Ez a kép"));
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
        QAccessibleInterface *cell = table->tableInterface()->cellAt(term.row(), 0);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Ez a kép"));
    }

    // Three palettes by three cell states give nine rows. Fusion's own palette serves as the
    // default, so the result doesn't hang on the desktop's colours.
    void aMarkReadsOnEveryPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("cell"); // other, current with the focus, current without
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QList<std::pair<const char *, QPalette>> palettes = {
            {"default", fusion->standardPalette()},
            {"dark", fixtures::darkPalette()},
            {"high contrast", fixtures::highContrastPalette()}};
        for (const auto &[name, palette] : palettes)
            for (const char *cell : {"other", "current, focused", "current, not focused"})
                QTest::addRow("%s, %s", name, cell) << palette << QString::fromLatin1(cell);
    }

    void aMarkReadsOnEveryPalette()
    {
        QFETCH(QPalette, palette);
        QFETCH(QString, cell);
        start(palette);
        search(QStringLiteral("kép"));
        const QModelIndex term = grid->model()->index(rowOf(QStringLiteral("Ez a kép")), 0);
        const QModelIndex other = grid->model()->index(rowOf(QStringLiteral("kép")), 0);
        // In the "other" state the current cell is moved to another row, so the examined term is
        // drawn as an ordinary cell.
        grid->setCurrentIndex(cell == QLatin1String("other") ? other : term);
        grid->setFocus();
        if (cell == QLatin1String("current, not focused"))
            fixtures::child<QWidget>(program->form1, "PageControl1")->setFocus();
        // Focus may arrive through the event loop, so this waits until the grid has it or has lost
        // it, before the rows are grabbed.
        QTRY_COMPARE(grid->hasFocus(), cell != QLatin1String("current, not focused"));

        const QImage shownRows = rows();
        const MarkPlace place = placeOf(term, {5, 3});
        const fixtures::MeasuredContrast text =
            fixtures::measureTextContrast(shownRows, place.fill);
        const QFont font = grid->font();
        // The contrast asked for depends on the letters' size and weight. QFontInfo gives the
        // pixel size really used, where QFont gives -1 for a font set in points.
        const double asked = fixtures::contrastAskedFor(QFontInfo(font).pixelSize(), font.bold());
        // The cell's own background: its right end, past the short term.
        const QRect cellRect = grid->visualRect(term);
        // Ten pixels wide, and held three pixels off the top and bottom to miss lines along the
        // cell's border.
        const QColor around = fixtures::measureTextContrast(shownRows, QRect(cellRect.right() - 20,
                                                                             cellRect.top() + 3, 10,
                                                                             cellRect.height() - 6))
                                  .background;
        QColor underline;
        // Going down from the baseline at the middle of "kép", the first pixel that differs from
        // the fill is taken as the underline. The letter there is é, which has no tail below the
        // baseline.
        for (int y = place.fill.bottom() + 1; y <= place.underlineY + 2 && !underline.isValid();
             ++y)
            if (shownRows.pixelColor(place.fill.center().x(), y) != text.background)
                underline = shownRows.pixelColor(place.fill.center().x(), y);
        // The mark has to stand out from its cell by its fill or by its underline, so the better
        // of the two counts: a fill at 1.2:1 passes if the line reaches 3:1.
        const double edge = std::max(ui::look::contrastRatio(text.background, around),
                                     ui::look::contrastRatio(underline, around));
        qInfo().noquote() << QStringLiteral("%1: %2 on %3 %4:1; on the cell's %5 %6:1")
                                 .arg(cell, text.ink.name(), text.background.name())
                                 .arg(text.ratio, 0, 'f', 2)
                                 .arg(around.name())
                                 .arg(edge, 0, 'f', 2);
        // The 0.02 allows for colours rounded to whole steps: where 4.5 is asked, 4.48 still
        // passes.
        QVERIFY2(text.ratio >= asked - 0.02, qPrintable(QString::number(text.ratio)));
        QVERIFY2(edge >= 3.0, qPrintable(QString::number(edge)));
    }
};

// Makes the QApplication and runs the private slots as tests. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(GridMarksTest)
#include "tst_grid_marks.moc"
