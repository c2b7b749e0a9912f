// SPDX-License-Identifier: MPL-2.0
// Registers the built-in Tahoma faces and makes Tahoma fonts of a given height.
#include "platform/fonts.h"

#include "platform/resource_bytes.h"

#include <QFontDatabase>

namespace platform {
namespace {

void registerFace(const char *face)
{
    // Straight from the program's own memory: reading them as files would copy each face.
    const QResource resource(QString::fromLatin1(face));
    QFontDatabase::addApplicationFontFromData(resourceBytes(resource));
}

} // namespace

void registerEmbeddedFonts()
{
    static const bool registered = [] {
#ifdef _WIN32
        // Windows has Tahoma itself, the face the layout was drawn with, bold included; the
        // built-in copy stands in only where it is missing (a bare Wine prefix, the offscreen
        // platform).
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
            return true;
#endif
        // Bold comes from a face whose outlines the build makes bold (tools/embolden_face.py).
        registerFace(":/fonts/tahoma.ttf");
        registerFace(":/fonts/tahoma-bold-outlines.ttf");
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
