// SPDX-License-Identifier: MPL-2.0
// DataSource1: the query's current result as the grid's model.
#include "ui/data_source.h"

#include "platform/wait_cursor.h"
#include "store/lexicon_query.h"
#include "store/store_error.h"

#include <algorithm>
#include <climits>

namespace ui {
namespace {

// Reading this many rows takes long enough to be noticed (a jump to the end of a large result):
// the pointer says so.
constexpr int kRowsReadUnnoticed = 10000;

int viewRowCount(qint64 total) { return int(std::clamp<qint64>(total, 0, INT_MAX)); }

} // namespace

DataSource::DataSource(store::LexiconQuery &query, QObject *parent)
    : QAbstractTableModel(parent), m_query(query)
{
    setObjectName(QStringLiteral("DataSource1"));
}

template <typename Run> void DataSource::replaceResult(Run run, const QString &searchText)
{
    beginResetModel();
    m_searchText = searchText;
    m_failure.reset();
    m_dropPending = false;
    try {
        run();
    } catch (...) {
        m_rowCount = viewRowCount(m_query.totalCount());
        endResetModel();
        throw;
    }
    m_rowCount = viewRowCount(m_query.totalCount());
    endResetModel();
}

void DataSource::runListing()
{
    replaceResult([this] { m_query.runListing(); });
}

void DataSource::runSearch(std::string_view utf8Text)
{
    replaceResult([this, utf8Text] { m_query.runSearch(utf8Text); },
                  QString::fromUtf8(utf8Text.data(), qsizetype(utf8Text.size())));
}

void DataSource::deactivate()
{
    replaceResult([this] { m_query.deactivate(); });
}

QString DataSource::searchText() const { return m_searchText; }

bool DataSource::fetchThrough(int row) const
{
    if (row < m_query.fetchedCount())
        return true;
    if (m_failure || !m_query.canFetchMore())
        return false;
    std::optional<platform::WaitCursor> wait;
    if (row - m_query.fetchedCount() >= kRowsReadUnnoticed)
        wait.emplace();
    try {
        m_query.fetchThrough(row);
    } catch (const store::StoreError &error) {
        // Views ask for rows while they paint; the grid is cut down to the rows that were read
        // once that is over, and only then is the error reported, once.
        // A result fails once: afterwards m_failure turns every read away before it starts.
        m_failure = QString::fromStdString(error.what());
        m_dropPending = true;
        QMetaObject::invokeMethod(const_cast<DataSource *>(this), &DataSource::dropUnreadRows,
                                  Qt::QueuedConnection);
    }
    return row < m_query.fetchedCount();
}

void DataSource::dropUnreadRows()
{
    if (!m_dropPending)
        return; // a new result came in the meantime
    m_dropPending = false;
    const int fetched = m_query.fetchedCount();
    if (fetched < m_rowCount) {
        beginRemoveRows({}, fetched, m_rowCount - 1);
        m_rowCount = fetched;
        endRemoveRows();
    }
    emit fetchFailed(*m_failure);
}

void DataSource::setCurrentRow(int row)
{
    if (row < 0 || row >= m_rowCount || !fetchThrough(row))
        return;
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
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rowCount ||
        !fetchThrough(index.row()))
        return {};
    const store::LexiconEntry &entry = m_query.row(index.row());
    return QString::fromStdString(index.column() == TermColumn ? entry.term : entry.meaning);
}

QVariant DataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString(); // the indicator column draws its marker
    return section == TermColumn ? QStringLiteral("Kifejezés") : QStringLiteral("Jelentés");
}

Qt::ItemFlags DataSource::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace ui
