// SPDX-License-Identifier: MPL-2.0
// The program entry: the real dialogs, the desktop's opener and the built-in lexicon.
// Ferdolin: a Hungarian specialist lexicon.
#include "app/program.h"
#include "platform/dialogs.h"
#include "platform/url_opener.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    app::prepareApplication();
    platform::MessageBoxDialogs dialogs;
    platform::DesktopUrlOpener opener;
    // Declared last so that it is destroyed first: its life cycle keeps a reference to the
    // dialogs, which must outlive it.
    app::Program program(dialogs, opener, app::builtInLexicon);
    program.Form1.show();
    return QApplication::exec();
}
