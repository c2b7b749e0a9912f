// SPDX-License-Identifier: MPL-2.0
// The main window's frame: size, pages, menu, hint line and clock.
#include "tests/support/find_child.h"
#include "tests/support/running_program.h"
#include "ui/clock_text.h"
#include "ui/main_menu.h"
#include "ui/status_panels.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QtTest>

using fixtures::RunningProgram;

namespace {

// The grid's hint is the one that comes back when nothing else is showing in panel 0.
void restPointerOnTheGrid(const ui::TForm1 &form)
{
    const auto *grid = form.findChild<QWidget *>(QStringLiteral("DBGrid1"));
    // The pointer is set in screen coordinates, so the grid's centre has to be mapped first. The
    // form must already be in its place on the screen.
    QCursor::setPos(grid->mapToGlobal(grid->rect().center()));
}

// Gives the caption as the user reads it. Doubled ampersands are parked as \x01 while the single
// ones are removed, then put back as one: "&R&&D" becomes "R&D".
QString withoutMarks(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Returns the marked letter in lower case, so that two marks differing in case count as the same
// key. A caption without a mark gives a null QChar.
QChar acceleratorOf(const QString &caption)
{
    // The bound leaves a character to look at behind i, so an ampersand at the very end marks
    // nothing. qsizetype is signed, so an empty caption skips the loop.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        // Steps over the second half of a doubled ampersand, which would otherwise be taken for a
        // mark: in "R&&&D" the pair is passed and the third ampersand marks the D.
        if (caption[i] == QLatin1Char('&'))
            ++i;
    }
    return {};
}

} // namespace

