#include "program.h"

#include "embedded_resource.h"
#include "fonts.h"

#include <QApplication>

namespace app {

Program::Program()
    : Form1(dialogs, opener), Form2(&Form1),
      lifecycle(Form1, dialogs,
                [] { return platform::openEmbeddedResource(QStringLiteral("Resource_1")); })
{
    Form1.setEntryWindow(&Form2);
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Ferdolin"));
    QApplication::setApplicationVersion(QStringLiteral(FERDOLIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.example.ferdolin"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/hicolor/256x256/apps/ferdolin.png")));
    platform::registerEmbeddedFonts();
}

} // namespace app
