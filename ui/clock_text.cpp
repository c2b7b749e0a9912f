// SPDX-License-Identifier: MPL-2.0
// The clock's text: the short date and the long time.
#include "ui/clock_text.h"

#include <QRegularExpression>

namespace ui {
namespace {

// Qt's long time format carries the time zone; the desktop clock form this panel follows
// does not, and the panel has no room for it.
QString longTimeFormatWithoutZone(const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    return format.replace(zone, QString()).trimmed();
}

} // namespace

QString clockText(const QDateTime &now, const QLocale &locale)
{
    QString date = locale.toString(now.date(), QLocale::ShortFormat);
    if (now.time() == QTime(0, 0))
        return date;
    return date + QLatin1Char(' ') + locale.toString(now.time(), longTimeFormatWithoutZone(locale));
}

} // namespace ui
