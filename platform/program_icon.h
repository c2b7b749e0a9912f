// SPDX-License-Identifier: MPL-2.0
// The program's icon, for the application and its main window alike.
#pragma once

#include <QFile>
#include <QIcon>

namespace platform {

// The program's icon, for the application and its main window alike. The window manager asks
// for small sizes only, and every size the icon offers is decoded when the window is shown;
// so the window gets its small sizes as drawn, and the large image only in a build that
// carries nothing smaller.
inline QIcon programIcon()
{
    const auto path = [](int size) {
        return QStringLiteral(":/icons/hicolor/%1x%1/apps/ferdolin.png").arg(size);
    };
    QIcon icon;
    for (int size : {16, 32, 48}) {
        if (QFile::exists(path(size)))
            icon.addFile(path(size), QSize(size, size));
    }
    if (icon.isNull())
        icon.addFile(path(256), QSize(256, 256));
    return icon;
}

} // namespace platform
