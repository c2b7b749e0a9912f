// Ferdolin: a Hungarian specialist lexicon.
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    app::prepareApplication();
    app::Program program;
    program.Form1.show();
    return QApplication::exec();
}
