// SPDX-License-Identifier: MPL-2.0
// The hit count's caption on the search page, and the count as a screen reader hears it.
#pragma once

#include <QString>

namespace ui {

// The caption of the hit count on the search page.
inline QString resultCountCaption() { return QStringLiteral("Keresés eredménye /találat/:"); }

// The caption and the count together, as a screen reader hears the grid's result.
inline QString resultCountText(qint64 total)
{
    return resultCountCaption() + QLatin1Char(' ') + QString::number(total);
}

} // namespace ui
