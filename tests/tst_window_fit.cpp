// SPDX-License-Identifier: MPL-2.0
// Both windows lie wholly on the screen at any scale, and the keyboard reaches every control.
// Runs on an offscreen screen of the size and scale given on its command line:
//   tst_window_fit --screens WxH[,WxH] --scale FACTOR [QtTest options]
#include "tests/support/find_child.h"
#include "tests/support/fixture_lexicon.h"
#include "tests/support/running_program.h"
#include "ui/Unit2.h"
#include "ui/pages.h"
#include "ui/window_fit.h"
#include "ui/window_frame.h"
#include "ui/window_placement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

// The window's outer rectangle, frame included.
QRect frameRect(const QWidget *window)
{
    return QRect(window->pos(), window->size().grownBy(window->windowHandle()->frameMargins()));
}

// Whether the control can be seen: inside the scroll area's viewport, where there is one, or
// as much of it as the viewport holds, where it is the larger. Of a text box, its caret.
bool inSight(const QWidget *window, const QWidget *control)
{
    const auto *area = window->findChild<QScrollArea *>(QStringLiteral("WindowFitArea"));
    if (!area)
        return true;
    const QRect viewport = area->viewport()->rect();
    QRect placed(control->mapTo(area->viewport(), QPoint()), control->size());
    if (qobject_cast<const QLineEdit *>(control)) {
        const QRect caret = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        placed = QRect(control->mapTo(area->viewport(), caret.topLeft()), caret.size());
    }
    const QRect shown = placed.intersected(viewport);
    return shown.width() >= std::min(placed.width(), viewport.width()) &&
           shown.height() >= std::min(placed.height(), viewport.height());
}

// The ratios of device pixels to pixels that Windows' scale settings and QT_SCALE_FACTOR give.
const QList<qreal> kRatios{1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 3};

// Where the window system draws a window placed by its client area at `place`, `size` (in its
// own pixels), frame included, in device pixels: Qt rounds the client's place and size each to
// the nearest device pixel, and the frame lies round it.
QRect drawnWindow(const QPoint &place, const QSize &size, const QMargins &frame, qreal ratio)
{
    return QRect(place * ratio, size * ratio).marginsAdded(frame);
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT
    std::unique_ptr<fixtures::RunningProgram> program;

    void showEntryWindow()
    {
        program->form2->setEntry({"kifejezés", "jelentés", 1});
        program->form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(program->form2));
    }

