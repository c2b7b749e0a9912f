// SPDX-License-Identifier: MPL-2.0
// The whole program over its real lexicon, for the long-running session drivers.
// Its dialogs answer Yes, and it runs in a fresh working directory of its own; scripted_session
// and soak_session operate it one user action at a time.
#pragma once

#include "tests/support/find_child.h"
#include "tests/support/running_program.h"
#include "ui/data_source.h"
#include "ui/lexicon_page.h"
#include "ui/search_page.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <algorithm>

class SessionProgram : public fixtures::RunningProgram {
public:
    SessionProgram() : RunningProgram(app::builtInLexicon()) {}

    // Shows the main window and runs start-up; true when the program is up.
    bool start()
    {
        form1->show();
        QTimer::singleShot(0, form1, [this] {
            if (lifecycle->state() == app::Lifecycle::State::Running)
                QCoreApplication::exit(0);
        });
        return QCoreApplication::exec() == 0 &&
               lifecycle->state() == app::Lifecycle::State::Running;
    }

    // The search page: type the text, press "Keresés indítása"; returns the count shown.
    QString search(const QString &text)
    {
        form1->selectPage(ui::SearchPageIndex);
        fixtures::child<QLineEdit>(form1, "Edit1")->setText(text);
        fixtures::child<ui::SearchPage>(form1, "TabSheet2")->BitBtn1Click();
        settle();
        return fixtures::child<QLabel>(form1, "Label12")->text();
    }

    // "Korábbi keresés törlése /alaphelyzet/".
    QString reset()
    {
        form1->selectPage(ui::SearchPageIndex);
        fixtures::child<ui::SearchPage>(form1, "TabSheet2")->BitBtn2Click();
        settle();
        return fixtures::child<QLabel>(form1, "Label12")->text();
    }

    QTableView *grid() const { return fixtures::child<QTableView>(form1, "DBGrid1"); }

    // Makes the row current and double-clicks the grid; the modal entry window is closed again
    // from its own loop. Returns the heading it showed.
    QString openEntry(int row)
    {
        form1->selectPage(ui::LexiconPageIndex);
        grid()->setCurrentIndex(grid()->model()->index(row, ui::DataSource::TermColumn));
        QString heading;
        ui::TForm2 *window = form2;
        QTimer::singleShot(0, window, [window, &heading] {
            heading = fixtures::child<QLabel>(window, "Panel1")->text();
            window->close();
        });
        fixtures::child<ui::LexiconPage>(form1, "TabSheet1")->DBGrid1DblClick();
        settle();
        return heading;
    }

    // Scrolls the grid to its foot, which reads the whole result, as the view does on screen.
    void scrollToBottom()
    {
        form1->selectPage(ui::LexiconPageIndex);
        grid()->scrollToBottom();
        settle();
    }

    // Reads up to n more rowsets, as scrolling down a few screens does.
    void fetchMore(int n)
    {
        QAbstractItemModel *model = grid()->model();
        const int row = form1->query().fetchedCount() + n * store::LexiconQuery::kRowsetSize - 1;
        if (model->rowCount() > 0)
            model->index(std::min(row, model->rowCount() - 1), 0).data();
        settle();
    }

    // "Kilépés", answered Yes; returns the event loop's exit code.
    int exitThroughTheMenu()
    {
        QTimer::singleShot(0, fixtures::child<QAction>(form1, "Kilps1"), &QAction::trigger);
        return QCoreApplication::exec();
    }

    bool workingCopyExists() const { return QFileInfo::exists(workingCopyPath()); }

    // Paints and deletes what the last action left pending, as the event loop would.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
