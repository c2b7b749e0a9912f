// SPDX-License-Identifier: MPL-2.0
// The program's windows and life cycle, put together as the program entry needs them.
#pragma once

#include "app/lifecycle.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace platform {
class Dialogs;
class UrlOpener;
} // namespace platform

namespace app {

// The program's windows and life cycle, put together as the program entry needs them. The
// dialogs, the URL opener and the lexicon's source come from outside, so tests and benchmarks
// build the very same program around answering dialogs or a lexicon of their own.
struct Program {
    Program(platform::Dialogs &dialogs, platform::UrlOpener &opener, ResourceOpener openLexicon);

    ui::TForm1 Form1;
    ui::TForm2 Form2;
    Lifecycle lifecycle;
};

// The lexicon built into the program.
std::optional<QByteArray> builtInLexicon();

// Application-wide settings that come before any window: Qt's thread pool bounded, names, icon,
// fonts, Qt's own words in Hungarian, and a style that follows the system's colours.
void prepareApplication();

} // namespace app
