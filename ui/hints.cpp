// SPDX-License-Identifier: MPL-2.0
// Hints: the short one as a tooltip, the long one as the status tip.
#include "ui/hints.h"

#include <QAction>
#include <QWidget>

namespace ui {

QString shortHint(const QString &hint) { return hint.section(QLatin1Char('|'), 0, 0); }

QString longHint(const QString &hint)
{
    // Later bars stay in the text: "a|b|c" gives "b|c".
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void setHint(QWidget *widget, const QString &hint, bool showTooltip)
{
    widget->setStatusTip(longHint(hint));
    if (showTooltip)
        widget->setToolTip(shortHint(hint));
}

void setHint(QAction *action, const QString &hint) { action->setStatusTip(longHint(hint)); }

} // namespace ui
