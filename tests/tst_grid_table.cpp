// SPDX-License-Identifier: MPL-2.0
// The grid as a screen reader's table: the whole result behind it, the rows in sight as children.
// Reading every child then reads the screen and not the result; each cell keeps its true row and
// column, and the grid's events name the cell itself.
#include "store/lexicon_query.h"
#include "tests/support/find_child.h"
#include "tests/support/running_program.h"
#include "ui/accessibility/grid_view.h"
#include "ui/pages.h"
#include "ui/search_page.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStandardItemModel>
#include <QtTest>

using fixtures::RunningProgram;

namespace {

// Rows are numbered from 0, so the last one is 4600 and kShippedSize itself is the first row that
// does not exist; the tests use it both as the expected row count and as the row past the end.
constexpr int kShippedSize = 4601;

// A model that notes every row whose data is asked for.
class RowWatchingModel : public QStandardItemModel {
public:
    // No items are put in: the base class only supplies the row and column counts, and data()
    // makes up the texts.
    RowWatchingModel(int rows, int columns) : QStandardItemModel(rows, columns) {}
    // The role is ignored, so a question about any role counts as asking for the row, and each
    // gets the same text: row 3, column 1 answers "3/1".
    QVariant data(const QModelIndex &index, int) const override
    {
        rowsAsked.insert(index.row());
        return QStringLiteral("%1/%2").arg(index.row()).arg(index.column());
    }
    // Mutable because data() is const. The test empties it after its set-up, so that it holds only
    // what the walk asked for.
    mutable QSet<int> rowsAsked;
};

// The rows the grid shows, first and last, as the screen has them.
QPair<int, int> rowsOnScreen(const QTableView *grid)
{
    // rowAt takes viewport coordinates, so the pixels 0 and height - 1 also count rows that are
    // only partly in view.
    const int first = grid->rowAt(0);
    const int last = grid->rowAt(grid->viewport()->height() - 1);
    // rowAt gives -1 where no row lies, as when the rows end above the bottom edge; the model's
    // last row is then the last shown. An empty model gives {-1, -1}.
    return {first, last < 0 ? grid->model()->rowCount() - 1 : last};
}

// The focus events assistive technology is told of, by the object they name.
QList<QPair<int, int>> focusedCells;
// Qt takes a plain function pointer as its update handler, so the handler can hold no state and
// writes into focusedCells.
void recordFocus(QAccessibleEvent *event)
{
    // Moving the current cell can raise other kinds of event too, and those would break the exact
    // comparison.
    if (event->type() != QAccessible::Focus)
        return;
    QAccessibleInterface *named = event->accessibleInterface();
    QAccessibleTableCellInterface *cell = named ? named->tableCellInterface() : nullptr;
    // A focus event that names no cell is kept as (-1, -1) and not dropped, so an event naming the
    // grid alone makes the comparison fail.
    focusedCells << (cell ? qMakePair(cell->rowIndex(), cell->columnIndex()) : qMakePair(-1, -1));
}

} // namespace

class GridTableTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RunningProgram> program;

    QTableView *grid() const { return fixtures::child<QTableView>(program->form1, "DBGrid1"); }
    // Qt makes the interface on the first request and then hands out the same one for as long as
    // the grid lives, so the tests can ask for it anew at each use.
    QAccessibleInterface *table() const { return QAccessible::queryAccessibleInterface(grid()); }

