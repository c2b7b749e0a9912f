#pragma once

#include <QAbstractTableModel>

#include <string_view>

namespace store {
class LexiconQuery;
struct LexiconEntry;
} // namespace store

namespace ui {

// DataSource1: shows the query's current result to the grid. It holds no rows of its own;
// it asks the query for a rowset of 50 more whenever the view scrolls towards the end.
// Every change of result goes through here, so the view never sees a stale row.
class DataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TermColumn, MeaningColumn, ColumnCount };

    explicit DataSource(store::LexiconQuery &query, QObject *parent = nullptr);

    // Replace the result; both rethrow the store's error after the view has been reset.
    void runListing();
    void runSearch(std::string_view utf8Text);
    // Closes the query's result; the grid empties.
    void deactivate();

    // The current row is the query's; the indicator column marks it.
    void setCurrentRow(int row);
    int currentRow() const;
    store::LexiconEntry currentEntry() const;
    qint64 totalCount() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    // A rowset could not be read while scrolling.
    void fetchFailed(const QString &message);

private:
    template <typename Run> void replaceResult(Run run);

    store::LexiconQuery &m_query;
    int m_rowCount = 0; // rows the view has been told of
};

} // namespace ui
