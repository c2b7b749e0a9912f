#include "fonts.h"

#include <QFontDatabase>

namespace platform {

void registerEmbeddedFonts()
{
    static const bool registered = [] {
        for (const char *face : {":/fonts/tahoma.ttf", ":/fonts/tahomabd.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(face));
        return true;
    }();
    (void)registered;
}

QFont tahoma(int pixelHeight, bool bold, bool italic)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace platform
