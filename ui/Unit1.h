// SPDX-License-Identifier: MPL-2.0
// TForm1, the main window, and the names of its components.
// Each name is the window definition's, as objectName and member alike. What each one is, the
// pages' components among them:
//
// Form1            the main window (TForm1)
//   MainMenu1      the menu bar, with one menu (ui/main_menu.h):
//     Lehetsgek1     "Lehetőségek", the menu itself
//     Lexikon1       its item "Lexikon": shows TabSheet1
//     Keress1        its item "Keresés": shows TabSheet2
//     Bemutatkozs1   its item "Bemutatkozás": shows TabSheet3
//     N1             the separator line above Kilps1
//     Kilps1         its item "Kilépés": ends the program once the user confirms
//   PageControl1   the three pages, as tabs
//     TabSheet1      "Lexikon" (ui/lexicon_page.h):
//       DBGrid1        the grid of terms and meanings, the current row marked on its left; a
//                      double-click or Return opens the entry in Form2
//     TabSheet2      "Keresés" (ui/search_page.h):
//       Label10        the caption "Keresendő kifejezés:" above Edit1
//       Edit1          the search text box
//       BitBtn1        the button "Keresés indítása": searches for Edit1's text
//       Panel1         the raised bar under BitBtn1
//       Label11        the caption "Keresés eredménye /találat/:" before Label12
//       Label12        the number of entries the last search or listing found
//       Panel2         the raised bar under the count
//       BitBtn2        the button "Korábbi keresés törlése /alaphelyzet/": the whole lexicon
//                      again, and Edit1 emptied
//     TabSheet3      "Bemutatkozás", the lines about the program and its maker (ui/about_page.h):
//       Label1         the program's name
//       Label2         "Készítette:" and the maker's name
//       Label3         the maker's postal address
//       Label4         the maker's telephone number
//       Label5         the maker's e-mail address; a click starts a mail to it
//       Label6-Label8  three web addresses; a click opens each in the browser
//       Label9         "Android alkalmazások - Google Play": opens the maker's store page
//       Label13        the closing line
//   StatusBar1     the status bar at the foot (ui/status_panels.h), with two panels:
//     Panel0         the hint of the control or menu item under the pointer, and the exit
//                    question
//     Panel1         the date and time (not TabSheet2's Panel1, which is a bar)
//   Timer1         ticks once a second and puts the time into the status bar's Panel1
// Not on screen:
//   FDConnection1  the connection to the working copy of the lexicon (store/)
//   FDQuery1       the one query: the whole lexicon or a search, with its total count
//   DataSource1    FDQuery1's result as the grid's model (ui/data_source.h)
// The entry window, Form2, has its own list in ui/Unit2.h.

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
    // Makes the copy the connection's database and opens it.
    void openDatabase(const store::WorkingCopy &copy);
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
