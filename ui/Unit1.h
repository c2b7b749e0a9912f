#pragma once

#include "store/lexicon_connection.h"
#include "store/lexicon_query.h"
#include "ui/main_menu.h"
#include "ui/pages.h"
#include "ui/status_panels.h"

#include <QMainWindow>

#include <functional>
#include <string>

class QTabWidget;
class QTimer;

namespace platform {
class Dialogs;
class UrlOpener;
} // namespace platform

namespace ui {

class AboutPage;
class DataSource;
class LexiconPage;
class SearchPage;
class TForm2;

// Form1, the main window: three pages, the menu, the hint line and the clock. It owns the
// connection, the one query and the data source for as long as the program runs.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(platform::Dialogs &dialogs, platform::UrlOpener &opener, QWidget *parent = nullptr);
    ~TForm1() override;

    void setEntryWindow(TForm2 *window);
    // Decides whether a close request goes ahead; without one every close is allowed.
    void setCloseHandler(std::function<bool()> handler) { m_closeHandler = std::move(handler); }

    void selectPage(Page page);
    void setStatusPanelText(StatusPanel panel, const QString &text);
    QString statusPanelText(StatusPanel panel) const;
    // The point where start-up ends well: the search page resets and the lexicon page shows.
    void startupCompleted();

    // The store as the life cycle drives it. The opening steps throw store::StoreError.
    void setWorkingDirectory(std::string directory) { v_prdir = std::move(directory); }
    const std::string &workingDirectory() const { return v_prdir; }
    void openDatabase(const std::string &path); // makes it the connection's database, opens it
    void runListing();
    void closeDatabase() noexcept; // deactivates the query, closes the connection

    // The store's state, for reading.
    const store::LexiconConnection &connection() const { return FDConnection1; }
    const store::LexiconQuery &query() const { return FDQuery1; }

signals:
    // The window was shown for the first time; restoring it from the minimised state is no
    // second showing.
    void firstShown();
    void Kilps1Clicked();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createPages(platform::Dialogs &dialogs, platform::UrlOpener &opener);
    void createMenu();
    void Timer1Timer();
    // The control the pointer rests on, or the nearest of its parents, that has a hint.
    QWidget *hintedControlUnderPointer() const;
    // Panel 0 shows the hint of the control the pointer rests on, if it has one.
    void showHintUnderPointer();
    // A modal window other than this one is up: a question box or the entry window.
    bool anotherWindowIsAsking() const;

    // The working directory, taken once at start-up, as the operating system gives it (see
    // store::currentDirectory): its bytes are kept unchanged until the copy is deleted at exit.
    std::string v_prdir;

    store::LexiconConnection FDConnection1;
    store::LexiconQuery FDQuery1;
    DataSource *DataSource1;
    MainMenu MainMenu1;
    QTabWidget *PageControl1;
    LexiconPage *TabSheet1;
    SearchPage *TabSheet2;
    AboutPage *TabSheet3;
    StatusPanels *StatusBar1;
    QTimer *Timer1;

    std::function<bool()> m_closeHandler;
    bool m_shown = false;
};

} // namespace ui
