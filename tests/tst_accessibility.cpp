// SPDX-License-Identifier: MPL-2.0
// What a screen reader hears: every value on screen, under the role that says what it is.
#include "tests/support/find_child.h"
#include "tests/support/running_program.h"
#include "ui/Unit2.h"
#include "ui/accessibility/accessible_search_box.h"
#include "ui/accessibility/page_tabs.h"
#include "ui/lexicon_page.h"
#include "ui/link_line.h"
#include "ui/maker_settings.h"
#include "ui/search_page.h"
#include "ui/status_panels.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>

using fixtures::RunningProgram;

namespace {

// The objects that assistive technology is told have the focus.
QList<QAccessible::Id> focusNotices;
// Qt takes a plain function pointer as update handler, so the notices go into a variable outside
// the class. Ids are stored instead of pointers because an accessible object may be deleted later;
// its id can still be looked up and then gives null.
void noteFocus(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        focusNotices << QAccessible::uniqueId(event->accessibleInterface());
}

// The focus and tab selection notices, in the order they are sent.
struct Notice {
    QAccessible::Event type;
    QAccessible::Id target;
};
QList<Notice> focusAndSelectionNotices;
void noteFocusAndSelection(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus || event->type() == QAccessible::Selection)
        focusAndSelectionNotices << Notice{event->type(),
                                           QAccessible::uniqueId(event->accessibleInterface())};
}

bool isWithin(QAccessibleInterface *face, QAccessibleInterface *container)
{
    for (; face; face = face->parent()) {
        if (face == container)
            return true;
    }
    return false;
}

