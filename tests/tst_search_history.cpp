// SPDX-License-Identifier: MPL-2.0
// This run's search texts at hand in the search box: Up and Down, the Alt+Down list, a new run.
#include "tests/support/find_child.h"
#include "tests/support/fixture_lexicon.h"
#include "tests/support/watched_program.h"
#include "ui/Unit1.h"
#include "ui/recall_list.h"
#include "ui/search_box.h"
#include "ui/search_page.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The text changes and caret moves that assistive technology is told of, on any object.
struct TextNotice {
    // An insertion leaves "removed" empty, a removal leaves "inserted" empty, and a caret move
    // leaves both empty, so a replay can treat the text notices alike.
    QAccessible::Event type;
    QString removed, inserted;
    int caret;
};
// Global because the update handler is a plain function with no object to write to. The lists
// outlive a test, so a test clears the one it reads before the key it watches.
QList<TextNotice> textNotices;
// The texts of the objects that are told to have the focus.
QStringList focusNotices;

// The event's type decides which subclass it is, so each cast below is valid only under its own
// case label.
void noteTextAndFocus(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextUpdated: {
        const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        textNotices << TextNotice{event->type(), update->textRemoved(), update->textInserted(),
                                  update->cursorPosition()};
        break;
    }
    case QAccessible::TextInserted: {
        const auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
        textNotices << TextNotice{
            event->type(), {}, insert->textInserted(), insert->cursorPosition()};
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *remove = static_cast<QAccessibleTextRemoveEvent *>(event);
        textNotices << TextNotice{
            event->type(), remove->textRemoved(), {}, remove->cursorPosition()};
        break;
    }
    case QAccessible::TextCaretMoved:
        textNotices << TextNotice{
            event->type(),
            {},
            {},
            static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition()};
        break;
    case QAccessible::Focus:
        // An event can name a child of its object, and the interface is then the child's. This is
        // how a list row's own text gets here, not just the list's name.
        if (QAccessibleInterface *face = event->accessibleInterface())
            focusNotices << face->text(QAccessible::Name);
        break;
    default:
        break;
    }
}

// Types the text as a keyboard does, letter by letter; QTest's own types ASCII alone.
void type(QWidget *widget, const QString &text)
{
    for (const QChar letter : text) {
        for (QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // The key code is 0 and the letter travels in the event's text, which is what a line
            // edit inserts. So "ö" needs no key of its own.
            QKeyEvent event(kind, 0, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(widget, &event);
        }
    }
}

} // namespace

// Each test gets a program of its own from init() and loses it in cleanup(), so no search made in
// one test is remembered in the next.
class SearchHistoryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<fixtures::WatchedProgram> program;
    // These point into the windows of the running program and own nothing. They dangle once the
    // program is reset, until startProgram() looks them up again.
    ui::SearchPage *page = nullptr;
    ui::SearchBox *Edit1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    QLabel *Label12 = nullptr;
    QTabWidget *PageControl1 = nullptr;

    void startProgram()
    {
        program = std::make_unique<fixtures::WatchedProgram>(fixtures::awkwardEntries());
        page = fixtures::child<ui::SearchPage>(program->form1, "TabSheet2");
        Edit1 = fixtures::child<ui::SearchBox>(page, "Edit1");
        BitBtn1 = fixtures::child<QPushButton>(page, "BitBtn1");
        BitBtn2 = fixtures::child<QPushButton>(page, "BitBtn2");
        Label12 = fixtures::child<QLabel>(page, "Label12");
        PageControl1 = fixtures::child<QTabWidget>(program->form1, "PageControl1");
        program->form1->activateWindow();
        // A widget has the focus only while its window is active, so without this wait the focus
        // checks in the tests could fail by chance.
        QVERIFY(QTest::qWaitForWindowActive(program->form1));
        backToTheBox();
    }
    // A search leaves the lexicon page in front. The search page has to be shown again before its
    // box can take the focus and the keys that follow.
    void backToTheBox()
    {
        program->form1->selectPage(ui::SearchPageIndex);
        Edit1->setFocus();
    }
    // As a user does it: the text in the box, then a click on the search button.
    void search(const QString &text)
    {
        Edit1->setText(text);
        QTest::mouseClick(BitBtn1, Qt::LeftButton);
        // Turning to the lexicon page is the sign that the search ran. A search that is meant to
        // fail therefore does not go through this helper.
        QCOMPARE(PageControl1->currentIndex(), ui::LexiconPageIndex);
        backToTheBox();
    }
    // Gives the list only when it is open and holds the focus, for the tests send their keys
    // straight to it. With no popup, or one of another kind, the cast gives null; a list without
    // the focus gives null as well, but leaves a warning to tell the two apart.
    ui::RecallList *openList()
    {
        QTest::keyClick(Edit1, Qt::Key_Down, Qt::AltModifier);
        auto *list = qobject_cast<ui::RecallList *>(QApplication::activePopupWidget());
        if (list && !list->hasFocus())
            qWarning("the list is open without the focus");
        return list && list->hasFocus() ? list : nullptr;
    }
    QStringList rowsOf(const QListWidget *list)
    {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        return rows;
    }

