// SPDX-License-Identifier: MPL-2.0
// Every text of both windows stands out from its own background on any palette, as WCAG asks.
//   tst_readable_colours [--theme THEME] [--subpixel] [QtTest options]
// THEME is a desktop's style or platform theme, chosen before the application starts as a user's
// session chooses it: Adwaita-Dark (adwaita-qt6), qt6ct:SCHEME (one of qt6ct's colour schemes in
// /usr/share/qt6ct/colors or a scheme file of its kind, with Fusion), gtk3 (Qt's GTK 3 platform
// theme with GTK's Adwaita dark; it needs a display) or kde:SCHEME (KDE's platform theme and
// Breeze, with one of KDE's colour schemes, such as BreezeDark). Where the theme is not installed,
// the test skips.
#include "app/program.h"
#include "tests/support/find_child.h"
#include "tests/support/fixture_lexicon.h"
#include "tests/support/running_program.h"
#include "tests/support/test_palettes.h"
#include "tests/support/text_contrast.h"
#include "ui/Unit2.h"
#include "ui/look/contrast.h"
#include "ui/pages.h"
#include "ui/status_panels.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPluginLoader>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <algorithm>

namespace {

// When the palette is chosen; Untouched leaves the one the style and platform theme gave.
enum class Switched { Untouched, BeforeStart, WhileRunning };

// The theme of this run, and why it cannot run here (empty when it can).
QString g_theme;
QString g_missing;

// Fusion, but with colours of its own where a desktop's style has them: titles dimmed towards
// their section, and the rows filled lighter than the palette's base.
class OwnColoursStyle : public QProxyStyle {
public:
    OwnColoursStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element != CE_HeaderLabel)
            return QProxyStyle::drawControl(element, option, painter, widget);
        QStyleOptionHeader dimmed = *qstyleoption_cast<const QStyleOptionHeader *>(option);
        const QPalette &palette = option->palette;
        dimmed.palette.setColor(
            QPalette::ButtonText,
            ui::look::mixed(palette.buttonText().color(), palette.button().color(), 0.5));
        QProxyStyle::drawControl(element, &dimmed, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelItemViewItem && !(option->state & State_Selected))
            painter->fillRect(option->rect, QColor(0x50, 0x50, 0x50));
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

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
    QString m_originalStyle;

    ui::TForm1 *window() const { return program->form1; }

    void startWith(const QPalette &palette, Switched when, bool ownColours)
    {
        if (ownColours)
            QApplication::setStyle(new OwnColoursStyle);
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
        // As the user sees it once the windows have heard of every change, and painted once:
        // the tab bar tells how its captions read after it has painted, from the event loop.
        QCoreApplication::processEvents();
        shown->grab();
        QCoreApplication::processEvents();
        const QImage picture = shown->grab().toImage();
        for (const Text &text : texts) {
            const fixtures::MeasuredContrast measured =
                fixtures::measureTextContrast(picture, text.area);
            const double asked =
                fixtures::contrastAskedFor(QFontInfo(text.font).pixelSize(), text.font.bold());
            // The figures, for comparing one desktop with another.
            qInfo("%s: %s on %s, %.2f:1", qPrintable(text.name), qPrintable(measured.ink.name()),
                  qPrintable(measured.background.name()), measured.ratio);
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

    // The grid's titles and some of its rows.
    QList<Text> gridTexts() const
    {
        QList<Text> texts;
        auto *grid = fixtures::child<QTableView>(window(), "DBGrid1");
        const QHeaderView *titles = grid->horizontalHeader();
        for (int column = 0; column < 2; ++column)
            texts.append(
                {QStringLiteral("title %1").arg(column),
                 inWindow(titles->viewport(), QRect(titles->sectionViewportPosition(column) + 2, 2,
                                                    std::min(titles->sectionSize(column), 200) - 4,
                                                    titles->height() - 4)),
                 titles->font()});
        for (int row = 1; row < 4; ++row)
            for (int column = 0; column < 2; ++column) {
                const QRect rect = grid->visualRect(grid->model()->index(row, column));
                texts.append(
                    {QStringLiteral("cell %1,%2").arg(row).arg(column),
                     inWindow(grid->viewport(), rect.intersected(grid->viewport()->rect())),
                     grid->font()});
            }
        return texts;
    }

private slots:
    void init()
    {
        m_original = QApplication::palette();
        m_originalStyle = QApplication::style()->name();
    }
    void cleanup()
    {
        program.reset();
        if (QApplication::style()->name() != m_originalStyle)
            QApplication::setStyle(m_originalStyle);
        QApplication::setPalette(m_original);
    }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<Switched>("when");
        QTest::addColumn<bool>("ownColours"); // the style draws some parts in colours of its own
        if (!g_theme.isEmpty()) {
            QTest::newRow(qPrintable(g_theme))
                << QApplication::palette() << Switched::Untouched << false;
            return;
        }
        QTest::newRow("the default palette")
            << QApplication::palette() << Switched::BeforeStart << false;
        QTest::newRow("a dark palette")
            << fixtures::darkPalette() << Switched::BeforeStart << false;
        QTest::newRow("a dark palette, chosen while running")
            << fixtures::darkPalette() << Switched::WhileRunning << false;
        QTest::newRow("a high-contrast palette")
            << fixtures::highContrastPalette() << Switched::BeforeStart << false;
        QTest::newRow("a dark palette, a style with colours of its own")
            << fixtures::darkPalette() << Switched::BeforeStart << true;
    }

    void everyTextIsReadable()
    {
        QFETCH(QPalette, palette);
        QFETCH(Switched, when);
        QFETCH(bool, ownColours);
        if (!g_missing.isEmpty())
            QSKIP(qPrintable(g_missing));
        startWith(palette, when, ownColours);

        // The lexicon page: the titles, cells, and the current cell with the focus and without.
        window()->selectPage(ui::LexiconPageIndex);
        auto *grid = fixtures::child<QTableView>(window(), "DBGrid1");
        const QList<Text> lexicon = chromeTexts() + gridTexts();
        const auto cell = [grid](int row, int column) {
            return inWindow(grid->viewport(), grid->visualRect(grid->model()->index(row, column))
                                                  .intersected(grid->viewport()->rect()));
        };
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
        // The main window behind it, inactive: some desktops dim an inactive window's colours.
        window()->selectPage(ui::LexiconPageIndex);
        program->form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program->form2));
        expectReadable(window(), chromeTexts() + gridTexts());
        // And once active again, in the active window's colours.
        program->form2->hide();
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        // The widgets hear of it from the event loop.
        QCoreApplication::processEvents();
        expectReadable(window(), gridTexts());
    }
};

