// SPDX-License-Identifier: MPL-2.0
// The descendant of a window with a given object name and type, or a stopped test.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace fixtures {

// The descendant of root with this object name and type. Tests reach the windows' parts by the
// names the program gives them; a name that is missing stops the test at once, saying which.
template <class T> T *child(const QObject *root, const char *name)
{
    T *found = root->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no %s of the expected type", qPrintable(root->objectName()), name);
    return found;
}

} // namespace fixtures