private slots:
    void init() { startProgram(); }
    void cleanup()
    {
        // Also runs after a test that stopped at a failed check. The handler goes first, so that
        // closing the windows adds no notices to the lists.
        QAccessible::installUpdateHandler(nullptr);
        program.reset();
    }

    // Steps, each one of: "search:TEXT" searches for it, "set:TEXT" puts it in the box as
    // typed, "type:TEXT" types it after what is there, "reset" clicks the reset button, and
    // "up=TEXT" or "down=TEXT" press the key and expect the box to hold that text then.
    void upAndDownStepThroughThisRunsSearches_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("remembered");
        // The last search leaves "szilva" in the box, so rows that go on from here without "set:"
        // or "reset" start on the newest text and not below it.
        const QStringList threeSearches = {"search:alma", "search:körte", "search:szilva"};
        // The box already shows "szilva", so the first Up passes on to "körte". The second
        // "up=alma" and the second "down=szilva" press against the ends, and the text stays.
        QTest::newRow("newest first, stopping at either end")
            << threeSearches + QStringList{"up=körte",   "up=alma",     "up=alma",
                                           "down=körte", "down=szilva", "down=szilva"}
            << QStringList{"szilva", "körte", "alma"};
        // An emptied box stands below the newest text, so here the first Up brings "szilva" and
        // not "körte".
        QTest::newRow("from an empty box the newest first, and back to the empty box")
            << threeSearches +
                   QStringList{"set:", "up=szilva", "up=körte", "down=szilva", "down=", "down="}
            << QStringList{"szilva", "körte", "alma"};
        // The second search for "alma" moves it above "körte" instead of adding a third line, so
        // the third Up already finds the oldest.
        QTest::newRow("a repeat moves to the top, standing once")
            << QStringList{"search:alma", "search:körte", "search:alma", "set:",
                           "up=alma",     "up=körte",     "up=körte"}
            << QStringList{"alma", "körte"};
        QTest::newRow("the text being typed comes back below the newest")
            << QStringList{"search:alma", "search:körte", "set:kö", "up=körte",
                           "up=alma",     "down=körte",   "down=kö"}
            << QStringList{"körte", "alma"};
        // Typing "fa" after the recalled "alma" gives "almafa", which now stands below the newest
        // text: Down leaves it there, Up goes to "körte", and two Downs from "alma" bring it back.
        QTest::newRow("typing after recalling makes that the text being typed")
            << QStringList{"search:alma", "search:körte", "set:",        "up=körte",
                           "up=alma",     "type:fa",      "down=almafa", "up=körte",
                           "up=alma",     "down=körte",   "down=almafa"}
            << QStringList{"körte", "alma"};
        QTest::newRow("the empty search is no line to recall")
            << QStringList{"search:", "search:alma", "search:", "set:", "up=alma", "up=alma"}
            << QStringList{"alma"};
        // The step "search: abc" keeps its blank, because the step is split at the colon alone.
        // The three texts stay three lines, newest first.
        QTest::newRow("texts differing in case or blanks are searches of their own")
            << QStringList{"search:ABC", "search:abc", "search: abc", "set:",
                           "up= abc",    "up=abc",     "up=ABC"}
            << QStringList{" abc", "abc", "ABC"};
        // After the reset the steps start over below the newest text: Up brings "szilva", although
        // "körte" was shown before the click.
        QTest::newRow("the reset empties the box and keeps the list")
            << threeSearches + QStringList{"up=körte", "reset", "up=szilva", "down="}
            << QStringList{"szilva", "körte", "alma"};
        QTest::newRow("before any search the keys leave the box as it is")
            << QStringList{"set:kö", "up=kö", "down=kö"} << QStringList{};
    }
    void upAndDownStepThroughThisRunsSearches()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, remembered);
        for (const QString &step : steps) {
            // Takes everything after the first colon or equals sign: "up=körte" gives "körte",
            // while "down=" and "reset" give an empty text.
            const QString argument =
                step.section(QRegularExpression(QStringLiteral("[:=]")), 1, -1);
            if (step.startsWith(QLatin1String("search:"))) {
                search(argument);
            } else if (step.startsWith(QLatin1String("set:"))) {
                // Emptied and filled by key events, not by setText(), so that the box takes it as
                // the user's own typing. An empty argument types nothing and leaves the box empty.
                Edit1->selectAll();
                QTest::keyClick(Edit1, Qt::Key_Delete);
                type(Edit1, argument);
            } else if (step.startsWith(QLatin1String("type:"))) {
                type(Edit1, argument);
            } else if (step == QLatin1String("reset")) {
                QTest::mouseClick(BitBtn2, Qt::LeftButton);
                backToTheBox();
                QCOMPARE(Edit1->text(), QString());
            } else {
                // Any step not matched above ends here, and one that does not begin with "up"
                // presses Down. A new kind of step needs a branch of its own before this one.
                QTest::keyClick(Edit1,
                                step.startsWith(QLatin1String("up")) ? Qt::Key_Up : Qt::Key_Down);
                QVERIFY2(Edit1->text() == argument,
                         qPrintable(step + QStringLiteral(": the box holds ") + Edit1->text()));
                // The caret at the end, as a shell leaves it, and nothing selected.
                QCOMPARE(Edit1->cursorPosition(), int(argument.size()));
                QVERIFY(!Edit1->hasSelectedText());
            }
        }
        // Compared after the last step, newest first, so it also shows that stepping up and down
        // did not reorder the list.
        QCOMPARE(Edit1->history().texts(), remembered);
    }

    void aSearchThatFailsIsKeptToBeTriedAgain()
    {
        program->form1->closeDatabase(); // every statement now fails
        Edit1->setText(QStringLiteral("alma"));
        QTest::mouseClick(BitBtn1, Qt::LeftButton);
        QCOMPARE(program->dialogs.errors.size(), 1);
        // The text is remembered although the search ended in an error, so Up can bring it back
        // for another try.
        QCOMPARE(Edit1->history().texts(), QStringList{QStringLiteral("alma")});
    }

    // Keys pressed in the list once it is open on an empty box, after three searches.
    void theListPicksOrClosesByKeyboard_data()
    {
        // Each number holds a key together with its modifiers, so that Alt+Up fits in the same
        // list as the plain keys.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<QString>("upAfter"); // the text that Up brings next
        QTest::newRow("Return on the newest") << QList<int>{Qt::Key_Return} << "szilva"
                                              << "körte";
        // The list opens on row 0 of three, so the third Down stays on row 2, "alma". Being the
        // oldest, it is also what Up shows next.
        QTest::newRow("keypad Enter on the oldest")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter} << "alma"
            << "alma";
        QTest::newRow("Return after moving down and up")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return} << "körte"
            << "alma";
        // The Down in the list must leave no trace: the box is still empty, and Up starts from the
        // newest text again.
        QTest::newRow("Escape closes, the box as it was")
            << QList<int>{Qt::Key_Down, Qt::Key_Escape} << ""
            << "szilva";
        QTest::newRow("Alt+Up closes, the box as it was")
            << QList<int>{Qt::Key_Down, (Qt::AltModifier | Qt::Key_Up).toCombined()} << ""
            << "szilva";
    }
    void theListPicksOrClosesByKeyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, boxAfter);
        QFETCH(QString, upAfter);
        for (const char *text : {"alma", "körte", "szilva"})
            search(QString::fromUtf8(text));
        Edit1->clear();
        // Kept from the last real search, to show later that picking from the list started no new
        // one.
        const QString count = Label12->text();

        ui::RecallList *list = openList();
        QVERIFY(list);
        QCOMPARE(rowsOf(list), QStringList({"szilva", "körte", "alma"}));
        QCOMPARE(list->currentRow(), 0);
        // Under the box, as wide as it, every text in sight.
        QCOMPARE(list->geometry().topLeft(), Edit1->mapToGlobal(QPoint(0, Edit1->height())));
        QCOMPARE(list->width(), Edit1->width());
        // Row 2 is the last of the three. Its bottom is the row's last pixel, so it must be below
        // the height and not equal to it.
        QVERIFY(list->visualItemRect(list->item(2)).bottom() < list->viewport()->height());
        // Each row holds its text whole, accents and descenders too.
        const QRect glyphs = QFontMetrics(list->font()).tightBoundingRect(QStringLiteral("ŐÉgyp"));
        QVERIFY2(glyphs.height() <= list->visualItemRect(list->item(0)).height(),
                 qPrintable(QString::number(list->visualItemRect(list->item(0)).height())));

        // Takes each number apart again: the modifier bits go into one argument and the rest, the
        // key itself, into the other.
        for (int key : keys)
            QTest::keyClick(list, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QVERIFY(!list->isVisible());
        QCOMPARE(Edit1->text(), boxAfter);
        QVERIFY(Edit1->hasFocus());
        // Return picks and nothing more: no search, the page stays.
        QCOMPARE(Label12->text(), count);
        QCOMPARE(PageControl1->currentIndex(), ui::SearchPageIndex);
        // The steps go on from the text picked.
        QTest::keyClick(Edit1, Qt::Key_Up);
        QCOMPARE(Edit1->text(), upAfter);
    }

    void aClickInTheListPicks()
    {
        search(QStringLiteral("alma"));
        search(QStringLiteral("körte"));
        ui::RecallList *list = openList();
        QVERIFY(list);
        QCOMPARE(list->currentRow(), 0); // the box holds the newest
        // visualItemRect() counts from the viewport's corner, so the click goes to the viewport
        // and not to the list around it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QVERIFY(!list->isVisible());
        QCOMPARE(Edit1->text(), QStringLiteral("alma"));
        // The click moved the place in the steps too: from "alma", the older of the two, Down
        // leads to "körte".
        QTest::keyClick(Edit1, Qt::Key_Down);
        QCOMPARE(Edit1->text(), QStringLiteral("körte"));
    }

    void theListOpensOnTheTextShown()
    {
        for (const char *text : {"alma", "körte", "szilva"})
            search(QString::fromUtf8(text));
        Edit1->clear();
        QTest::keyClick(Edit1, Qt::Key_Up);
        QTest::keyClick(Edit1, Qt::Key_Up);
        ui::RecallList *list = openList();
        QVERIFY(list);
        // Two Ups from the empty box lead over "szilva" to "körte", so the list has to open on its
        // second row and not at the top.
        QCOMPARE(list->currentItem()->text(), QStringLiteral("körte"));
        QTest::keyClick(list, Qt::Key_Escape);
        // Escape leaves the steps where they were too.
        QTest::keyClick(Edit1, Qt::Key_Down);
        QCOMPARE(Edit1->text(), QStringLiteral("szilva"));
    }

    void withNothingSearchedAltDownOpensNothing()
    {
        QVERIFY(!openList());
        // openList() also gives null for a list that is open without the focus. This check rules
        // that out.
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(Edit1->hasFocus());
    }

    void returnStillDoesNotSearchAndTheTabOrderStays()
    {
        search(QStringLiteral("alma"));
        // Searched last so that one Up brings "alma", a text other than the one just searched. Had
        // Return or Enter started a search, the page would have turned.
        search(QStringLiteral("R&D"));
        const QString count = Label12->text();
        QTest::keyClick(Edit1, Qt::Key_Up);
        QCOMPARE(Edit1->text(), QStringLiteral("alma"));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(Edit1, key);
        QCOMPARE(Label12->text(), count);
        QCOMPARE(PageControl1->currentIndex(), ui::SearchPageIndex);

        // The list, once made, stands outside the page's tab order.
        ui::RecallList *list = openList();
        QVERIFY(list);
        QTest::keyClick(list, Qt::Key_Escape);
        // The list has been made by now. If it had joined the chain after the box, Tab would no
        // longer lead straight to the search button.
        QCOMPARE(Edit1->nextInFocusChain(), BitBtn1);
        QTest::keyClick(Edit1, Qt::Key_Tab);
        QVERIFY(BitBtn1->hasFocus());
        QTest::keyClick(BitBtn1, Qt::Key_Tab);
        QVERIFY(BitBtn2->hasFocus());
        QTest::keyClick(BitBtn2, Qt::Key_Backtab);
        QTest::keyClick(BitBtn1, Qt::Key_Backtab);
        QVERIFY(Edit1->hasFocus());
    }

    void aNewRunStartsWithNoSearches()
    {
        search(QStringLiteral("alma"));
        QCOMPARE(Edit1->history().texts(), QStringList{QStringLiteral("alma")});
        // The old program has to go first: startProgram() builds the new one before it replaces
        // the pointer, and two would otherwise exist side by side.
        program.reset();
        startProgram();
        QCOMPARE(Edit1->text(), QString());
        QVERIFY(Edit1->history().texts().isEmpty());
        QTest::keyClick(Edit1, Qt::Key_Up);
        QCOMPARE(Edit1->text(), QString());
        QVERIFY(!openList());
    }

    // A screen reader hears what the box now holds: the change of the text, with the caret at
    // its end; in the list, each text as it comes under the focus, and the list's name.
    void aScreenReaderIsToldOfTheRecalledText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("from an empty box") << "";
        QTest::newRow("from a typed text") << "kö";
        // Both texts have five letters, so neither the length nor the caret's place at the end
        // differs. Only the notices of the text itself can tell of the change.
        QTest::newRow("from a text as long as the recalled one") << "abcde";
    }
    void aScreenReaderIsToldOfTheRecalledText()
    {
        QFETCH(QString, typed);
        if (!QAccessible::isActive())
            QSKIP("no assistive technology listens here; the bus run (tests/bus) has one");
        search(QStringLiteral("körte"));
        Edit1->setText(typed);
        // Installed after the search and the setText() above, so that the notices come from the Up
        // key alone.
        QAccessible::installUpdateHandler(noteTextAndFocus);
        textNotices.clear();
        QTest::keyClick(Edit1, Qt::Key_Up);
        QCOMPARE(Edit1->text(), QStringLiteral("körte"));
        QVERIFY(!textNotices.isEmpty());
        // Whatever the kinds of notice, replaying them on the old text gives the new one.
        QString heard = typed;
        int caret = -1;
        for (const TextNotice &notice : std::as_const(textNotices)) {
            if (notice.type != QAccessible::TextCaretMoved) {
                // The replay takes every change to be at the start of the text. From "kö", an
                // update removing "kö" and inserting "körte" gives "körte"; a removal and an
                // insertion sent apart pass through an empty text to the same end.
                QVERIFY2(heard.startsWith(notice.removed), qPrintable(notice.removed));
                heard = notice.inserted + heard.mid(notice.removed.size());
            }
            // Taken from every kind of notice, as a text change carries the caret too. The last
            // one counts, and it must be 5, the end of "körte".
            caret = notice.caret;
        }
        QCOMPARE(heard, QStringLiteral("körte"));
        QCOMPARE(caret, 5);
    }

    void aScreenReaderFollowsTheFocusIntoTheList()
    {
        if (!QAccessible::isActive())
            QSKIP("no assistive technology listens here; the bus run (tests/bus) has one");
        search(QStringLiteral("alma"));
        search(QStringLiteral("körte"));
        // With the box empty the list opens on its newest row, so "körte" is the row expected to
        // be heard first.
        Edit1->clear();
        QAccessible::installUpdateHandler(noteTextAndFocus);
        focusNotices.clear();
        ui::RecallList *list = openList();
        QVERIFY(list);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Korábbi keresések"));
        QCOMPARE(face->role(), QAccessible::List);
        // The list's name, then the text chosen in it, which is heard last.
        QCOMPARE(focusNotices.value(focusNotices.size() - 2), QStringLiteral("Korábbi keresések"));
        // value() gives an empty string for an index out of range, so too few notices end in a
        // failed comparison and not in a crash.
        QCOMPARE(focusNotices.value(focusNotices.size() - 1), QStringLiteral("körte"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(focusNotices.value(focusNotices.size() - 1), QStringLiteral("alma"));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(Edit1->hasFocus());
    }
};

QTEST_MAIN(SearchHistoryTest)
#include "tst_search_history.moc"
