// SPDX-License-Identifier: MPL-2.0
// The style that draws every part of the windows in the system's own colours when it asks so.
#include "ui/look/system_style.h"

#include "platform/high_contrast.h"
#include "ui/look/contrast.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace ui::look {
namespace {

// Darker than the middle grey: a dark or high-contrast scheme rather than the light theme.
constexpr double kDarkLuminance = 0.18;

} // namespace

void followSystemColours()
{
    const QString style = QApplication::style()->name();
    if (style.compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) != 0)
        return;
    const bool dark =
        relativeLuminance(QApplication::palette().color(QPalette::Window)) < kDarkLuminance;
    if (platform::highContrastAsked() || dark) {
        if (QStyle *classic = QStyleFactory::create(QStringLiteral("windows")))
            QApplication::setStyle(classic);
    }
}

} // namespace ui::look
