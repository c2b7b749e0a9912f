// SPDX-License-Identifier: MPL-2.0
// Qt's own words (context menus, standard buttons) in Hungarian, as the rest of the interface.
#include "platform/qt_words.h"

#include "platform/resource_bytes.h"

#include <QCoreApplication>
#include <QTranslator>

namespace platform {

void installQtHungarian()
{
    // Loaded straight from the program's memory, where the translation must stay.
    static const QResource translation(QStringLiteral(":/translations/qtbase_hu.qm"));
    static QTranslator translator;
    static const QByteArray bytes = resourceBytes(translation);
    if (translator.isEmpty() &&
        translator.load(reinterpret_cast<const uchar *>(bytes.constData()), int(bytes.size())))
        QCoreApplication::installTranslator(&translator);
}

} // namespace platform
