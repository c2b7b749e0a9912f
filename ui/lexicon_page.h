// SPDX-License-Identifier: MPL-2.0
// TabSheet1, "Lexikon": the read-only grid over the query's current result.
#pragma once

#include <QWidget>

class QFont;
class QTableView;

namespace ui {

class DataSource;
class TForm2;

// The grid's default width for a column that has none of its own: the width of "0" in the cell
// font times the field's display width, plus 4, and never narrower than its title plus 4.
int defaultColumnWidth(const QFont &cellFont, const QFont &titleFont, int displayChars,
                       const QString &title);

// TabSheet1, "Lexikon": the read-only grid over the query's current result. A double-click
// anywhere on the grid opens the current entry in the entry window.
class LexiconPage : public QWidget {
    Q_OBJECT
public:
    LexiconPage(DataSource &source, QWidget *parent = nullptr);

    void setEntryWindow(TForm2 *window) { m_entryWindow = window; }
    void DBGrid1DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void configureGrid();
    // The fonts, the row height and the columns' widths at the zoom level.
    void sizeGrid(int level);
    void showFirstRow();
    void nameGridByResult();

    QTableView *DBGrid1;
    DataSource &m_source;
    TForm2 *m_entryWindow = nullptr;
    int m_gridLevel;
};

} // namespace ui
