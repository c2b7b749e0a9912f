// SPDX-License-Identifier: MPL-2.0
// The style that draws every part of the windows in the system's own colours when it asks so.
// Qt 6.4.2, 6.8.2: Windows' themed styles keep their theme's colours under high contrast, and
// "windows11" (Qt 6.7 and later) its fills and accents; goes when they take the system's colours.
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

bool named(const QString &style, const char *name)
{
    return style.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

bool classicStyleWanted(const QString &style, const QColor &window, bool highContrastAsked)
{
    if (named(style, "windowsvista"))
        return highContrastAsked || relativeLuminance(window) < kDarkLuminance;
    if (named(style, "windows11"))
        return highContrastAsked;
    return false;
}

void followSystemColours()
{
    if (!classicStyleWanted(QApplication::style()->name(),
                            QApplication::palette().color(QPalette::Window),
                            platform::highContrastAsked()))
        return;
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("windows")))
        QApplication::setStyle(classic);
}

} // namespace ui::look
