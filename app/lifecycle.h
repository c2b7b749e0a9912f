// SPDX-License-Identifier: MPL-2.0
// The program's life: start-up when the main window is first shown, and the ways out.
#pragma once

#include "store/working_copy.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Dialogs;
}
namespace ui {
class TForm1;
}

namespace app {

// Gives the bytes of the built-in lexicon, or nullopt when it cannot be opened.
using ResourceOpener = std::function<std::optional<QByteArray>()>;

// The program's life: the start-up sequence when the main window is first shown, and the two
// confirmed ways out, the "Kilépés" menu command and the window's close request.
class Lifecycle : public QObject {
    Q_OBJECT
public:
    enum class State { Starting, Running, Ending };

    static constexpr const char *kExitQuestion =
        "Biztosan be kívánja fejezni a program használatát ?";
    static constexpr const char *kExitStatus = "Program használatásan befejezése ?";

    Lifecycle(ui::TForm1 &form, platform::Dialogs &dialogs, ResourceOpener openResource);

    void FormShow();    // start-up
    bool FormClose();   // close request: true lets the window close
    void Kilps1Click(); // exit from the menu

    State state() const { return m_state; }

private:
    bool askToEnd();
    void releaseStore();
    void failStartup(const char *message);

    ui::TForm1 &m_form;
    platform::Dialogs &m_dialogs;
    ResourceOpener m_openResource;
    std::optional<store::WorkingCopy> m_workingCopy; // located at start-up, in v_prdir
    State m_state = State::Starting;
};

} // namespace app
