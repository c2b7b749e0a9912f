// SPDX-License-Identifier: MPL-2.0
// The whole program over a lexicon file of one's choosing, for timing a screen reader.
// Meant for the benchmark's large lexicons, in place of the built-in one:
//   lexicon_program LEXICON.db
#include "app/program.h"
#include "platform/dialogs.h"
#include "platform/url_opener.h"

#include <QApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    app::prepareApplication();
    platform::MessageBoxDialogs dialogs;
    platform::DesktopUrlOpener opener;
    const QString path = QString::fromLocal8Bit(argv[1]);
    app::Program program(dialogs, opener, [path]() -> std::optional<QByteArray> {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    });
    program.Form1.show();
    return QApplication::exec();
}