private slots:
    void init()
    {
        program = std::make_unique<fixtures::RunningProgram>(fixtures::awkwardEntries());
        program->start();
        QVERIFY(QTest::qWaitForWindowExposed(program->form1));
    }
    void cleanup()
    {
        program->form2->hide();
        program.reset();
    }

    void theScrollBarsAreLeftRoomFor_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("fitted");
        const QSize client(702, 552);
        QTest::newRow("fits") << QSize(900, 700) << client;
        QTest::newRow("fits exactly") << client << client;
        QTest::newRow("too low: a bar down") << QSize(900, 400) << QSize(702 + 15, 400);
        QTest::newRow("too narrow: a bar across") << QSize(650, 700) << QSize(650, 552 + 15);
        QTest::newRow("a bar across makes one down needed") << QSize(650, 560) << QSize(650, 560);
        QTest::newRow("a bar down makes one across needed") << QSize(710, 400) << QSize(710, 400);
        QTest::newRow("too small both ways") << QSize(500, 300) << QSize(500, 300);
    }
    void theScrollBarsAreLeftRoomFor()
    {
        QFETCH(QSize, room);
        QFETCH(QSize, fitted);
        QCOMPARE(ui::fittedClientSize(QSize(702, 552), room, QSize(15, 15)), fitted);
    }

    // The largest client that the room left for the frame allows, centred: its frame, drawn in
    // device pixels, lies within the screen's area, and gives away at most two pixels a side.
    void theFrameLiesWithinTheAreaAtEveryRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QMargins>("frame");
        const QList<std::pair<const char *, QMargins>> frames{{"Wine's at 192 DPI", {3, 40, 3, 3}},
                                                              {"none", {}},
                                                              {"a line", {1, 1, 1, 1}},
                                                              {"a window manager's", {5, 29, 5, 5}},
                                                              {"a thick one", {8, 31, 8, 8}}};
        for (const QSize &area : {QSize(1366, 768), QSize(1920, 1040), QSize(1365, 767)})
            for (const auto &[name, frame] : frames)
                for (qreal ratio : kRatios)
                    QTest::addRow("%s on %dx%d at %g", name, area.width(), area.height(), ratio)
                        << ratio << area << frame;
    }
    void theFrameLiesWithinTheAreaAtEveryRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, area);
        QFETCH(QMargins, frame);
        // Qt tells the area in pixels, rounded to the nearest.
        const QRect available(0, 0, qRound(area.width() / ratio), qRound(area.height() / ratio));
        const QMargins room = ui::frameRoom(frame, ratio);
        const QSize client = available.size().shrunkBy(room);
        const QPoint place = ui::centredFramePosition(available, client.grownBy(room)) +
                             QPoint(room.left(), room.top());
        const QRect drawn = drawnWindow(place, client, frame, ratio);
        QVERIFY2(QRect(QPoint(), area).contains(drawn),
                 qPrintable(QStringLiteral("at %1,%2, to %3,%4")
                                .arg(drawn.left())
                                .arg(drawn.top())
                                .arg(drawn.right())
                                .arg(drawn.bottom())));
        const int givenAway = qCeil(4 * ratio);
        QVERIFY(area.width() - drawn.width() <= givenAway);
        QVERIFY(area.height() - drawn.height() <= givenAway);
    }

    // Qt tells each side of the frame in whole pixels, rounded to the nearest: taken back to
    // device pixels it is the most that Qt would have told so, never less than the frame.
    void theFrameQtTellsIsTakenAtItsLargest_data()
    {
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : kRatios)
            QTest::addRow("%g", ratio) << ratio;
    }
    void theFrameQtTellsIsTakenAtItsLargest()
    {
        QFETCH(qreal, ratio);
        for (int side = 0; side <= 40; ++side) {
            const int told = qRound(side / ratio);
            const int taken = ui::deviceFrameWithin(QMargins(told, told, told, told), ratio).left();
            QVERIFY2(taken >= side, qPrintable(QStringLiteral("%1 for %2").arg(taken).arg(side)));
            QCOMPARE(qRound(taken / ratio), told);
        }
        // As Qt 6.4 tells Wine's frame at 192 DPI: a side below nothing is told as nothing.
        QCOMPARE(ui::deviceFrameWithin(QMargins(-1, 20, -1, -1), ratio),
                 ui::deviceFrameWithin(QMargins(0, 20, 0, 0), ratio));
    }

    void bothWindowsLieOnTheScreen()
    {
        showEntryWindow();
        for (const QWidget *window :
             {static_cast<QWidget *>(program->form1), static_cast<QWidget *>(program->form2)}) {
            const QRect available = window->screen()->availableGeometry();
            QVERIFY2(available.contains(frameRect(window)),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
                                    .arg(window->objectName())
                                    .arg(frameRect(window).x())
                                    .arg(frameRect(window).y())
                                    .arg(frameRect(window).width())
                                    .arg(frameRect(window).height())
                                    .arg(available.width())
                                    .arg(available.height())));
        }
    }

    void whereTheDesignFitsNothingChanges()
    {
        showEntryWindow();
        const QScreen *screen = program->form1->screen();
        const bool mainFits = screen->availableGeometry().height() >= 552 + 60;
        const bool entryFits = screen->availableGeometry().height() >= 347 + 40;
        if (mainFits) {
            QVERIFY(!program->form1->findChild<QScrollArea *>(QStringLiteral("WindowFitArea")));
            QCOMPARE(program->form1->centralWidget()->size(), QSize(702, 552));
        }
        if (entryFits) {
            QVERIFY(!program->form2->findChild<QScrollArea *>(QStringLiteral("WindowFitArea")));
            QCOMPARE(program->form2->size(), QSize(410, 347));
        }
        if (!mainFits && !entryFits)
            QSKIP("neither window fits this screen as designed");
    }

    // Tab goes round the page; each control it lands on scrolls into sight.
    void theKeyboardReachesEveryControl_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("last");
        QTest::newRow("search page") << int(ui::SearchPageIndex) << "BitBtn2";
        QTest::newRow("about page") << int(ui::AboutPageIndex) << "Label9";
    }
    void theKeyboardReachesEveryControl()
    {
        QFETCH(int, page);
        QFETCH(QString, last);
        ui::TForm1 *window = program->form1;
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->selectPage(ui::Page(page));
        auto *tabs = fixtures::child<QTabWidget>(window, "PageControl1");
        tabs->currentWidget()->setFocus();
        const QWidget *target = fixtures::child<QWidget>(window, qPrintable(last));
        for (int press = 0; press < 12 && QApplication::focusWidget() != target; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QVERIFY2(inSight(window, focused), qPrintable(focused->objectName()));
        }
        QCOMPARE(QApplication::focusWidget(), target);
    }

    // The entry window's find bar opens within the window and the screen, its box in sight,
    // and the window keeps its size.
    void theFindBarOpensWithinTheWindow()
    {
        showEntryWindow();
        ui::TForm2 *window = program->form2;
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *meaning = fixtures::child<QWidget>(window, "Memo1");
        meaning->setFocus();
        const QSize before = window->size();
        QTest::keyClick(meaning, Qt::Key_F, Qt::ControlModifier);
        const auto *bar = fixtures::child<QWidget>(window, "FindBar");
        const auto *box = fixtures::child<QLineEdit>(window, "FindText");
        QVERIFY(bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), box);
        QTRY_VERIFY(inSight(window, box));
        QVERIFY(inSight(window, bar));
        QCOMPARE(window->size(), before);
        const QRect barOnScreen(bar->mapToGlobal(QPoint()), bar->size());
        QVERIFY(window->screen()->availableGeometry().contains(barOnScreen));
        QVERIFY(window->screen()->availableGeometry().contains(frameRect(window)));
    }

    // A window system may maximise a window without a maximise box all the same; it goes back.
    void neitherWindowStaysMaximised()
    {
        showEntryWindow();
        for (QWidget *window :
             {static_cast<QWidget *>(program->form1), static_cast<QWidget *>(program->form2)}) {
            const QSize before = window->size();
            window->setWindowState(Qt::WindowMaximized);
            QTRY_VERIFY(!window->isMaximized());
            QCOMPARE(window->size(), before);
        }
    }

    // A screen of another size: the window is fitted to it anew.
    void movingToAnotherScreenFitsAgain()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("one screen only");
        ui::TForm1 *window = program->form1;
        for (QScreen *screen : screens) {
            window->windowHandle()->setScreen(screen);
            window->move(screen->availableGeometry().topLeft());
            QTRY_VERIFY(screen->availableGeometry().contains(frameRect(window)));
        }
    }
};

