// SPDX-License-Identifier: MPL-2.0
// TabSheet1, "Lexikon": the read-only grid over the query's current result.
#include "ui/lexicon_page.h"

#include "platform/fonts.h"
#include "store/lexicon_entry.h"
#include "ui/Unit2.h"
#include "ui/accessibility/grid_view.h"
#include "ui/cell_delegate.h"
#include "ui/data_source.h"
#include "ui/grid_keyboard.h"
#include "ui/hints.h"
#include "ui/look/fixed_colour.h"
#include "ui/look/painted_text.h"
#include "ui/result_count.h"
#include "ui/row_indicator.h"
#include "ui/title_row.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace ui {
namespace {

constexpr int kMeaningDisplayChars = 3000; // LEIRAS is declared VARCHAR(3000)
constexpr int kTermColumnWidth = 250;
constexpr int kIndicatorWidth = 12;

// The grid's horizontal scroll bar. The page clips the grid's foot; the bar fills that strip,
// so the rows, and the vertical scroll bar, end where the page does and the last rows of a
// result scroll into sight.
class FootScrollBar : public QScrollBar {
public:
    explicit FootScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent) {}
    void setClippedHeight(int height) { m_clippedHeight = height; }
    QSize sizeHint() const override
    {
        QSize hint = QScrollBar::sizeHint();
        hint.setHeight(std::max(hint.height(), m_clippedHeight));
        return hint;
    }

private:
    int m_clippedHeight = 0;
};

} // namespace

int defaultColumnWidth(const QFont &cellFont, const QFont &titleFont, int displayChars,
                       const QString &title)
{
    const int byDigits =
        QFontMetrics(cellFont).horizontalAdvance(QLatin1Char('0')) * displayChars + 4;
    const int byTitle = QFontMetrics(titleFont).horizontalAdvance(title) + 4;
    return std::max(byDigits, byTitle);
}

LexiconPage::LexiconPage(DataSource &source, QWidget *parent) : QWidget(parent), m_source(source)
{
    setObjectName(QStringLiteral("TabSheet1"));
    DBGrid1 = new accessibility::GridView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(3, 3, 667, 528); // taller than the page: the page clips its foot
    DBGrid1->setModel(&source);
    setHint(DBGrid1,
            QStringLiteral("Dupla klikk: megtekintés.|Dupla klikk: aktuális tétel megtekintése."));
    DBGrid1->setHorizontalScrollBar(new FootScrollBar(DBGrid1));
    configureGrid();
    nameGridByResult();
    new GridKeyboard(DBGrid1, [this] { DBGrid1DblClick(); });

    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    m_source.setCurrentRow(current.row());
            });
    connect(&source, &QAbstractItemModel::modelReset, this, &LexiconPage::showFirstRow);
}

void LexiconPage::configureGrid()
{
    const QFont cellFont = platform::tahoma(11);
    const QFont titleFont = platform::tahoma(11, true);
    DBGrid1->setFont(cellFont);
    // Made readable on the fill the rows are really painted on, which a style may draw itself.
    new look::FixedTextColour(DBGrid1, QPalette::Text, QPalette::Base,
                              look::FixedTextColour::fixed(Qt::blue),
                              [grid = DBGrid1](const QPalette &system) {
                                  return look::paintedCellBackground(grid, system);
                              });

    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->setSortingEnabled(false);
    DBGrid1->setShowGrid(true);
    DBGrid1->setTabKeyNavigation(true);
    DBGrid1->setWordWrap(false);
    DBGrid1->setTextElideMode(Qt::ElideNone);
    DBGrid1->setCornerButtonEnabled(false);
    DBGrid1->setItemDelegate(new CellDelegate(DBGrid1));

    auto *titles = new TitleRow(DBGrid1);
    DBGrid1->setHorizontalHeader(titles);
    titles->setFont(titleFont);
    // Clickable titles are lit under the pointer by the style. The title of the current cell's
    // column is not drawn pressed: Windows' classic style, which high contrast brings, would
    // lay it on a dithered fill that its text cannot be read on.
    titles->setSectionsClickable(true);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setStretchLastSection(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DBGrid1->setColumnWidth(DataSource::TermColumn, kTermColumnWidth);
    DBGrid1->setColumnWidth(
        DataSource::MeaningColumn,
        defaultColumnWidth(cellFont, titleFont, kMeaningDisplayChars, QStringLiteral("Jelentés")));

    auto *indicator = new RowIndicator(m_source, DBGrid1);
    DBGrid1->setVerticalHeader(indicator);
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    indicator->setDefaultSectionSize(QFontMetrics(cellFont).height() + 4);
    indicator->setFixedWidth(kIndicatorWidth);
    indicator->setSectionsClickable(false);
    indicator->setDefaultAlignment(Qt::AlignCenter);

    for (QWidget *area : {DBGrid1->viewport(), titles->viewport(), indicator->viewport()})
        area->installEventFilter(this);
}

void LexiconPage::showFirstRow()
{
    nameGridByResult();
    DBGrid1->scrollToTop();
    if (m_source.rowCount() > 0)
        DBGrid1->setCurrentIndex(m_source.index(0, DataSource::TermColumn));
}

void LexiconPage::nameGridByResult()
{
    // The grid is named with the size of its whole result, so a screen reader says how many
    // entries there are whenever the focus comes into the grid, before the first hit.
    DBGrid1->setAccessibleName(QStringLiteral("Lexikon. ") +
                               resultCountText(m_source.totalCount()));
}

void LexiconPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int clipped = DBGrid1->geometry().bottom() + 1 - height() - DBGrid1->frameWidth();
    static_cast<FootScrollBar *>(DBGrid1->horizontalScrollBar())->setClippedHeight(clipped);
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(DBGrid1, &relayout);
}

bool LexiconPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    DBGrid1DblClick();
    // On the title row and the indicator column the double-click ends here: a header would
    // otherwise fit a column to its contents when the click lands on a divider.
    return watched != DBGrid1->viewport();
}

void LexiconPage::DBGrid1DblClick()
{
    if (m_entryWindow)
        m_entryWindow->showEntry(m_source.currentEntry());
}

} // namespace ui
