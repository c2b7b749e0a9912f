// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2: a passing message spoken through a notification that comes and goes; 6.8 announces.
#include "ui/accessibility/announcement.h"

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/accessible_notice.h"

#include <QAccessible>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace ui::accessibility {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void announce(QWidget *widget, const QString &message)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleAnnouncementEvent event(widget, message);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {

constexpr auto kNoticeName = QLatin1String("announcement");
constexpr std::chrono::milliseconds kInSight{1000};

// The notification: nothing on screen, and in sight to a screen reader only while it speaks;
// it tells its text as the find bar's count does on this Qt.
class Notice : public QLabel {
public:
    explicit Notice(QWidget *window) : QLabel(window)
    {
        setObjectName(QString(kNoticeName));
        setFixedSize(0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};

} // namespace

void announce(QWidget *widget, const QString &message)
{
    if (!QAccessible::isActive())
        return;
    // Beside the widget, not on the window: Orca reads a notification on a dialog with the
    // dialog's name and its heading first.
    QWidget *holder = widget->isWindow() ? widget : widget->parentWidget();
    auto *notice = dynamic_cast<Notice *>(
        holder->findChild<QWidget *>(QString(kNoticeName), Qt::FindDirectChildrenOnly));
    if (!notice) {
        installFactoryOnce([](const QString &, QObject *object) -> QAccessibleInterface * {
            auto *found = dynamic_cast<Notice *>(object);
            return found ? new AccessibleNotice(found) : nullptr;
        });
        notice = new Notice(holder);
    }
    // Orca speaks a notification when it comes into sight, so it goes out of sight first: a
    // second message right after the first is spoken too.
    notice->hide();
    notice->setText(message);
    notice->show();
    // Out of sight again once spoken, so that reading the window later does not meet it.
    QTimer::singleShot(kInSight, notice, &QWidget::hide);
}

#endif

} // namespace ui::accessibility