// The offscreen platform's screens, from the command line, as a configuration file of its own.
int main(int argc, char *argv[])
{
    QStringList screens{QStringLiteral("1366x768")};
    QByteArray scale = "1";
    std::vector<char *> testArguments{argv[0]};
    for (int index = 1; index < argc; ++index) {
        const QByteArray argument(argv[index]);
        if (argument == "--screens" && index + 1 < argc)
            screens = QString::fromLatin1(argv[++index]).split(QLatin1Char(','));
        else if (argument == "--scale" && index + 1 < argc)
            scale = argv[++index];
        else
            testArguments.push_back(argv[index]);
    }
    // The platform's options are parted by colons, which a Windows path has: the file is named
    // relative to the folder it is in, which is current while the platform starts.
    QTemporaryDir folder;
    QJsonArray screenList;
    int left = 0;
    for (const QString &screen : screens) {
        const QStringList size = screen.split(QLatin1Char('x'));
        const int width = size.value(0).toInt(), height = size.value(1).toInt();
        screenList.append(QJsonObject{{"name", screen},
                                      {"x", left},
                                      {"y", 0},
                                      {"width", width},
                                      {"height", height},
                                      {"logicalDpi", 96},
                                      {"logicalBaseDpi", 96}});
        left += width;
    }
    QFile file(folder.filePath(QStringLiteral("screens.json")));
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(
        QJsonDocument(QJsonObject{{"windowFrameMargins", true}, {"screens", screenList}}).toJson());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    qputenv("QT_SCALE_FACTOR", scale);
    const QString started = QDir::currentPath();
    QDir::setCurrent(folder.path());

    QApplication application(argc, argv);
    QDir::setCurrent(started);
    WindowFitTest test;
    return QTest::qExec(&test, int(testArguments.size()), testArguments.data());
}

#include "tst_window_fit.moc"
