// SPDX-License-Identifier: MPL-2.0
// Puts the program together; the built-in lexicon, and the settings made before any window.
#include "app/program.h"

#include "platform/embedded_resource.h"
#include "platform/fonts.h"
#include "platform/program_icon.h"

#include <QApplication>

namespace app {

Program::Program(platform::Dialogs &dialogs, platform::UrlOpener &opener,
                 ResourceOpener openLexicon)
    : Form1(dialogs, opener), Form2(&Form1), lifecycle(Form1, dialogs, std::move(openLexicon))
{
    Form1.setEntryWindow(&Form2);
}

std::optional<QByteArray> builtInLexicon()
{
    return platform::openEmbeddedResource(QStringLiteral("Resource_1"));
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Ferdolin"));
    QApplication::setApplicationVersion(QStringLiteral(FERDOLIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(FERDOLIN_APP_ID));
    QApplication::setWindowIcon(platform::programIcon());
    platform::registerEmbeddedFonts();
}

} // namespace app
