// SPDX-License-Identifier: MPL-2.0
// TForm1, the main window: its menu, pages, status panels and clock.
#include "ui/Unit1.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/program_icon.h"
#include "ui/Unit2.h"
#include "ui/about_page.h"
#include "ui/accessibility/page_renewal.h"
#include "ui/accessibility/page_tabs.h"
#include "ui/clock_text.h"
#include "ui/data_source.h"
#include "ui/lexicon_page.h"
#include "ui/look/fixed_colour.h"
#include "ui/readable_tab_bar.h"
#include "ui/search_page.h"
#include "ui/status_panels.h"
#include "ui/window_fit.h"
#include "ui/window_placement.h"
#include "ui/zoom/zoom_steps.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>

namespace ui {
TForm1::TForm1(platform::Dialogs &dialogs, platform::UrlOpener &opener, QWidget *parent)
    : QMainWindow(parent), FDQuery1(FDConnection1)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ferdolin:"));
    // A window without an icon of its own shows the application's; the program entry gives
    // the application ours, so it is decoded once.
    if (QApplication::windowIcon().isNull())
        setWindowIcon(platform::programIcon());
    // The thin frame of a window that cannot be resized: Windows draws a resizable one round
    // a fixed-size window unless asked.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::tahoma(11));
    new look::ReadableWhenInactive(this);

    DataSource1 = new DataSource(FDQuery1, this);
    // Queued: the box waits for the user from the event loop, not inside a change of the model.
    connect(
        DataSource1, &DataSource::fetchFailed, this,
        [this, &dialogs](const QString &message) { dialogs.reportError(this, message); },
        Qt::QueuedConnection);

    // The client area below the menu is 702 x 552: the pages above, the status panels below.
    auto *client = new QWidget(this);
    client->setFixedSize(702, 552);
    setCentralWidget(client);
    PageControl1 = new accessibility::PageTabs(client, new ReadableTabBar);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 8, 681, 514);
    createPages(dialogs, opener);

    StatusBar1 = new StatusPanels(client);
    StatusBar1->setGeometry(0, 552 - StatusPanels::kHeight, 702, StatusPanels::kHeight);
    createMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new WindowFit(this, client, [this](QWidget *holder) {
        takeCentralWidget();
        setCentralWidget(holder);
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

TForm1::~TForm1()
{
    // The data source refers to the query, a member that dies before the window's children do,
    // so it goes first; the grid drops it as it goes.
    delete DataSource1;
    DataSource1 = nullptr;
}

void TForm1::createPages(platform::Dialogs &dialogs, platform::UrlOpener &opener)
{
    // Built inside the page control, so each page has the window's Tahoma from the start: a
    // page built on its own would first measure its grid and labels in the default font, and
    // load that font only to throw it away.
    TabSheet1 = new LexiconPage(*DataSource1, PageControl1);
    TabSheet2 = new SearchPage(
        *DataSource1, dialogs, [this](Page page) { selectPage(page); }, PageControl1);
    TabSheet3 = new AboutPage(opener, PageControl1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Lexikon"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Keresés"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Bemutatkozás"));
    PageControl1->setCurrentIndex(AboutPageIndex); // the window definition selects page 2
    for (int page = 0; page < PageControl1->count(); ++page)
        accessibility::renewAccessibleObjectsWhenShown(PageControl1->widget(page));
}

void TForm1::createMenu()
{
    MainMenu1 = MainMenu::create(menuBar());
    connect(MainMenu1.Lexikon1, &QAction::triggered, this,
            [this] { selectPage(LexiconPageIndex); });
    connect(MainMenu1.Keress1, &QAction::triggered, this, [this] { selectPage(SearchPageIndex); });
    connect(MainMenu1.Bemutatkozs1, &QAction::triggered, this,
            [this] { selectPage(AboutPageIndex); });
    connect(MainMenu1.Kilps1, &QAction::triggered, this, &TForm1::Kilps1Clicked);
    // The menu's last hint stays after it closes, and the control under the pointer sends no
    // new one until it is left and entered again; so its hint is put back here. Queued, so it
    // comes after whatever the menu itself does on its way out.
    connect(MainMenu1.Lehetsgek1, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(this, &TForm1::showHintUnderPointer, Qt::QueuedConnection);
    });
}

bool TForm1::anotherWindowIsAsking() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != this;
}

QWidget *TForm1::hintedControlUnderPointer() const
{
    QWidget *widget = QApplication::widgetAt(QCursor::pos());
    for (; widget && widget->window() == this; widget = widget->parentWidget()) {
        if (!widget->statusTip().isEmpty())
            return widget;
    }
    return nullptr;
}

void TForm1::showHintUnderPointer()
{
    // The same status tip that entering the control sends, so it takes the same way to panel 0.
    if (QWidget *control = hintedControlUnderPointer()) {
        QStatusTipEvent tip(control->statusTip());
        QCoreApplication::sendEvent(control, &tip);
    }
}

void TForm1::setEntryWindow(TForm2 *window)
{
    TabSheet1->setEntryWindow(window);
    // The entry window has no status bar of its own; its zoom level shows in panel 0 here.
    connect(window, &TForm2::zoomLevelChanged, this,
            [this](int level) { setStatusPanelText(HintPanel, zoom::levelText(level)); });
}

void TForm1::selectPage(Page page) { PageControl1->setCurrentIndex(page); }

void TForm1::setStatusPanelText(StatusPanel panel, const QString &text)
{
    StatusBar1->setPanelText(panel, text);
}

QString TForm1::statusPanelText(StatusPanel panel) const { return StatusBar1->panelText(panel); }

void TForm1::openDatabase(const store::WorkingCopy &copy)
{
    FDConnection1.setDatabase(copy);
    FDConnection1.open();
}

void TForm1::runListing() { DataSource1->runListing(); }

void TForm1::closeDatabase() noexcept
{
    DataSource1->deactivate();
    FDConnection1.close();
}

void TForm1::startupCompleted()
{
    TabSheet2->startupCompleted();
    selectPage(LexiconPageIndex);
}

void TForm1::Timer1Timer()
{
    setStatusPanelText(ClockPanel, clockText(QDateTime::currentDateTime(), QLocale::system()));
}

bool TForm1::event(QEvent *event)
{
    // Long hints of controls and menu items go to panel 0; not while a question box or the
    // entry window is up, so the exit question stays readable for as long as it is asked.
    if (event->type() == QEvent::StatusTip) {
        if (anotherWindowIsAsking())
            return true;
        // An empty tip comes when something with a hint is left: a menu that closes, or a
        // control. Under a window manager it can come late, after the pointer is back on a
        // control that keeps its hint; that control's hint stays then.
        QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        if (tip.isEmpty()) {
            if (const QWidget *control = hintedControlUnderPointer())
                tip = control->statusTip();
        }
        StatusBar1->setPanelText(HintPanel, tip);
        return true;
    }
    return QMainWindow::event(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    centerOnScreen(this);
    // Start-up runs before the first paint, so the window is drawn once, with the listing.
    emit firstShown();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_closeHandler || m_closeHandler())
        event->accept();
    else
        event->ignore();
}

} // namespace ui
