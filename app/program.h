#pragma once

#include "Unit1.h"
#include "Unit2.h"
#include "dialogs.h"
#include "lifecycle.h"
#include "url_opener.h"

namespace app {

// The program's objects, put together as the program entry needs them: both windows, with
// the desktop's dialogs and URL opener, and the built-in lexicon behind start-up.
struct Program {
    Program();

    platform::MessageBoxDialogs dialogs;
    platform::DesktopUrlOpener opener;
    ui::TForm1 Form1;
    ui::TForm2 Form2;
    Lifecycle lifecycle;
};

// Application-wide settings that come before any window: names, icon, fonts.
void prepareApplication();

} // namespace app
