// SPDX-License-Identifier: MPL-2.0
// The program's start-up sequence and its two confirmed ways out.
#include "app/lifecycle.h"

#include "platform/dialogs.h"
#include "store/store_error.h"
#include "store/working_copy.h"
#include "ui/Unit1.h"

#include <QApplication>

#include <span>

namespace app {

Lifecycle::Lifecycle(ui::TForm1 &form, platform::Dialogs &dialogs, ResourceOpener openResource)
    : m_form(form), m_dialogs(dialogs), m_openResource(std::move(openResource))
{
    connect(&form, &ui::TForm1::firstShown, this, &Lifecycle::FormShow);
    connect(&form, &ui::TForm1::Kilps1Clicked, this, &Lifecycle::Kilps1Click);
    form.setCloseHandler([this] { return FormClose(); });
}

void Lifecycle::FormShow()
{
    // From here on the store reaches the working copy by its bare name in this directory (so a
    // folder of any depth works): the process must not change its current directory while the
    // copy is open, that is until releaseStore() has deleted it.
    m_form.setWorkingDirectory(store::currentDirectory());
    // Without a working directory (it was removed under us) the copy has nowhere to go; an
    // empty directory text would put it in the file system's root instead.
    if (m_form.workingDirectory().empty())
        return failStartup("Hiba történt - 2 !");
    const store::WorkingCopy &copy =
        m_workingCopy.emplace(store::locateWorkingCopy(m_form.workingDirectory()));
    {
        const std::optional<QByteArray> lexicon = m_openResource();
        if (!lexicon)
            return failStartup("Hiba történt - 1 !");
        try {
            store::writeWorkingCopy(
                copy, std::span(lexicon->constData(), static_cast<size_t>(lexicon->size())));
        } catch (const store::StoreError &) {
            return failStartup("Hiba történt - 2 !");
        }
    } // the resource is released here

    if (!store::workingCopyExists(copy))
        return failStartup("Nem található az adatállomány !");
    try {
        m_form.openDatabase(copy);
    } catch (const store::StoreError &) {
        return failStartup("Adatállomány nem nyitható meg !");
    }
    try {
        m_form.runListing();
    } catch (const store::StoreError &) {
        return failStartup("Lekérdezés nem hajtható végre !");
    }
    m_state = State::Running;
    m_form.startupCompleted();
}

void Lifecycle::failStartup(const char *message)
{
    m_state = State::Ending;
    m_dialogs.showPlainMessage(QString::fromUtf8(message));
    // The working copy stays; the next start replaces it. Start-up may run before the event
    // loop does, so the end is queued for the loop.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

bool Lifecycle::askToEnd()
{
    m_form.setStatusPanelText(ui::HintPanel, QString::fromUtf8(kExitStatus));
    return m_dialogs.askYesNo(QApplication::activeWindow(), QStringLiteral("Figyelem:"),
                              QString::fromUtf8(kExitQuestion));
}

void Lifecycle::releaseStore()
{
    m_state = State::Ending;
    m_form.closeDatabase();
    if (m_workingCopy) // none when start-up found no working directory
        store::deleteWorkingCopy(*m_workingCopy);
}

void Lifecycle::Kilps1Click()
{
    if (askToEnd()) {
        releaseStore();
        // Ends the loop without a close request, so the user is not asked a second time.
        QCoreApplication::exit(0);
    }
    m_form.setStatusPanelText(ui::HintPanel, QString());
}

bool Lifecycle::FormClose()
{
    if (!askToEnd())
        return false; // the question stays in panel 0 until the next hint replaces it
    m_form.setStatusPanelText(ui::HintPanel, QString());
    releaseStore();
    return true;
}

} // namespace app
