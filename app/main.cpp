// Ferdolin: a Hungarian specialist lexicon.
#include "Unit1.h"
#include "Unit2.h"
#include "dialogs.h"
#include "embedded_resource.h"
#include "fonts.h"
#include "lifecycle.h"
#include "url_opener.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ferdolin"));
    QApplication::setApplicationVersion(QStringLiteral(FERDOLIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("ferdolin"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/hicolor/256x256/apps/ferdolin.png")));
    platform::registerEmbeddedFonts();

    platform::MessageBoxDialogs dialogs;
    platform::DesktopUrlOpener opener;
    ui::TForm1 Form1(dialogs, opener);
    ui::TForm2 Form2(&Form1);
    Form1.setEntryWindow(&Form2);
    app::Lifecycle lifecycle(Form1, dialogs, [] {
        return platform::openEmbeddedResource(QStringLiteral("Resource_1"));
    });

    Form1.show();
    return QApplication::exec();
}