// Stops the whole run when there is no interface, which lets callers use the result without a
// check of their own.
QAccessibleInterface *accessibleOf(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return face;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RunningProgram> program;

    QTableView *grid() const
    {
        return program->form1->findChild<QTableView *>(QStringLiteral("DBGrid1"));
    }

    // The name of the title above a cell, as a screen reader asks for it.
    QString columnTitleOf(int row, int column) const
    {
        // Goes from the table to the cell and from the cell to its header, so the answer depends
        // on the cell knowing its own column.
        QAccessibleInterface *cell = accessibleOf(grid())->tableInterface()->cellAt(row, column);
        const auto titles = cell->tableCellInterface()->columnHeaderCells();
        // The grid's table keeps its title cells, as it keeps its other cells.
        return titles.isEmpty() ? QString() : titles.first()->text(QAccessible::Name);
    }

    // How many connections listen to the object's destroyed signal, as Qt's own dump lists them.
    static int receiversOfDestroyed(QObject *object)
    {
        // A message handler cannot capture variables, so the lines are gathered in a static list,
        // which has to be emptied because it survives from call to call.
        static QStringList dump;
        dump.clear();
        // The handler is swapped only around the dump, so that messages from elsewhere keep
        // reaching the test log.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &line) { dump << line; });
        object->dumpObjectInfo();
        qInstallMessageHandler(previous);
        // "signal: destroyed(QObject*)", then a line for each receiver, until the next signal
        // or the signals coming in.
        int count = 0;
        // True while the lines being read belong to the destroyed signal. A heading for destroyed
        // followed by two receiver lines and another signal's heading gives 2; the next heading
        // switches the counting off.
        bool inDestroyed = false;
        for (const QString &line : std::as_const(dump)) {
            if (line.contains(QLatin1String("signal:")) || line.contains(QLatin1String("SIGNALS")))
                inDestroyed = line.contains(QLatin1String("signal: destroyed("));
            else if (inDestroyed)
                ++count;
        }
        return count;
    }

    QObject *control(const QString &name) const
    {
        if (name.startsWith(QLatin1String("Form2.")))
            return program->form2->findChild<QObject *>(name.mid(6));
        if (name.startsWith(QLatin1String("StatusBar1.")))
            return fixtures::child<ui::StatusPanels>(program->form1, "StatusBar1")
                ->findChild<QObject *>(name.mid(11));
        if (name.startsWith(QLatin1String("TabSheet2.")))
            return program->form1->findChild<QObject *>(QStringLiteral("TabSheet2"))
                ->findChild<QObject *>(name.mid(10));
        return program->form1->findChild<QObject *>(name);
    }

private slots:
    // As assistive technology does that asks before the windows are made: the application's
    // object is Qt's own until the program is put together.
    void initTestCase() { QAccessible::queryAccessibleInterface(qApp); }

    // Gives the entry window and both status panels known texts, so that the data rows can expect
    // exact strings. The entry window is filled directly and need not be opened for it.
    void init()
    {
        program = std::make_unique<RunningProgram>(fixtures::awkwardEntries());
        program->start();
        program->form2->setEntry({"crème", "Tejszín; az è francia betű.", 5});
        program->form1->setStatusPanelText(ui::HintPanel, QStringLiteral("Egy tipp"));
        program->form1->setStatusPanelText(ui::ClockPanel, QStringLiteral("9:05:07"));
    }
    void cleanup() { program.reset(); }

    void controlsAreReadAsWhatTheyShow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("text"); // the accessible name, or the value where there is one
        const auto awkward = QString::number(fixtures::awkwardEntries().size());
        QTest::newRow("hit count") << "Label12" << int(QAccessible::StaticText) << awkward;
        QTest::newRow("its caption")
            << "Label11" << int(QAccessible::StaticText) << "Keresés eredménye /találat/:";
        QTest::newRow("entry heading") << "Form2.Panel1" << int(QAccessible::StaticText) << "crème";
        QTest::newRow("entry text, named by its term")
            << "Form2.Memo1" << int(QAccessible::EditableText) << "crème";
        QTest::newRow("grid, named with the size of its result")
            << "DBGrid1" << int(QAccessible::Table)
            << "Lexikon. Keresés eredménye /találat/: " + awkward;
        QTest::newRow("status bar") << "StatusBar1" << int(QAccessible::StatusBar) << "";
        QTest::newRow("hint panel")
            << "StatusBar1.Panel0" << int(QAccessible::StaticText) << "Egy tipp";
        QTest::newRow("clock panel")
            << "StatusBar1.Panel1" << int(QAccessible::StaticText) << "9:05:07";
        QTest::newRow("mail link") << "Label5" << int(QAccessible::Link)
                                   << "E-mail: " + QString::fromUtf8(ui::maker::kEmail);
        QTest::newRow("web link") << "Label6" << int(QAccessible::Link)
                                  << QString::fromUtf8(ui::maker::kWeb1);
        QTest::newRow("store link")
            << "Label9" << int(QAccessible::Link) << "Android alkalmazások - Google Play ";
        QTest::newRow("title line") << "Label1" << int(QAccessible::StaticText) << "Ferdolin";
        QTest::newRow("search caption")
            << "TabSheet2.Label10" << int(QAccessible::StaticText) << "Keresendő kifejezés:";
        // Named through the caption's relation (below) where the platform passes it on.
        QTest::newRow("empty search box")
            << "TabSheet2.Edit1" << int(QAccessible::EditableText)
            << (ui::accessibility::kCaptionByRelationAlone ? "" : "Keresendő kifejezés:");
        // The bars that part the search page: space, with nothing to read.
        QTest::newRow("upper bar") << "TabSheet2.Panel1" << int(QAccessible::Whitespace) << "";
        QTest::newRow("lower bar") << "TabSheet2.Panel2" << int(QAccessible::Whitespace) << "";
    }

    // Compares the role and the Name text. For the entry text the name is the term, not the
    // meaning that the box holds.
    void controlsAreReadAsWhatTheyShow()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, text);
        QObject *object = control(name);
        QVERIFY2(object, qPrintable(name));
        QAccessibleInterface *face = accessibleOf(object);
        QCOMPARE(int(face->role()), role);
        QCOMPARE(face->text(QAccessible::Name), text);
    }

    void searchPageCaptionsLabelTheirControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("hit count") << "Label12"
                                   << "Label11";
        QTest::newRow("search box") << "Edit1"
                                    << "Label10";
    }

    void searchPageCaptionsLabelTheirControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        const auto *page = fixtures::child<ui::SearchPage>(program->form1, "TabSheet2");
        // Label: the paired object is the label of this one.
        const auto relations =
            accessibleOf(page->findChild<QObject *>(control))->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first->object(), page->findChild<QObject *>(caption));
    }

    void countIsReadAfterASearch()
    {
        auto *page = fixtures::child<ui::SearchPage>(program->form1, "TabSheet2");
        fixtures::child<QLineEdit>(page, "Edit1")->setText(QStringLiteral("è"));
        page->BitBtn1Click();
        QCOMPARE(accessibleOf(fixtures::child<QLabel>(page, "Label12"))->text(QAccessible::Name),
                 QStringLiteral("1"));
        QCOMPARE(accessibleOf(grid())->text(QAccessible::Name),
                 QStringLiteral("Lexikon. Keresés eredménye /találat/: 1"));
        QCOMPARE(accessibleOf(grid())->tableInterface()->rowCount(), 1);
        QCOMPARE(columnTitleOf(0, 0), QStringLiteral("Kifejezés"));
    }

    void columnTitlesAreReadAsShown_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::newRow("term") << 0 << "Kifejezés";
        QTest::newRow("meaning") << 1 << "Jelentés";
    }

    // Asks through a cell of row 3, away from the title, and then asks the model, so that the
    // spoken title and the shown one cannot drift apart.
    void columnTitlesAreReadAsShown()
    {
        // Where a screen reader says which cell it is in, it names the column by its title.
        QFETCH(int, column);
        QFETCH(QString, title);
        QCOMPARE(columnTitleOf(3, column), title);
        QCOMPARE(grid()->model()->headerData(column, Qt::Horizontal).toString(), title);
    }

    void theTableIsTheWholeResult()
    {
        // A table with more rows than one rowset: a screen reader hears its whole size, and
        // reaches its far cells, before any of them has been read.
        RunningProgram big(fixtures::plainEntries(137));
        big.start();
        auto *table = big.form1->findChild<QTableView *>(QStringLiteral("DBGrid1"));
        QAccessibleTableInterface *face = accessibleOf(table)->tableInterface();
        QCOMPARE(face->rowCount(), 137);
        QCOMPARE(accessibleOf(table)->text(QAccessible::Name),
                 QStringLiteral("Lexikon. Keresés eredménye /találat/: 137"));
        QAccessibleInterface *last = face->cellAt(136, 0);
        QCOMPARE(last->text(QAccessible::Name), QStringLiteral("kifejezés 136"));
        QCOMPARE(last->tableCellInterface()->rowIndex(), 136);

        auto *page = fixtures::child<ui::SearchPage>(big.form1, "TabSheet2");
        fixtures::child<QLineEdit>(page, "Edit1")->setText(QStringLiteral("jelentés 1"));
        page->BitBtn1Click();
        QCOMPARE(QString::number(face->rowCount()),
                 fixtures::child<QLabel>(page, "Label12")->text());
        QCOMPARE(face->rowCount(), 1 + 10 + 37); // 1, 10 to 19 and 100 to 136
    }

    void searchBoxTextIsOneRunOfAttributes()
    {
        auto *box = fixtures::child<QLineEdit>(program->form1, "Edit1");
        program->form1->selectPage(ui::SearchPageIndex);
        box->setText(QStringLiteral("függvény"));
        box->selectAll(); // as the Tab key leaves a filled box
        QAccessibleTextInterface *text = accessibleOf(box)->textInterface();
        QVERIFY(text);
        int start = -1, end = -1;
        for (int offset : {0, 4, 7}) {
            text->attributes(offset, &start, &end);
            QCOMPARE(std::pair(start, end),
                     std::pair(0, 8)); // the whole text, wherever it is asked
        }
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 8));
        QCOMPARE(text->text(start, end), QStringLiteral("függvény"));
        QCOMPARE(accessibleOf(box)->text(QAccessible::Value), QStringLiteral("függvény"));
        QVERIFY(accessibleOf(box)->state().editable);

        // The characters' places on screen, and back.
        QRect previous;
        for (int offset = 0; offset < 8; ++offset) {
            const QRect character = text->characterRect(offset);
            QVERIFY2(character.width() > 0, qPrintable(QString::number(offset)));
            QVERIFY(character.left() >= previous.right());
            QCOMPARE(text->offsetAtPoint(character.center() - QPoint(character.width() / 4, 0)),
                     offset);
            previous = character;
        }

        QAccessibleEditableTextInterface *editable = accessibleOf(box)->editableTextInterface();
        QVERIFY(editable);
        editable->replaceText(0, 3, QStringLiteral("F"));
        QCOMPARE(box->text(), QStringLiteral("Fgvény"));
    }

    void aPageThatBecomesCurrentIsANewAccessibleObject()
    {
        // The id stands for the accessible object, not for the widget. The widget stays the same
        // throughout, so a changed id means that its object was replaced.
        const auto idOf = [this](int page) {
            auto *pages = fixtures::child<QTabWidget>(program->form1, "PageControl1");
            return QAccessible::uniqueId(
                QAccessible::queryAccessibleInterface(pages->widget(page)));
        };
        // Both ids are taken before the switch, so that the page being entered and a page not
        // entered can each be compared with their earlier state.
        const QAccessible::Id about = idOf(ui::AboutPageIndex),
                              lexicon = idOf(ui::LexiconPageIndex);
        program->form1->selectPage(ui::AboutPageIndex);
        QVERIFY(idOf(ui::AboutPageIndex) != about);
        QCOMPARE(idOf(ui::LexiconPageIndex), lexicon); // a page left keeps its object
    }

    void renewingAPageLeavesNoWatchOnItBehind()
    {
        // Qt's cache would keep one more connection to the page's end at every renewal.
        auto *pages = fixtures::child<QTabWidget>(program->form1, "PageControl1");
        // Goes back and forth five times, so that a connection left behind at each renewal would
        // add up well beyond the limit below.
        for (int i = 0; i < 5; ++i) {
            program->form1->selectPage(ui::SearchPageIndex);
            program->form1->selectPage(ui::LexiconPageIndex);
        }
        for (int page : {ui::SearchPageIndex, ui::LexiconPageIndex}) {
            const int receivers = receiversOfDestroyed(pages->widget(page));
            // One receiver is allowed for the cache's own connection to the object it holds now; a
            // page with none passes as well.
            QVERIFY2(receivers <= 1, qPrintable(QString::number(receivers)));
        }
    }

    // A page comes back by any of the user's ways to it: the menu, Ctrl+Tab, the tab bar, or a
    // search, which lands on the lexicon page.
    void reachPage(int page, const QString &route)
    {
        auto *pages = fixtures::child<QTabWidget>(program->form1, "PageControl1");
        if (route == QLatin1String("menu")) {
            const char *items[] = {"Lexikon1", "Keress1", "Bemutatkozs1"};
            fixtures::child<QAction>(program->form1, items[page])->trigger();
        } else if (route == QLatin1String("Ctrl+Tab")) {
            for (int i = 0; i < 3 && pages->currentIndex() != page; ++i)
                QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
        } else if (route == QLatin1String("Ctrl+Shift+Tab")) {
            for (int i = 0; i < 3 && pages->currentIndex() != page; ++i)
                QTest::keyClick(pages, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (route == QLatin1String("tab bar")) {
            QTabBar *tabs = pages->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        } else {
            auto *search = fixtures::child<ui::SearchPage>(program->form1, "TabSheet2");
            fixtures::child<QLineEdit>(search, "Edit1")->setText(QStringLiteral("è"));
            search->BitBtn1Click();
        }
        QCOMPARE(pages->currentIndex(), page);
    }

    // Three pages by three routes give nine rows, and the search adds a tenth for the only page it
    // can reach.
    void everyLineOfAPageIsNewWhenThePageComesBack_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("route");
        const char *names[] = {"lexicon", "search", "about"};
        for (int page : {ui::LexiconPageIndex, ui::SearchPageIndex, ui::AboutPageIndex}) {
            for (const char *route : {"menu", "Ctrl+Tab", "tab bar"})
                QTest::addRow("%s page by %s", names[page], route) << page << route;
        }
        QTest::newRow("lexicon page by a search") << int(ui::LexiconPageIndex) << "search";
    }

    void everyLineOfAPageIsNewWhenThePageComesBack()
    {
        // Read while the page was hidden, as a flat review on another page reads it: a screen
        // reader keeps what it read then unless the objects are new.
        QFETCH(int, page);
        QFETCH(QString, route);
        auto *pages = fixtures::child<QTabWidget>(program->form1, "PageControl1");
        // Picks a different page, so that the one under test is hidden: page 2 gives (2 + 1) % 3 =
        // 0.
        program->form1->selectPage(ui::Page((page + 1) % 3));
        QWidget *shown = pages->widget(page);
        // The search is recursive, so widgets nested inside others are checked too; the page
        // itself is not among its own children and is added in front.
        QList<QWidget *> lines = shown->findChildren<QWidget *>();
        lines.prepend(shown);
        QHash<QWidget *, QAccessible::Id> metHidden;
        for (QWidget *line : std::as_const(lines)) {
            QAccessibleInterface *face = accessibleOf(line);
            // Makes sure the page really is hidden while it is read; otherwise the comparison
            // below would not test a return to it.
            QVERIFY(face->state().invisible);
            // Asking for the object makes Qt create and cache it, so every line has an old object
            // that the renewal must replace.
            metHidden.insert(line, QAccessible::uniqueId(face));
        }
        reachPage(page, route);
        for (QWidget *line : std::as_const(lines)) {
            QAccessibleInterface *face = accessibleOf(line);
            // Widgets are the keys of the hash and are not recreated, so each one can be asked
            // again and its new id held against the old.
            QVERIFY2(QAccessible::uniqueId(face) != metHidden.value(line),
                     qPrintable(line->objectName()));
            // isHidden() is true only for a label hidden in its own right. Such a label may stay
            // invisible, while the others must now be reported as visible.
            if (qobject_cast<QLabel *>(line) && !line->isHidden())
                QVERIFY2(!face->state().invisible, qPrintable(line->objectName()));
        }
    }

    // The target page follows from the route: a search leads to the lexicon page, the other three
    // to the search page.
    void theFocusIsToldOfOnTheNewObjects_data()
    {
        QTest::addColumn<QString>("route");
        for (const char *route : {"menu", "Ctrl+Tab", "tab bar", "search"})
            QTest::newRow(route) << route;
    }

    void theFocusIsToldOfOnTheNewObjects()
    {
        // A page is renewed before the focus moves into it: a screen reader told of the focus on
        // an object that is gone says nothing.
        QFETCH(QString, route);
        if (!QAccessible::isActive())
            QSKIP("no assistive technology listens here; the bus run (tests/bus) has one");
        auto *button = fixtures::child<QPushButton>(program->form1, "BitBtn1");
        const bool toLexicon = route == QLatin1String("search");
        program->form1->selectPage(toLexicon ? ui::SearchPageIndex : ui::LexiconPageIndex);
        program->form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program->form1));
        (toLexicon ? static_cast<QWidget *>(button) : grid())->setFocus();
        QCoreApplication::processEvents();
        focusNotices.clear();
        QAccessible::installUpdateHandler(noteFocus);
        reachPage(toLexicon ? ui::LexiconPageIndex : ui::SearchPageIndex, route);
        QCoreApplication::processEvents();
        QAccessible::installUpdateHandler(nullptr);
        QVERIFY(!focusNotices.isEmpty());
        for (const QAccessible::Id id : std::as_const(focusNotices))
            QVERIFY(QAccessible::accessibleInterface(id));
    }

    void theFocusIsInsideTheSelectedTab_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("route");
        const char *names[] = {"lexicon", "search", "about"};
        for (int page : {ui::LexiconPageIndex, ui::SearchPageIndex, ui::AboutPageIndex}) {
            for (const char *route : {"menu", "Ctrl+Tab", "Ctrl+Shift+Tab", "tab bar"})
                QTest::addRow("%s page by %s", names[page], route) << page << route;
        }
        QTest::newRow("lexicon page by a search") << int(ui::LexiconPageIndex) << "search";
    }

    void theFocusIsInsideTheSelectedTab()
    {
        // Qt 6.7 and later tell of the newly selected tab, and Orca 48 takes that after the focus
        // that moved into the page, whatever order they come in: a selected tab outside which
        // the focus lies pulls Orca's focus back to the tab, and the page goes unread.
        QFETCH(int, page);
        QFETCH(QString, route);
        if (!QAccessible::isActive())
            QSKIP("no assistive technology listens here; the bus run (tests/bus) has one");
        auto *pages = fixtures::child<QTabWidget>(program->form1, "PageControl1");
        const int from =
            route == QLatin1String("search") ? int(ui::SearchPageIndex) : (page + 2) % 3;
        program->form1->selectPage(ui::Page(from));
        program->form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program->form1));
        // The focus on the page left, as where a user moves on from it.
        const auto controls = pages->widget(from)->findChildren<QWidget *>();
        const auto focusable = std::find_if(controls.begin(), controls.end(), [](QWidget *w) {
            return w->isVisible() && (w->focusPolicy() & Qt::TabFocus) != 0;
        });
        QVERIFY(focusable != controls.end());
        (*focusable)->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(pages->widget(from)->isAncestorOf(QApplication::focusWidget()));
        focusAndSelectionNotices.clear();
        QAccessible::installUpdateHandler(noteFocusAndSelection);
        reachPage(page, route);
        QCoreApplication::processEvents();
        QAccessible::installUpdateHandler(nullptr);

        // Where each selection of a tab leaves the focus, after whatever focus moves follow it (a
        // key that passes a page on its way selects that page's tab first), lies inside the tab.
        QList<std::pair<QAccessibleInterface *, QAccessibleInterface *>> tabAndFocus;
        QAccessibleInterface *focus = nullptr;
        for (const Notice &notice : std::as_const(focusAndSelectionNotices)) {
            QAccessibleInterface *target = QAccessible::accessibleInterface(notice.target);
            QVERIFY(target);
            if (notice.type == QAccessible::Selection && target->role() == QAccessible::PageTab)
                tabAndFocus.append({target, nullptr});
            else if (notice.type == QAccessible::Focus)
                focus = target;
            if (!tabAndFocus.isEmpty() && notice.type == QAccessible::Focus)
                tabAndFocus.last().second = target;
        }
        QVERIFY(focus);
        QVERIFY(isWithin(focus, accessibleOf(QApplication::focusWidget())));
        QVERIFY(pages->widget(page)->isAncestorOf(QApplication::focusWidget()));
        for (const auto &[tab, focusAfter] : std::as_const(tabAndFocus)) {
            QVERIFY2(focusAfter && isWithin(focusAfter, tab),
                     qPrintable(tab->text(QAccessible::Name)));
        }
        if (!tabAndFocus.isEmpty())
            QCOMPARE(tabAndFocus.last().first->child(0)->object(), pages->widget(page));
    }

    void theTabsObjectsGoWithTheirTabsAndTheirBar()
    {
        // The tabs' objects have no widget of their own for Qt's cache to watch: a removed tab,
        // or the bar's end, must take them along, or a screen reader would meet a stale tab.
        auto tabs = std::make_unique<ui::accessibility::PageTabs>();
        for (const char *name : {"&a", "b"})
            tabs->addTab(new QWidget, QString::fromLatin1(name));
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
        QCOMPARE(bar->childCount(), 2);
        QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("a"));
        QCOMPARE(bar->child(1)->child(0)->object(), tabs->widget(1));
        QCOMPARE(bar->child(1)->child(0)->parent(), bar->child(1));
        const QAccessible::Id first = QAccessible::uniqueId(bar->child(0));
        const QAccessible::Id second = QAccessible::uniqueId(bar->child(1));

        tabs->removeTab(0);
        QVERIFY(!QAccessible::accessibleInterface(first));
        QVERIFY(!QAccessible::accessibleInterface(second));
        bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
        QCOMPARE(bar->childCount(), 1);
        QCOMPARE(bar->child(0)->child(0)->object(), tabs->widget(0));

        const QAccessible::Id left = QAccessible::uniqueId(bar->child(0));
        tabs.reset();
        QVERIFY(!QAccessible::accessibleInterface(left));
    }

    void renewingKeepsEveryOtherWatchOnALine()
    {
        // Only the watch that Qt's cache of accessible objects left behind goes.
        auto *line = fixtures::child<QLabel>(program->form1, "Label2");
        int heard = 0;
        const auto watch = connect(line, &QObject::destroyed, this, [&heard] { ++heard; });
        for (int i = 0; i < 5; ++i) {
            program->form1->selectPage(ui::SearchPageIndex);
            accessibleOf(line);
            program->form1->selectPage(ui::AboutPageIndex);
            accessibleOf(line);
        }
        QCOMPARE(receiversOfDestroyed(line), 2); // ours, and the cache's for the object it has
        emit line->destroyed(line);
        disconnect(watch);
        QCOMPARE(heard, 1);
    }

    // The name of this box is the term, so the description is where a listener learns that the
    // text is the meaning.
    void entryTextSaysWhatItIs()
    {
        QCOMPARE(accessibleOf(program->form2->findChild<QObject *>(QStringLiteral("Memo1")))
                     ->text(QAccessible::Description),
                 QStringLiteral("Jelentés"));
    }

    void entryTextKeepsEveryOffsetWithinTheText_data()
    {
        QTest::addColumn<int>("beyond"); // how far past the end (or, below 0, before the start)
        QTest::newRow("at the end") << 0;
        QTest::newRow("one past the end") << 1;
        QTest::newRow("far past the end") << 50;
        QTest::newRow("before the start") << -1;
    }

    void entryTextKeepsEveryOffsetWithinTheText()
    {
        // Orca, at the end of reading all of the meaning, asks for the character at the end
        // (from the end to one past it) and puts the caret there. An offset outside the text is
        // its nearer end, and the box says nothing of it on the program's output.
        QFETCH(int, beyond);
        const QString meaning = QStringLiteral("Első mondat. Második mondat.\nÚj bekezdés.");
        program->form2->setEntry({"crème", meaning.toStdString(), 5});
        QAccessibleTextInterface *text =
            accessibleOf(program->form2->findChild<QObject *>(QStringLiteral("Memo1")))
                ->textInterface();
        QVERIFY(text);
        const int length = int(meaning.size());
        QCOMPARE(text->characterCount(), length);
        const int offset = beyond < 0 ? beyond : length + beyond;
        const int nearerEnd = beyond < 0 ? 0 : length;

        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &message) {
                if (type != QtDebugMsg && type != QtInfoMsg)
                    warnings << message;
            });
        const QString past = text->text(offset, offset + 1);
        const QString whole = text->text(0, offset);
        int start = -1, end = -1;
        QStringList units;
        for (auto boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::LineBoundary, QAccessible::ParagraphBoundary}) {
            units << text->textAtOffset(offset, boundary, &start, &end);
            units << text->textAfterOffset(offset, boundary, &start, &end);
            units << text->textBeforeOffset(offset, boundary, &start, &end);
        }
        text->attributes(offset, &start, &end);
        const QRect place = text->characterRect(offset);
        text->setSelection(0, offset, offset + 1);
        const int selected = text->selectionCount();
        text->setCursorPosition(offset);
        qInstallMessageHandler(previous);

        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        QCOMPARE(past, QString());
        QCOMPARE(whole, beyond < 0 ? QString() : meaning);
        QCOMPARE(std::pair(start, end), std::pair(0, length)); // one run of attributes
        QVERIFY(place.isEmpty());
        QCOMPARE(selected, 0);
        QCOMPARE(text->cursorPosition(), nearerEnd);
        QCOMPARE(fixtures::child<QPlainTextEdit>(program->form2, "Memo1")->textCursor().position(),
                 nearerEnd);
        QCOMPARE(units.at(12), // the paragraph at the offset: the last one, or the first
                 beyond < 0 ? QStringLiteral("Első mondat. Második mondat.")
                            : QStringLiteral("Új bekezdés."));
    }

    void entryTextCharactersAreFoundWhereTheyShow()
    {
        // A meaning that wraps: each character's place on screen, and back, on every line.
        const QString meaning = QStringLiteral("Hosszú jelentés, ").repeated(12);
        program->form2->setEntry({"crème", meaning.toStdString(), 5});
        program->form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(program->form2));
        QAccessibleTextInterface *text =
            accessibleOf(fixtures::child<QPlainTextEdit>(program->form2, "Memo1"))->textInterface();
        QSet<int> lineTops;
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect character = text->characterRect(offset);
            QVERIFY2(character.width() > 0 && character.height() > 0,
                     qPrintable(QString::number(offset)));
            QCOMPARE(text->offsetAtPoint(character.center()), offset);
            lineTops << character.top();
        }
        QVERIFY(lineTops.size() > 1);
        program->form2->hide();
    }

    void statusBarHoldsBothPanels()
    {
        QAccessibleInterface *bar =
            accessibleOf(fixtures::child<ui::StatusPanels>(program->form1, "StatusBar1"));
        QStringList children;
        // Children are read in index order, so the comparison covers the number of panels and
        // their order as well as their texts.
        for (int i = 0; i < bar->childCount(); ++i)
            children << bar->child(i)->text(QAccessible::Name);
        QCOMPARE(children, (QStringList{QStringLiteral("Egy tipp"), QStringLiteral("9:05:07")}));
    }

    void linksArePressedThroughTheInterface()
    {
        auto *link = fixtures::child<ui::LinkLine>(program->form1, "Label7");
        QAccessibleActionInterface *actions = accessibleOf(link)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(program->opener.opened, QStringList(QString::fromUtf8(ui::maker::kWeb2)));
        QCOMPARE(accessibleOf(link)->text(QAccessible::Description),
                 QStringLiteral("Cím behívása Internet programba !"));
    }

    // A window that does not show is no child of the application: a screen reader that goes on
    // from the main window's last object to the application's next child must not find it.
    void onlyWindowsThatShowAreTheApplicationsChildren_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closed");
        QTest::newRow("the entry window, open") << "Form2" << false;
        QTest::newRow("the entry window, closed") << "Form2" << true;
        QTest::newRow("a message box, open") << "box" << false;
        QTest::newRow("a message box, closed") << "box" << true;
    }
    void onlyWindowsThatShowAreTheApplicationsChildren()
    {
        QFETCH(QString, window);
        QFETCH(bool, closed);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ferdolin"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No, program->form1);
        QWidget *top = window == QLatin1String("Form2") ? static_cast<QWidget *>(program->form2)
                                                        : static_cast<QWidget *>(&box);
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top));
        if (closed)
            top->close();
        QCOMPARE(top->isVisible(), !closed);

        QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
        QList<QObject *> children;
        for (int index = 0; index < application->childCount(); ++index)
            children << application->child(index)->object();
        QVERIFY(children.contains(program->form1));
        QCOMPARE(children.contains(top), !closed);
        QCOMPARE(application->indexOfChild(accessibleOf(top)), children.indexOf(top));
        const QPoint centre = top->geometry().center();
        QAccessibleInterface *under = application->childAt(centre.x(), centre.y());
        QVERIFY(!closed || !under || under->object() != top);
    }

    void currentRowMarkerIsNotText()
    {
        auto *grid = fixtures::child<QTableView>(program->form1, "DBGrid1");
        grid->setCurrentIndex(grid->model()->index(2, 0));
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            QCOMPARE(grid->model()->headerData(row, Qt::Vertical).toString(), QString());
    }
};

// The variant with a QApplication is needed, because the tests create widgets.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
