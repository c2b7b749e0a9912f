// SPDX-License-Identifier: MPL-2.0
// Hints, "short|long": the tooltip and the status tip.
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace ui {

// A hint is "short|long"; without a bar the one text serves as both.
QString shortHint(const QString &hint);
QString longHint(const QString &hint);

// The long hint becomes the status tip, which the main window shows in status panel 0.
// The short hint pops up as a tooltip only where tooltips are switched on.
void setHint(QWidget *widget, const QString &hint, bool showTooltip = false);
void setHint(QAction *action, const QString &hint);

} // namespace ui
