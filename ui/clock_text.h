// SPDX-License-Identifier: MPL-2.0
// The clock's text: the short date and the long time.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace ui {

// The clock's text: the locale's short date, a blank, and its long time; at exactly midnight
// the time is left out.
QString clockText(const QDateTime &now, const QLocale &locale);

} // namespace ui
