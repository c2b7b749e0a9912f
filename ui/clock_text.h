#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace ui {

// The clock's text: the locale's short date, a blank, and its long time; at exactly midnight
// the time is left out.
QString clockText(const QDateTime &now, const QLocale &locale);

} // namespace ui
