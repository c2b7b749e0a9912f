// SPDX-License-Identifier: MPL-2.0
// Reports what the entry window showed while it was open.
#pragma once

#include "tests/support/find_child.h"
#include "tests/support/running_program.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

namespace fixtures {

// What the entry window showed while it was open.
struct ShownEntry {
    bool visible = false;
    bool modal = false;
    QString heading, text;
};

// Does what should open the entry window, and reports what the window showed while it was open.
template <typename Act> ShownEntry readEntryWindowAfter(RunningProgram &program, Act act)
{
    ShownEntry shown;
    ui::TForm2 *window = program.form2;
    // A timer of this scope: when the window does not open, it never fires into a gone frame.
    QTimer reader;
    reader.setSingleShot(true);
    QObject::connect(&reader, &QTimer::timeout, window, [window, &shown] {
        shown = {window->isVisible(),
                 window->isModal() || QApplication::activeModalWidget() == window,
                 child<QLabel>(window, "Panel1")->text(),
                 child<QPlainTextEdit>(window, "Memo1")->toPlainText()};
        window->close();
    });
    reader.start(0);
    act();
    return shown;
}

} // namespace fixtures