namespace {

// The platform theme plugins installed, by the names they answer to.
bool platformThemeInstalled(const QString &name)
{
#if !QT_CONFIG(library)
    // A Qt built without plugin loading (the static one of the Windows build) has none.
    Q_UNUSED(name);
    return false;
#else
    const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                      QStringLiteral("/platformthemes"));
    return std::ranges::any_of(folder.entryList(QDir::Files), [&](const QString &file) {
        const QJsonObject meta = QPluginLoader(folder.filePath(file)).metaData();
        return meta.value(QStringLiteral("MetaData"))
            .toObject()
            .value(QStringLiteral("Keys"))
            .toArray()
            .contains(name);
    });
#endif
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Sets the session up as a desktop with THEME has it, in the configuration folder CONFIG; says
// what is missing where the theme is not installed. The style is checked once the application
// has started.
QString chooseTheme(const QString &theme, const QString &config, QString *style)
{
    const QString kind = theme.section(QLatin1Char(':'), 0, 0);
    const QString scheme = theme.section(QLatin1Char(':'), 1);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    if (theme == QLatin1String("Adwaita-Dark")) {
        *style = theme;
        qputenv("QT_STYLE_OVERRIDE", theme.toUtf8());
        return {};
    }
    if (kind == QLatin1String("qt6ct")) {
        const QString file = scheme.contains(QLatin1Char('/'))
                                 ? scheme
                                 : QStringLiteral("/usr/share/qt6ct/colors/%1.conf").arg(scheme);
        if (!QFile::exists(file))
            return QStringLiteral("qt6ct's scheme %1 is not installed").arg(file);
        writeFile(config + QStringLiteral("/qt6ct/qt6ct.conf"),
                  QStringLiteral("[Appearance]\ncolor_scheme_path=%1\ncustom_palette=true\n"
                                 "style=Fusion\n")
                      .arg(file)
                      .toUtf8());
        qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
        return platformThemeInstalled(kind) ? QString() : QStringLiteral("qt6ct is not installed");
    }
    if (theme == QLatin1String("gtk3")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return QStringLiteral("GTK 3 needs a display");
        qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
        qputenv("GTK_THEME", "Adwaita:dark");
        return platformThemeInstalled(kind)
                   ? QString()
                   : QStringLiteral("Qt's GTK 3 platform theme is not installed");
    }
    if (kind == QLatin1String("kde")) {
        QFile colours(QStringLiteral("/usr/share/color-schemes/%1.colors").arg(scheme));
        if (!colours.open(QIODevice::ReadOnly))
            return QStringLiteral("KDE's colour scheme %1 is not installed").arg(scheme);
        writeFile(config + QStringLiteral("/kdeglobals"),
                  colours.readAll() + "\n[KDE]\nwidgetStyle=Breeze\n");
        *style = QStringLiteral("Breeze");
        qputenv("QT_QPA_PLATFORMTHEME", "kde");
        return platformThemeInstalled(QStringLiteral("kde"))
                   ? QString()
                   : QStringLiteral("KDE's platform theme for Qt 6 is not installed");
    }
    qFatal("no theme %s", qPrintable(theme));
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<char *> testArguments{argv[0]};
    bool subpixel = false;
    for (int index = 1; index < argc; ++index) {
        if (QByteArray(argv[index]) == "--theme" && index + 1 < argc)
            g_theme = QString::fromLocal8Bit(argv[++index]);
        else if (QByteArray(argv[index]) == "--subpixel")
            subpixel = true;
        else
            testArguments.push_back(argv[index]);
    }
    // The configuration folder of the session, kept to itself.
    QTemporaryDir config;
    if (subpixel) {
        const QString fonts = config.filePath(QStringLiteral("fonts.conf"));
        writeFile(fonts, "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                         "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                         "  <match target=\"pattern\">\n"
                         "    <edit name=\"rgba\" mode=\"assign\"><const>rgb</const></edit>\n"
                         "  </match>\n</fontconfig>\n");
        qputenv("FONTCONFIG_FILE", QFile::encodeName(fonts));
    }
    QString style;
    if (!g_theme.isEmpty())
        g_missing = chooseTheme(g_theme, config.path(), &style);
    QApplication application(argc, argv);
    if (!g_theme.isEmpty())
        app::prepareApplication();
    if (g_missing.isEmpty() && !style.isEmpty() &&
        QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0)
        g_missing = QStringLiteral("the style %1 is not installed").arg(style);
    ReadableColoursTest test;
    return QTest::qExec(&test, int(testArguments.size()), testArguments.data());
}

#include "tst_readable_colours.moc"
