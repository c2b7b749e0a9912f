#include "ui/data_source.h"

#include "store/lexicon_query.h"
#include "store/store_error.h"
#include "ui/result_count.h"

#include <algorithm>

namespace ui {

DataSource::DataSource(store::LexiconQuery &query, QObject *parent)
    : QAbstractTableModel(parent), m_query(query)
{
    setObjectName(QStringLiteral("DataSource1"));
}

template <typename Run> void DataSource::replaceResult(Run run)
{
    beginResetModel();
    try {
        run();
    } catch (...) {
        m_rowCount = m_query.fetchedCount();
        endResetModel();
        throw;
    }
    m_rowCount = m_query.fetchedCount();
    endResetModel();
}

void DataSource::runListing()
{
    replaceResult([this] { m_query.runListing(); });
}

void DataSource::runSearch(std::string_view utf8Text)
{
    replaceResult([this, utf8Text] { m_query.runSearch(utf8Text); });
}

void DataSource::deactivate()
{
    replaceResult([this] { m_query.deactivate(); });
}

void DataSource::setCurrentRow(int row)
{
    const int previous = m_query.currentRow();
    m_query.setCurrentRow(row);
    const int current = m_query.currentRow();
    if (current != previous)
        emit headerDataChanged(Qt::Vertical, std::min(previous, current),
                               std::max(previous, current));
}

int DataSource::currentRow() const { return m_query.currentRow(); }

store::LexiconEntry DataSource::currentEntry() const { return m_query.currentEntry(); }

qint64 DataSource::totalCount() const { return m_query.totalCount(); }

int DataSource::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int DataSource::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DataSource::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rowCount)
        return {};
    const store::LexiconEntry &entry = m_query.row(index.row());
    return QString::fromStdString(index.column() == TermColumn ? entry.term : entry.meaning);
}

QVariant DataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString(); // the indicator column draws its marker
    const QString title =
        section == TermColumn ? QStringLiteral("Kifejezés") : QStringLiteral("Jelentés");
    // A screen reader names the column as it enters the grid and when asked where it is: the
    // size of the whole result goes with it, as the grid holds only the rows fetched so far.
    if (role == Qt::AccessibleTextRole)
        return title + QStringLiteral(". ") + resultCountText(totalCount());
    return title;
}

Qt::ItemFlags DataSource::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool DataSource::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_query.canFetchMore();
}

void DataSource::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    // The query steps the rowset first; the view learns of the rows as they are announced.
    QString failure;
    try {
        m_query.fetchMore();
    } catch (const store::StoreError &error) {
        failure = QString::fromStdString(error.what());
    }
    const int fetched = m_query.fetchedCount();
    if (fetched > m_rowCount) {
        beginInsertRows({}, m_rowCount, fetched - 1);
        m_rowCount = fetched;
        endInsertRows();
    }
    if (!failure.isEmpty())
        emit fetchFailed(failure);
}

} // namespace ui
