// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: Qt's table cell classes are private, so our table has its own; goes with it.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QTableView>

namespace ui::accessibility {

// One piece of the grid as a screen reader meets it: a data cell or a column title. A part keeps
// its row and column, wherever the grid is scrolled.
class GridPart : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    enum Kind { Cell, Title };

    GridPart(QTableView *view, Kind kind, int row, int column);

    Kind kind() const { return m_kind; }

    // QAccessibleInterface
    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QModelIndex index() const;
    // Where the part shows, in the widget that draws it, cut to what that widget shows.
    static QRect shownRect(QWidget *area, const QRect &inArea);

    QPointer<QTableView> m_view;
    Kind m_kind;
    int m_row; // -1 for a title
    int m_column;
};

} // namespace ui::accessibility
