// SPDX-License-Identifier: MPL-2.0
// TabSheet1, "Lexikon": the read-only grid over the query's current result.
#include "ui/lexicon_page.h"

#include "platform/fonts.h"
#include "store/lexicon_entry.h"
#include "ui/Unit2.h"
#include "ui/cell_delegate.h"
#include "ui/data_source.h"
#include "ui/grid_keyboard.h"
#include "ui/hints.h"
#include "ui/lexicon_grid.h"
#include "ui/look/fixed_colour.h"
#include "ui/look/painted_text.h"
#include "ui/result_count.h"
#include "ui/row_indicator.h"
#include "ui/title_row.h"
#include "ui/zoom/zoom_keys.h"
#include "ui/zoom/zoom_steps.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTableView>

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {
namespace {

constexpr int kMeaningDisplayChars = 3000; // LEIRAS is declared VARCHAR(3000)
constexpr int kTermColumnWidth = 250;
constexpr int kIndicatorWidth = 12;
constexpr int kCellPixels = 11; // the cells' and the titles' character height
const QString kMeaningTitle = QStringLiteral("Jelentés");

// The design's fonts and widths, grown with the zoom level.
struct GridSizes {
    QFont cellFont, titleFont;
    std::array<int, 2> widths;
};

GridSizes gridSizes(int level)
{
    const int pixels = zoom::scaledPixels(kCellPixels, level);
    GridSizes sizes{platform::tahoma(pixels), platform::tahoma(pixels, true), {}};
    sizes.widths[DataSource::TermColumn] = zoom::scaledPixels(kTermColumnWidth, level);
    sizes.widths[DataSource::MeaningColumn] =
        defaultColumnWidth(sizes.cellFont, sizes.titleFont, kMeaningDisplayChars, kMeaningTitle);
    return sizes;
}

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

LexiconPage::LexiconPage(DataSource &source, QWidget *parent)
    : QWidget(parent), m_source(source), m_gridLevel(zoom::kDesignLevel)
{
    setObjectName(QStringLiteral("TabSheet1"));
    DBGrid1 = new LexiconGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(3, 3, 667, 528); // taller than the page: the page clips its foot
    DBGrid1->setModel(&source);
    setHint(DBGrid1,
            QStringLiteral("Dupla klikk: megtekintés.|Dupla klikk: aktuális tétel megtekintése."));
    DBGrid1->setHorizontalScrollBar(new FootScrollBar(DBGrid1));
    configureGrid();
    nameGridByResult();
    new GridKeyboard(DBGrid1, [this] { DBGrid1DblClick(); });
    auto *zoomKeys = new zoom::ZoomKeys(DBGrid1, [this](int level) { sizeGrid(level); });
    zoomKeys->watchWheel(DBGrid1->viewport());
    // The level shows in panel 0 as a hint does, until the next hint.
    connect(zoomKeys, &zoom::ZoomKeys::levelChanged, this, [this](int level) {
        QStatusTipEvent tip(zoom::levelText(level));
        QCoreApplication::sendEvent(DBGrid1, &tip);
    });

    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    m_source.setCurrentRow(current.row());
            });
    connect(&source, &QAbstractItemModel::modelReset, this, &LexiconPage::showFirstRow);
}

void LexiconPage::configureGrid()
{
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
    auto *cells = new CellDelegate(DBGrid1);
    DBGrid1->setItemDelegate(cells);
    // The cells mark the matches of the search that made the result; the listing marks none.
    connect(&m_source, &QAbstractItemModel::modelReset, cells,
            [this, cells] { cells->setSearchMarks(SearchMarks(m_source.searchText())); });

    auto *titles = new TitleRow(DBGrid1);
    DBGrid1->setHorizontalHeader(titles);
    // Clickable titles are lit under the pointer by the style. The title of the current cell's
    // column is not drawn pressed: Windows' classic style, which high contrast brings, would
    // lay it on a dithered fill that its text cannot be read on.
    titles->setSectionsClickable(true);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setStretchLastSection(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *indicator = new RowIndicator(m_source, DBGrid1);
    DBGrid1->setVerticalHeader(indicator);
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    indicator->setFixedWidth(kIndicatorWidth);
    indicator->setSectionsClickable(false);
    indicator->setDefaultAlignment(Qt::AlignCenter);

    for (QWidget *area : {DBGrid1->viewport(), titles->viewport(), indicator->viewport()})
        area->installEventFilter(this);
    sizeGrid(zoom::kDesignLevel);
}

void LexiconPage::sizeGrid(int level)
{
    const GridSizes sizes = gridSizes(level);
    std::array<int, 2> widths = sizes.widths;
    if (level != m_gridLevel) {
        // A column the user has dragged keeps its share of the zoomed size; the others take
        // the design's width at the level.
        const GridSizes was = gridSizes(m_gridLevel);
        for (int column = 0; column < 2; ++column) {
            const int width = DBGrid1->columnWidth(column);
            if (width != was.widths[column])
                widths[column] = static_cast<int>(std::lround(width * double(level) / m_gridLevel));
        }
    }
    m_gridLevel = level;
    DBGrid1->setFont(sizes.cellFont);
    DBGrid1->horizontalHeader()->setFont(sizes.titleFont);
    for (int column = 0; column < 2; ++column)
        DBGrid1->setColumnWidth(column, widths[column]);
    DBGrid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(sizes.cellFont).height() + 4);
    // The rows grow round the current one, which stays in sight.
    if (DBGrid1->currentIndex().isValid())
        DBGrid1->scrollTo(DBGrid1->currentIndex());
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
        m_entryWindow->showEntry(m_source.currentEntry(), m_source.searchText());
}

} // namespace ui
