// SPDX-License-Identifier: MPL-2.0
// Registers the built-in Tahoma faces and makes Tahoma fonts of a given height.
#include "platform/fonts.h"

#include "platform/resource_bytes.h"

#include <QFontDatabase>

namespace platform {
namespace {

// The family tools/synthetic_bold_face.py gives the built-in bold face.
const QString kBoldFamily = QStringLiteral("Ferdolin Tahoma Bold");

bool registerFace(const char *face)
{
    // Straight from the program's own memory: reading them as files would copy each face.
    const QResource resource(QString::fromLatin1(face));
    return QFontDatabase::addApplicationFontFromData(resourceBytes(resource)) >= 0;
}

// Whether bold text is drawn from the built-in bold family.
bool &builtInBold()
{
    static bool inUse = false;
    return inUse;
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
        registerFace(":/fonts/tahoma.ttf");
        builtInBold() = registerFace(":/fonts/tahoma-bold-outlines.ttf");
        return true;
    }();
    (void)registered;
}

QFont tahoma(int pixelHeight, bool bold, bool italic)
{
    QFont font(bold && builtInBold() ? kBoldFamily : QStringLiteral("Tahoma"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace platform
