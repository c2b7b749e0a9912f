// SPDX-License-Identifier: MPL-2.0
// DataSource1: shows the query's current result to the grid.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <string_view>

namespace store {
class LexiconQuery;
struct LexiconEntry;
} // namespace store

namespace ui {

// DataSource1: shows the query's current result to the grid. The grid has as many rows as the
// result, from the moment the result is active, so the scroll bar, the end keys and a screen
// reader all see the whole of it. The rows' texts are read only when a view asks for them: the
// query steps its rowsets of 50 as far as the row asked for.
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
    // The text of the search that made the current result, as typed; empty for the listing and
    // after deactivate().
    QString searchText() const;

    // The current row is the query's; the indicator column marks it. A row not read yet is
    // read first.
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

signals:
    // The rest of the result could not be read; the grid now holds the rows read before.
    void fetchFailed(const QString &message);

private:
    template <typename Run> void replaceResult(Run run, const QString &searchText = {});
    // Reads the rows up to this one; false when it cannot be read (now or earlier).
    bool fetchThrough(int row) const;
    void dropUnreadRows();

    store::LexiconQuery &m_query;
    int m_rowCount = 0; // rows the view has been told of
    QString m_searchText;
    mutable std::optional<QString> m_failure; // why the rest of the result cannot be read
    mutable bool m_dropPending = false;
};

} // namespace ui
