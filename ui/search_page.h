// SPDX-License-Identifier: MPL-2.0
// TabSheet2, "Keresés": search the lexicon, or go back to the full listing.
#pragma once

#include "ui/pages.h"

#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class Dialogs;
}

namespace ui {

class DataSource;
class SearchBox;

// TabSheet2, "Keresés": search the whole lexicon for a piece of text, or go back to the
// full listing. Either way the hit count is shown here and the lexicon page takes over.
class SearchPage : public QWidget {
    Q_OBJECT
public:
    using PageSelector = std::function<void(Page page)>;

    SearchPage(DataSource &source, platform::Dialogs &dialogs, PageSelector selectPage,
               QWidget *parent = nullptr);

    void BitBtn1Click(); // search
    void BitBtn2Click(); // back to the full listing
    // At the end of start-up: an empty search box and the listing's count.
    void startupCompleted();

private:
    // Runs the statement under the wait pointer, then shows its count on the lexicon page; a
    // failure is reported instead and ends the handler.
    template <typename Run> void runStatement(Run run);
    void showCount();

    QLabel *Label10;
    SearchBox *Edit1;
    QPushButton *BitBtn1;
    QFrame *Panel1;
    QLabel *Label11;
    QLabel *Label12;
    QFrame *Panel2;
    QPushButton *BitBtn2;

    DataSource &m_source;
    platform::Dialogs &m_dialogs;
    PageSelector m_selectPage;
};

} // namespace ui
