// SPDX-License-Identifier: MPL-2.0
// Every text of both windows stands out from its own background on any palette, as WCAG asks.
#include "tests/support/find_child.h"
#include "tests/support/fixture_lexicon.h"
#include "tests/support/running_program.h"
#include "tests/support/test_palettes.h"
#include "tests/support/text_contrast.h"
#include "ui/Unit2.h"
#include "ui/pages.h"
#include "ui/status_panels.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace {

enum class Switched { BeforeStart, WhileRunning };

// A text to measure: where it is in the window's picture, and the font it is drawn in.
struct Text {
    QString name;
    QRect area;
    QFont font;
};

QRect inWindow(const QWidget *widget, const QRect &area)
{
    return QRect(widget->mapTo(widget->window(), area.topLeft()), area.size());
}

Text whole(const QWidget *widget, int inset = 0)
{
    return {widget->objectName(),
            inWindow(widget, widget->rect().adjusted(inset, inset, -inset, -inset)),
            widget->font()};
}

} // namespace

Q_DECLARE_METATYPE(Switched)

class ReadableColoursTest : public QObject {
    Q_OBJECT
    std::unique_ptr<fixtures::RunningProgram> program;
    QPalette m_original;

    ui::TForm1 *window() const { return program->form1; }

    void startWith(const QPalette &palette, Switched when)
    {
        if (when == Switched::BeforeStart)
            QApplication::setPalette(palette);
        program = std::make_unique<fixtures::RunningProgram>(fixtures::awkwardEntries());
        program->start();
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        if (when == Switched::WhileRunning) {
            QApplication::setPalette(palette);
            // The windows hear of it from the event loop.
            QTRY_COMPARE(window()->palette().color(QPalette::Window),
                         palette.color(QPalette::Window));
            // Those with colours of their own follow too, not keeping the old background.
            const auto *grid = fixtures::child<QWidget>(window(), "DBGrid1");
            QTRY_COMPARE(grid->palette().color(QPalette::Base), palette.color(QPalette::Base));
            const auto *line = fixtures::child<QWidget>(window(), "Label3");
            QVERIFY(line->palette().color(QPalette::Window).lightness() < 128);
        }
        window()->setStatusPanelText(ui::HintPanel, QStringLiteral("Adatok megtekintése !"));
        window()->setStatusPanelText(ui::ClockPanel, QStringLiteral("2027. 01. 02. 4:30:00"));
    }

    void expectReadable(QWidget *shown, const QList<Text> &texts)
    {
        const QImage picture = shown->grab().toImage();
        for (const Text &text : texts) {
            const fixtures::MeasuredContrast measured =
                fixtures::measureTextContrast(picture, text.area);
            const double asked =
                fixtures::contrastAskedFor(QFontInfo(text.font).pixelSize(), text.font.bold());
            QVERIFY2(measured.ratio >= asked - 0.02,
                     qPrintable(QStringLiteral("%1: %2 on %3 is %4:1, below %5:1")
                                    .arg(text.name, measured.ink.name(), measured.background.name())
                                    .arg(measured.ratio, 0, 'f', 2)
                                    .arg(asked)));
        }
    }

