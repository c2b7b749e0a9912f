// SPDX-License-Identifier: MPL-2.0
// The list of this run's search texts that Alt+Down opens under the search box.
#include "ui/recall_list.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace ui {
namespace {

// Rows shown at once; a longer list scrolls.
constexpr int kRowsInSight = 8;

} // namespace

RecallList::RecallList(QWidget *box) : QListWidget(box), m_box(box)
{
    setObjectName(QStringLiteral("recallList"));
    setWindowFlags(Qt::Popup);
    setAccessibleName(QStringLiteral("Korábbi keresések"));
    setFont(box->font());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { pick(row(item)); });
}

void RecallList::open(const QStringList &texts, int current)
{
    clear();
    addItems(texts);
    // The design's Tahoma reports a line lower than its accents and descenders reach, so a row
    // of its own height cuts them off; a row as tall as the box's text line holds them.
    const int rowHeight = std::max(sizeHintForRow(0), m_box->contentsRect().height() - 2);
    for (int row = 0; row < count(); ++row)
        item(row)->setSizeHint(QSize(0, rowHeight));
    setCurrentRow(std::clamp(current, 0, count() - 1));
    setGeometry(placeUnder(m_box));
    setFocus(Qt::PopupFocusReason); // taken with the window
    show();
    // Qt tells of the focus on the list after the list has chosen its row, and never of the row
    // itself, so a screen reader would hear the list's name and no text. The row comes after it,
    // as each row does when Up and Down move the focus.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

void RecallList::keyPressEvent(QKeyEvent *event)
{
    const bool altUp = event->key() == Qt::Key_Up && event->modifiers() == Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pick(currentRow());
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        if (altUp) {
            close();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
}

void RecallList::pick(int row)
{
    // The box takes the text before the focus goes back to it, so that a screen reader hears the
    // text once, with the focus.
    if (row >= 0)
        emit picked(row);
    close();
}

QRect RecallList::placeUnder(const QWidget *box) const
{
    const int rows = std::min(count(), kRowsInSight);
    const int height = sizeHintForRow(0) * rows + 2 * frameWidth();
    QRect place(box->mapToGlobal(QPoint(0, box->height())), QSize(box->width(), height));
    if (const QScreen *screen = box->screen()) {
        const QRect room = screen->availableGeometry();
        if (place.bottom() > room.bottom())
            place.moveBottom(box->mapToGlobal(QPoint(0, 0)).y() - 1);
    }
    return place;
}

} // namespace ui