private slots:
    // Runs once, before the first test; if a check in it fails, Qt Test skips the other tests of
    // the class.
    void initTestCase()
    {
        program = std::make_unique<RunningProgram>(fixtures::plainEntries(kShippedSize));
        program->start();
        program->form1->activateWindow();
        // Only the active window can hold the keyboard focus, and the checks of state().focused
        // and of the focus events depend on it.
        QVERIFY(QTest::qWaitForWindowActive(program->form1));
    }
    void cleanupTestCase() { program.reset(); }
    // Runs before each test, so each starts with the focus in the grid and the first cell current.
    void init()
    {
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->model()->index(0, 0));
    }

    void childrenAreTheRowsInSight_data()
    {
        QTest::addColumn<int>("currentRow"); // -1: Ctrl+End
        QTest::newRow("the top") << 0;
        QTest::newRow("row 4,000") << 4000;
        QTest::newRow("after Ctrl+End") << -1;
    }

    void childrenAreTheRowsInSight()
    {
        QFETCH(int, currentRow);
        if (currentRow < 0)
            QTest::keyClick(grid(), Qt::Key_End, Qt::ControlModifier);
        else
            grid()->setCurrentIndex(grid()->model()->index(currentRow, 0));
        const auto [first, last] = rowsOnScreen(grid());
        QVERIFY(first <= grid()->currentIndex().row() && grid()->currentIndex().row() <= last);

        QAccessibleInterface *face = table();
        QCOMPARE(face->tableInterface()->rowCount(), kShippedSize);
        QCOMPARE(face->tableInterface()->columnCount(), 2);
        QCOMPARE(face->childCount(), 2 + (last - first + 1) * 2);
        // The titles, then each row in sight: its cells, and no nameless one for the indicator
        // column, which a screen reader would read on every row.
        QCOMPARE(face->child(0)->text(QAccessible::Name), QStringLiteral("Kifejezés"));
        QCOMPARE(face->child(1)->role(), QAccessible::ColumnHeader);
        const QRect tableRect = face->rect();
        for (int i = 2; i < face->childCount(); ++i) {
            QAccessibleInterface *child = face->child(i);
            const int row = first + (i - 2) / 2, column = (i - 2) % 2;
            QCOMPARE(face->indexOfChild(child), i);
            QCOMPARE(child->role(), QAccessible::Cell); // no "row header" before every row
            QCOMPARE(child->tableCellInterface()->rowIndex(), row);
            QCOMPARE(child->tableCellInterface()->columnIndex(), column);
            QCOMPARE(child->text(QAccessible::Name), column == 0
                                                         ? QStringLiteral("kifejezés %1").arg(row)
                                                         : QStringLiteral("jelentés %1").arg(row));
            QVERIFY(!child->state().invisible);
            // A cell's place, even the last row's cut by the page, is within the table's.
            QVERIFY(!child->rect().isEmpty());
            QVERIFY2(tableRect.contains(child->rect()), qPrintable(QString::number(i)));
        }
        // The cell with the focus is a child, and it is where the screen reader says it is.
        QAccessibleInterface *current =
            face->tableInterface()->cellAt(grid()->currentIndex().row(), 0);
        QVERIFY(current->state().focused);
        QCOMPARE(face->child(face->indexOfChild(current)), current);
    }

    void theTableIsWhereItShows()
    {
        // The page clips the grid's foot: the table ends where the page does, above the status
        // bar, as a screen reader's highlight and a click at its centre should.
        auto *page = fixtures::child<QWidget>(program->form1, "TabSheet1");
        const QRect pageRect(page->mapToGlobal(QPoint(0, 0)), page->size());
        QVERIFY(grid()->geometry().bottom() > page->rect().bottom()); // the fixture's point
        const QRect tableRect = table()->rect();
        QCOMPARE(tableRect.top(), grid()->mapToGlobal(QPoint(0, 0)).y());
        QCOMPARE(tableRect.bottom(), pageRect.bottom());
        QVERIFY(pageRect.contains(tableRect));
        auto *statusBar = fixtures::child<QWidget>(program->form1, "StatusBar1");
        QVERIFY(
            !tableRect.intersects(QRect(statusBar->mapToGlobal(QPoint(0, 0)), statusBar->size())));

        // A point on a row finds its cell; on the indicator column beside it, no part at all.
        QAccessibleInterface *cell = table()->tableInterface()->cellAt(1, 0);
        const QPoint centre = cell->rect().center();
        QCOMPARE(table()->childAt(centre.x(), centre.y()), cell);
        const QWidget *indicators = grid()->verticalHeader();
        const QPoint beside(indicators->mapToGlobal(indicators->rect().center()).x(), centre.y());
        QVERIFY(table()->childAt(beside.x(), beside.y()) == nullptr);

        program->form1->selectPage(ui::SearchPageIndex);
        QVERIFY(table()->rect().isEmpty()); // nowhere on screen while its page is hidden
        program->form1->selectPage(ui::LexiconPageIndex);
    }

    void aCellScrolledAwayKeepsItsPlace()
    {
        QAccessibleTableInterface *face = table()->tableInterface();
        // cellAt takes the row first, then the column; row 2 is in sight at this point, since init
        // made the first row current.
        QAccessibleInterface *early = face->cellAt(2, 1);
        // Asking for the id enters the interface in Qt's cache, where assistive technology finds
        // it again by that number.
        const QAccessible::Id id = QAccessible::uniqueId(early);
        grid()->setCurrentIndex(grid()->model()->index(3000, 0));
        QCOMPARE(face->cellAt(2, 1), early); // the same object, the same id
        QCOMPARE(QAccessible::uniqueId(face->cellAt(2, 1)), id);
        QCOMPARE(early->tableCellInterface()->rowIndex(), 2);
        QCOMPARE(early->text(QAccessible::Name), QStringLiteral("jelentés 2"));
        QCOMPARE(table()->indexOfChild(early), -1); // no child while out of sight
        // Row 4601 is one past the last, and the answer is null, not an interface for a cell that
        // is not there.
        QVERIFY(face->cellAt(kShippedSize, 0) == nullptr);
    }

    void focusEventsNameTheTrueCell()
    {
        // Qt's views raise these events only while accessibility is active; without it the list
        // would stay empty and the test would fail for no fault of the grid.
        if (!QAccessible::isActive())
            QSKIP("no assistive technology listens here; the bus run (tests/bus) has one");
        focusedCells.clear();
        // The focus and the events still pending from init are let through before the handler goes
        // in, so that they are not recorded as part of the walk.
        QTRY_VERIFY(grid()->hasFocus());
        QCoreApplication::processEvents();
        QAccessible::installUpdateHandler(recordFocus);
        // From (0, 0), Down gives (1, 0). After the jump to (4000, 1), Ctrl+End keeps the column
        // and gives (4600, 1), Left gives (4600, 0), and Ctrl+Home gives (0, 0).
        QTest::keyClick(grid(), Qt::Key_Down);
        grid()->setCurrentIndex(grid()->model()->index(4000, 1));
        QTest::keyClick(grid(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(grid(), Qt::Key_Left);
        QTest::keyClick(grid(), Qt::Key_Home, Qt::ControlModifier);
        // Taken out before the comparison, because a failing QCOMPARE returns at once and would
        // leave the handler in place for the tests that follow.
        QAccessible::installUpdateHandler(nullptr);
        // One event for each step, in order: a doubled event fails the comparison as surely as a
        // missing one.
        const QList<QPair<int, int>> expected = {
            {1, 0}, {4000, 1}, {kShippedSize - 1, 1}, {kShippedSize - 1, 0}, {0, 0}};
        QCOMPARE(focusedCells, expected);
    }

    void theRowsReadAreTheRowsInSight()
    {
        // Reading every child asks the database for no rowset beyond the screen.
        program->form1->findChild<ui::SearchPage *>()->BitBtn2Click(); // a fresh listing
        grid()->setFocus();
        QAccessibleInterface *face = table();
        // The state is read along with the name, since a screen reader asks for both and either
        // could reach for a row that is not loaded.
        for (int i = 0; i < face->childCount(); ++i) {
            face->child(i)->text(QAccessible::Name);
            face->child(i)->state();
        }
        // Exactly one rowset: had a single child asked for a row past it, the count would be
        // higher.
        QCOMPARE(program->form1->query().fetchedCount(), store::LexiconQuery::kRowsetSize);
    }

    void aNewResultDropsTheCells()
    {
        QAccessibleInterface *cell = table()->tableInterface()->cellAt(5, 0);
        const QAccessible::Id id = QAccessible::uniqueId(cell);
        auto *search = program->form1->findChild<ui::SearchPage *>();
        fixtures::child<QLineEdit>(search, "Edit1")->setText(QStringLiteral("kifejezés 12"));
        search->BitBtn1Click();
        QVERIFY(QAccessible::accessibleInterface(id) == nullptr);
        QAccessibleTableInterface *face = table()->tableInterface();
        QCOMPARE(face->rowCount(), fixtures::child<QLabel>(search, "Label12")->text().toInt());
        QCOMPARE(face->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("kifejezés 12"));
        search->BitBtn2Click();
        QCOMPARE(table()->tableInterface()->rowCount(), kShippedSize);
    }
};

// The same, on the grid alone over a model that counts what it is asked.
class GridViewAloneTest : public QObject {
    Q_OBJECT
private slots:
    void aWalkOfTheChildrenAsksForTheRowsInSightOnly_data()
    {
        QTest::addColumn<int>("scrolledTo");
        QTest::newRow("the top") << 0;
        QTest::newRow("the middle") << 230000;
        // The last valid row of the 460,100.
        QTest::newRow("the end") << 460099;
    }
    void aWalkOfTheChildrenAsksForTheRowsInSightOnly()
    {
        QFETCH(int, scrolledTo);
        // Declared before the view, so it is destroyed after it and the view never points at a
        // dead model.
        RowWatchingModel model(460100, 2);
        ui::accessibility::GridView view;
        view.setModel(&model);
        view.resize(667, 528);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.scrollTo(model.index(scrolledTo, 0));
        // Showing and scrolling the view have asked for rows of their own; only what the walk asks
        // for from here on counts.
        model.rowsAsked.clear();

        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&view);
        for (int i = 0; i < face->childCount(); ++i) {
            face->child(i)->text(QAccessible::Name);
            face->child(i)->state();
            face->child(i)->rect();
        }
        const auto [first, last] = rowsOnScreen(&view);
        // Without this the loop below would pass on an empty set, that is, if the walk never
        // reached the model.
        QVERIFY(!model.rowsAsked.isEmpty());
        for (int row : std::as_const(model.rowsAsked))
            QVERIFY2(row >= first && row <= last, qPrintable(QString::number(row)));
        QCOMPARE(face->tableInterface()->rowCount(), 460100);
    }
};

// Written out because QTEST_MAIN runs one test object, and here two share one application.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    GridTableTest program;
    GridViewAloneTest alone;
    // qExec returns the number of failures. The single | runs both objects even if one fails,
    // where || would stop early, and the result is 0 only if both return 0.
    return QTest::qExec(&program, argc, argv) | QTest::qExec(&alone, argc, argv);
}

#include "tst_grid_table.moc"
