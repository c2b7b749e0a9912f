// SPDX-License-Identifier: MPL-2.0
// A line of text that opens an address, by mouse or keyboard.
#include "ui/link_line.h"

#include "ui/accessibility/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <utility>

namespace ui {
namespace {

// The accessible side of a link line: its role is a link, its name the text shown, its
// description the hint, and "press" opens it as a click does.
class AccessibleLinkLine : public QAccessibleWidget {
public:
    explicit AccessibleLinkLine(LinkLine *line) : QAccessibleWidget(line, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto *line = static_cast<const LinkLine *>(widget());
        switch (kind) {
        case QAccessible::Name:
            return line->text();
        case QAccessible::Description:
            return line->toolTip();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<LinkLine *>(widget())->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

} // namespace

LinkLine::LinkLine(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    accessibility::installAccessibleFactory<LinkLine, AccessibleLinkLine>();
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLine::mousePressEvent(QMouseEvent *event)
{
    m_releaseEndsDoubleClick = false; // a new press starts a new click
    QLabel::mousePressEvent(event);
}

void LinkLine::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event); // which passes it on as a press
    m_releaseEndsDoubleClick = true;
}

void LinkLine::mouseReleaseEvent(QMouseEvent *event)
{
    const bool secondHalf = std::exchange(m_releaseEndsDoubleClick, false);
    const bool onTheLine = rect().contains(event->position().toPoint());
    if (!secondHalf && event->button() == Qt::LeftButton && onTheLine)
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLine::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLine::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The frame hugs the text, so the keyboard user sees which line Return will open.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    const QRect textRect = fontMetrics().boundingRect(contentsRect(), int(alignment()), text());
    option.rect = textRect.adjusted(-2, 0, 2, 1).intersected(rect());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace ui