    QList<Text> chromeTexts() const
    {
        QList<Text> texts;
        const auto *tabs = fixtures::child<QTabWidget>(window(), "PageControl1");
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts.append(
                {tabs->tabText(tab),
                 inWindow(tabs->tabBar(), tabs->tabBar()->tabRect(tab).adjusted(4, 4, -4, -3)),
                 tabs->tabBar()->font()});
        QMenuBar *menu = window()->menuBar();
        texts.append(
            {QStringLiteral("Lehetőségek"),
             inWindow(menu, menu->actionGeometry(menu->actions().first()).adjusted(2, 2, -2, -2)),
             menu->font()});
        const auto *statusBar = fixtures::child<QWidget>(window(), "StatusBar1");
        for (const char *panel : {"Panel0", "Panel1"})
            texts.append(whole(fixtures::child<QLabel>(statusBar, panel), 1));
        return texts;
    }

private slots:
    void init() { m_original = QApplication::palette(); }
    void cleanup()
    {
        program.reset();
        QApplication::setPalette(m_original);
    }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<Switched>("when");
        QTest::newRow("the default palette") << QApplication::palette() << Switched::BeforeStart;
        QTest::newRow("a dark palette") << fixtures::darkPalette() << Switched::BeforeStart;
        QTest::newRow("a dark palette, chosen while running")
            << fixtures::darkPalette() << Switched::WhileRunning;
        QTest::newRow("a high-contrast palette")
            << fixtures::highContrastPalette() << Switched::BeforeStart;
    }

    void everyTextIsReadable()
    {
        QFETCH(QPalette, palette);
        QFETCH(Switched, when);
        startWith(palette, when);

        // The lexicon page: the titles, cells, and the current cell with the focus and without.
        window()->selectPage(ui::LexiconPageIndex);
        auto *grid = fixtures::child<QTableView>(window(), "DBGrid1");
        QList<Text> lexicon = chromeTexts();
        const QHeaderView *titles = grid->horizontalHeader();
        for (int column = 0; column < 2; ++column)
            lexicon.append(
                {QStringLiteral("title %1").arg(column),
                 inWindow(titles->viewport(), QRect(titles->sectionViewportPosition(column) + 2, 2,
                                                    std::min(titles->sectionSize(column), 200) - 4,
                                                    titles->height() - 4)),
                 titles->font()});
        const auto cell = [grid](int row, int column) {
            const QRect rect = grid->visualRect(grid->model()->index(row, column));
            return inWindow(grid->viewport(), rect.intersected(grid->viewport()->rect()));
        };
        for (int row = 1; row < 4; ++row)
            for (int column = 0; column < 2; ++column)
                lexicon.append({QStringLiteral("cell %1,%2").arg(row).arg(column),
                                cell(row, column), grid->font()});
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        expectReadable(window(),
                       lexicon + QList<Text>{{"current cell, grid focused",
                                              cell(0, 0).adjusted(3, 3, -3, -3), grid->font()}});
        window()->findChild<QTabBar *>()->setFocus();
        QTRY_VERIFY(!grid->hasFocus());
        expectReadable(window(), {{"current cell, focus elsewhere", cell(0, 0), grid->font()}});

        // The search page, with a text typed.
        window()->selectPage(ui::SearchPageIndex);
        auto *edit = fixtures::child<QLineEdit>(window(), "Edit1");
        edit->setText(QStringLiteral("Kifejezés"));
        QList<Text> search;
        for (const char *label : {"Label10", "Label11", "Label12"})
            search.append(whole(fixtures::child<QLabel>(window(), label)));
        search.append(whole(edit, 3));
        for (const char *name : {"BitBtn1", "BitBtn2"}) {
            const auto *button = fixtures::child<QAbstractButton>(window(), name);
            // The caption's right half: the picture sits left of it.
            const QRect right(button->width() / 2, 4, button->width() / 2 - 4,
                              button->height() - 8);
            search.append({name, inWindow(button, right), button->font()});
        }
        expectReadable(window(), search);

        // The about page.
        window()->selectPage(ui::AboutPageIndex);
        QList<Text> about;
        for (const char *label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                  "Label7", "Label8", "Label9", "Label13"})
            about.append(whole(fixtures::child<QLabel>(window(), label)));
        expectReadable(window(), about);

        // The entry window.
        program->form2->setEntry({"Kifejezés", "Jelentése, hosszan.", 1});
        program->form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(program->form2));
        expectReadable(
            program->form2,
            {whole(fixtures::child<QLabel>(program->form2, "Panel1"), 3),
             whole(fixtures::child<QPlainTextEdit>(program->form2, "Memo1")->viewport())});

        // Its find bar, opened with a text that marks nothing in the meaning.
        program->form2->setEntry({"Kifejezés", "Jelentése, hosszan.", 1}, QStringLiteral("zzz"));
        program->form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program->form2));
        QTest::keyClick(fixtures::child<QWidget>(program->form2, "Memo1"), Qt::Key_F,
                        Qt::ControlModifier);
        QList<Text> findBar;
        for (const char *part : {"FindCaption", "FindCount", "FindPrevious", "FindNext"})
            findBar.append(whole(fixtures::child<QWidget>(program->form2, part), 2));
        findBar.append(whole(fixtures::child<QWidget>(program->form2, "FindText"), 3));
        expectReadable(program->form2, findBar);
        program->form2->hide();
    }
};

QTEST_MAIN(ReadableColoursTest)
#include "tst_readable_colours.moc"
