#pragma once

#include <QIcon>

namespace platform {

// The program's icon, for the application and its main window alike.
inline QIcon programIcon()
{
    return QIcon(QStringLiteral(":/icons/hicolor/256x256/apps/ferdolin.png"));
}

} // namespace platform