// Tests of the window build a fresh RunningProgram each, and those that look at what the
// constructor alone sets up (icon, tabs, clock timer) leave out start(). Hints are followed
// through the text of the hint panel, whether they come from menu actions, from events sent by
// hand or from the pointer resting on the grid. The rules for accelerators, centring and clock
// text are plain functions, tested from tables without a window.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowHasItsFixedFrame()
    {
        RunningProgram program(fixtures::plainEntries(3));
        program.start();
        ui::TForm1 &form = *program.form1;
        QCOMPARE(form.windowTitle(), QStringLiteral("Ferdolin:"));
        // The client area below the menu bar.
        QCOMPARE(form.size(), QSize(702, 552 + form.menuBar()->height()));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(fixtures::child<QTabWidget>(&form, "PageControl1")->geometry(),
                 QRect(8, 8, 681, 514));
        QCOMPARE(fixtures::child<ui::StatusPanels>(&form, "StatusBar1")->size(), QSize(702, 19));
        // The point 19 pixels down is the lower edge of the bar. Mapped into the form it must
        // equal the form's height, so the bar ends flush with the window.
        QCOMPARE(
            fixtures::child<ui::StatusPanels>(&form, "StatusBar1")->mapTo(&form, QPoint(0, 19)).y(),
            form.height());
    }

    void windowIconOffersTheSmallSizes_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48})
            QTest::addRow("%dx%d", size, size) << size;
    }

    void windowIconOffersTheSmallSizes()
    {
        // The window manager asks for small icons; the window offers them as drawn, and no
        // larger image that would be decoded at show only to be scaled down.
        QFETCH(int, size);
        // Both places marked %1 take the same number, so 16 gives the folder "16x16".
        const QString drawn = QStringLiteral(":/icons/hicolor/%1x%1/apps/ferdolin.png").arg(size);
        if (!QFile::exists(drawn))
            QSKIP("this build carries no icon of that size");
        RunningProgram program(fixtures::plainEntries(1));
        const QIcon icon = program.form1->windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        // Both images are brought to one format first, as images of different formats would not
        // compare by their pixels alone.
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(drawn).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        for (const QSize &offered : icon.availableSizes())
            QVERIFY(offered.width() <= 48);
    }

    void pagesAndTheirTabs()
    {
        RunningProgram program(fixtures::plainEntries(3));
        // The order of the tabs matters beyond their looks: the menu test expects the same
        // positions, 0 to 2, as page numbers.
        const QTabWidget *pages = fixtures::child<QTabWidget>(program.form1, "PageControl1");
        QCOMPARE(pages->count(), 3);
        const QStringList captions{QStringLiteral("Lexikon"), QStringLiteral("Keresés"),
                                   QStringLiteral("Bemutatkozás")};
        const QStringList names{QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2"),
                                QStringLiteral("TabSheet3")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pages->tabText(i), captions[i]);
            QCOMPARE(pages->widget(i)->objectName(), names[i]);
        }
    }

    void menuItemsSwitchPagesAndCarryHints()
    {
        RunningProgram program(fixtures::plainEntries(3));
        program.start();
        // Items are looked up by object name, so a changed caption fails its own check and not the
        // lookup.
        const auto action = [&program](const char *name) {
            return fixtures::child<QAction>(program.form1, name);
        };
        auto *options = fixtures::child<QMenu>(program.form1, "Lehetsgek1");
        QCOMPARE(withoutMarks(options->title()), QStringLiteral("Lehetőségek"));
        QCOMPARE(options->menuAction()->statusTip(), QStringLiteral("Kérem válasszon !"));

        struct Item {
            QAction *action;
            QString caption, hint;
            int page;
        };
        // Listed from the last page to the first. Start-up leaves page 0 in front, so each trigger
        // has to move to another page; with Lexikon first, its check would pass even if the item
        // did nothing.
        const Item items[] = {
            {action("Bemutatkozs1"), "Bemutatkozás", "Névjegy !", 2},
            {action("Keress1"), "Keresés", "Adatok keresése !", 1},
            {action("Lexikon1"), "Lexikon", "Adatok megtekintése !", 0},
        };
        for (const Item &item : items) {
            QCOMPARE(withoutMarks(item.action->text()), item.caption);
            QCOMPARE(item.action->statusTip(), item.hint);
            // Items are reached through the menu and its marked letters; a shortcut of their own
            // would be an addition.
            QVERIFY(item.action->shortcut().isEmpty());
            item.action->trigger();
            QCOMPARE(fixtures::child<QTabWidget>(program.form1, "PageControl1")->currentIndex(),
                     item.page);
        }
        QCOMPARE(withoutMarks(action("Kilps1")->text()), QStringLiteral("Kilépés"));
        QCOMPARE(action("Kilps1")->statusTip(),
                 QStringLiteral("Program hasznáéatának befejezése !"));
        const QList<QAction *> order = options->actions();
        // The extra parentheses keep the commas inside the braces from being read as further
        // arguments of the macro.
        QCOMPARE(order, (QList<QAction *>{action("Lexikon1"), action("Keress1"),
                                          action("Bemutatkozs1"), action("N1"), action("Kilps1")}));
        QVERIFY(action("N1")->isSeparator());

        // Collects the letters already used in this menu. The separator is left out, having no
        // caption to mark.
        QSet<QChar> keys;
        for (QAction *action : order) {
            if (action->isSeparator())
                continue;
            const QChar key = acceleratorOf(action->text());
            QVERIFY2(!key.isNull(), qPrintable(action->text()));
            QVERIFY2(!keys.contains(key), qPrintable(action->text()));
            keys.insert(key);
        }
    }

    void acceleratorsAreDistinctWithinAList_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("first letters")
            << QStringList{"Alma", "Barack"} << QStringList{"&Alma", "&Barack"};
        // The K belongs to the first caption, so the second takes its next letter, the i.
        QTest::newRow("taken first letter moves on")
            << QStringList{"Keresés", "Kilépés"} << QStringList{"&Keresés", "K&ilépés"};
        // The a of "Ab" counts as taken by "ab", although one is a capital.
        QTest::newRow("case does not make a letter new")
            << QStringList{"ab", "Ab"} << QStringList{"&ab", "A&b"};
        // An ampersand that belongs to the text comes back doubled, so that it is drawn instead of
        // marking the D.
        QTest::newRow("ampersands stay text") << QStringList{"R&D"} << QStringList{"&R&&D"};
        // A caption whose letters are all taken stays unmarked; it does not share a key.
        QTest::newRow("no free letter") << QStringList{"a", "A"} << QStringList{"&a", "A"};
    }

    void acceleratorsAreDistinctWithinAList()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, marked);
        QCOMPARE(ui::withAccelerators(captions), marked);
    }

    void hintsGoToPanelZero()
    {
        RunningProgram program(fixtures::plainEntries(3));
        program.start();
        ui::TForm1 &form = *program.form1;
        const auto *panels = fixtures::child<ui::StatusPanels>(&form, "StatusBar1");
        QCOMPARE(panels->findChild<QLabel *>(QStringLiteral("Panel0"))->width(), 500);
        QCOMPARE(panels->findChild<QLabel *>(QStringLiteral("Panel1"))->width(), 200);

        // Sends the action's status tip to the form, as the menu does when the pointer rests on an
        // item.
        fixtures::child<QAction>(&form, "Keress1")->showStatusText(&form);
        QCOMPARE(form.statusPanelText(ui::HintPanel), QStringLiteral("Adatok keresése !"));

        // Entering a control with a hint shows its long part; leaving it clears the panel.
        auto *grid = form.findChild<QWidget *>(QStringLiteral("DBGrid1"));
        // Entering and leaving are sent by hand, so the result does not hang on where the real
        // pointer is.
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QCoreApplication::sendEvent(grid, &enter);
        QCOMPARE(form.statusPanelText(ui::HintPanel),
                 QStringLiteral("Dupla klikk: aktuális tétel megtekintése."));
        QCoreApplication::sendEvent(grid, &leave);
        QCOMPARE(form.statusPanelText(ui::HintPanel), QString());
    }

    void theHintUnderThePointerComesBackWhenTheMenuCloses()
    {
        RunningProgram program(fixtures::plainEntries(3));
        program.start();
        ui::TForm1 &form = *program.form1;
        restPointerOnTheGrid(form);
        // Makes sure the pointer really is over this window; with another one in front there would
        // be no hint to come back.
        QCOMPARE(QApplication::widgetAt(QCursor::pos())->window(), &form);

        auto *menu = fixtures::child<QMenu>(&form, "Lehetsgek1");
        menu->popup(form.mapToGlobal(QPoint(0, 0)));
        // The menu has to be on screen first, so that hiding it is a real closing.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        fixtures::child<QAction>(&form, "Keress1")
            ->showStatusText(&form); // the pointer rests on an item
        QCOMPARE(form.statusPanelText(ui::HintPanel), QStringLiteral("Adatok keresése !"));
        menu->hide();
        // Polled, because the hint may come back some turns of the event loop after hide() has
        // returned.
        QTRY_COMPARE(form.statusPanelText(ui::HintPanel),
                     QStringLiteral("Dupla klikk: aktuális tétel megtekintése."));
    }

    void anEmptyHintLeavesTheHintOfTheControlUnderThePointer()
    {
        // A menu bar worked by keyboard clears the panel as it lets go of its item, after the
        // menu has closed, while the pointer still rests on the grid.
        RunningProgram program(fixtures::plainEntries(3));
        program.start();
        ui::TForm1 &form = *program.form1;
        restPointerOnTheGrid(form);
        // Puts another hint in the panel first, so that finding the grid's hint afterwards proves
        // it was put back and not just left there.
        form.findChild<QMenu *>(QStringLiteral("Lehetsgek1"))->menuAction()->showStatusText(&form);
        QCOMPARE(form.statusPanelText(ui::HintPanel), QStringLiteral("Kérem válasszon !"));
        QStatusTipEvent cleared{QString()};
        QCoreApplication::sendEvent(form.menuBar(), &cleared);
        QCOMPARE(form.statusPanelText(ui::HintPanel),
                 QStringLiteral("Dupla klikk: aktuális tétel megtekintése."));

        // Off every control with a hint, the panel empties as before.
        QCursor::setPos(form.mapToGlobal(QPoint(-50, -50)));
        // The same empty tip as before; only the place of the pointer differs, so the pointer
        // alone decides between the hint and an empty panel.
        QCoreApplication::sendEvent(form.menuBar(), &cleared);
        QCOMPARE(form.statusPanelText(ui::HintPanel), QString());
    }

    void theExitQuestionStaysInThePanelWhileItIsAsked()
    {
        // "Kilépés" closes the menu first; the hint put back after it must not replace the
        // question that is showing meanwhile.
        RunningProgram program(fixtures::plainEntries(3));
        program.start();
        ui::TForm1 &form = *program.form1;
        restPointerOnTheGrid(form);
        // Filled while the question is open. After No from the menu the panel is emptied, so
        // reading it once trigger() has returned would be too late.
        QString panelWhileAsked;
        // No keeps the program running, so trigger() returns to the test with the window still
        // there.
        program.dialogs.answer = false;
        program.dialogs.whileAsking = [&] {
            QDialog box(&form); // stands in for the question box and its own event loop
            box.setModal(true);
            box.show();
            // Turns the event loop for 50 ms, which gives a hint put back late its chance to
            // overwrite the question.
            QTest::qWait(50);
            panelWhileAsked = form.statusPanelText(ui::HintPanel);
        };
        auto *menu = fixtures::child<QMenu>(&form, "Lehetsgek1");
        menu->popup(form.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Closed just before the trigger, in the order a click on the item brings about, so a
        // pending return of the hint meets the question.
        menu->hide();
        fixtures::child<QAction>(&form, "Kilps1")->trigger();
        QCOMPARE(panelWhileAsked, QStringLiteral("Program használatásan befejezése ?"));
    }

    void windowsAreCentredFrameIncluded_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("topLeft");
        // Half of what is left over on each axis: (1280 - 710) / 2 = 285 and (800 - 600) / 2 =
        // 100.
        QTest::newRow("fits") << QRect(0, 0, 1280, 800) << QSize(710, 600) << QPoint(285, 100);
        // The corner of the available area is added: 64 + (1216 - 710) / 2 = 317 and 32 + (768 -
        // 600) / 2 = 116.
        QTest::newRow("panel on the left and top")
            << QRect(64, 32, 1216, 768) << QSize(710, 600) << QPoint(317, 116);
        // Centring alone would give 24 + (500 - 600) / 2 = -26, above the screen, so the top is
        // held at 24. The width fits and is centred as usual.
        QTest::newRow("lower than the window: title bar stays on screen")
            << QRect(0, 24, 1024, 500) << QSize(710, 600) << QPoint(157, 24);
        // Neither side fits, so both coordinates stop at the corner of the available area.
        QTest::newRow("smaller both ways")
            << QRect(10, 20, 640, 480) << QSize(710, 600) << QPoint(10, 20);
    }

    void windowsAreCentredFrameIncluded()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QPoint, topLeft);
        QCOMPARE(ui::centredFramePosition(available, frame), topLeft);
    }

    void mainWindowSitsInTheMiddleOfTheScreen()
    {
        RunningProgram program(fixtures::plainEntries(3));
        program.start();
        const QRect frame = program.form1->frameGeometry();
        const QRect available = program.form1->screen()->availableGeometry();
        // One pixel of play, since a centre is rounded to a whole pixel when a side has an even
        // length.
        QVERIFY(qAbs(frame.center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - available.center().y()) <= 1);
    }

    void clockTicksEverySecondAndStartsEmpty()
    {
        RunningProgram program(fixtures::plainEntries(3));
        // Read before the event loop has turned, so the timer is running but has not yet fired.
        QCOMPARE(program.form1->statusPanelText(ui::ClockPanel), QString());
        QVERIFY(fixtures::child<QTimer>(program.form1, "Timer1")->isActive());
        QCOMPARE(fixtures::child<QTimer>(program.form1, "Timer1")->interval(), 1000);
        // The first text comes with the first tick, a second from the start; three seconds leave
        // room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!program.form1->statusPanelText(ui::ClockPanel).isEmpty(), 3000);
    }

    void clockText_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        const QDate day(2026, 12, 15);
        // The hour is written without a leading zero, the minutes and seconds with one.
        QTest::newRow("Hungarian") << QDateTime(day, QTime(9, 5, 7)) << "hu_HU"
                                   << "2026. 12. 15. 9:05:07";
        // At exactly midnight the time is left out altogether. The next row shows it back one
        // second later.
        QTest::newRow("Hungarian midnight") << QDateTime(day, QTime(0, 0)) << "hu_HU"
                                            << "2026. 12. 15.";
        QTest::newRow("one second past midnight") << QDateTime(day, QTime(0, 0, 1)) << "hu_HU"
                                                  << "2026. 12. 15. 0:00:01";
        QTest::newRow("German") << QDateTime(day, QTime(23, 59, 59)) << "de_DE"
                                << "15.12.26 23:59:59";
    }

    void clockText()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // The locale is passed in, so the result does not depend on the settings of the machine.
        QCOMPARE(ui::clockText(moment, QLocale(locale)), text);
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
