// SPDX-License-Identifier: MPL-2.0
// The program as main() puts it together, over a lexicon of the test's choosing.
#include "tests/support/running_program.h"

#include "platform/fonts.h"
#include "tests/support/fixture_lexicon.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <utility>

namespace fixtures {

// Runs the whole program inside a test, in a temporary working directory. Entries are first turned
// into database bytes, which the program then receives through a callback; start shows the main
// window and waits for start-up to end. The destructor takes the program down and restores the
// previous directory.
QByteArray RunningProgram::lexiconBytes(const std::vector<lexicon_builder::SourceEntry> &entries)
{
    QTemporaryDir scratch;
    return fileBytes(QString::fromStdString(writeLexicon(scratch, entries)));
}

RunningProgram::RunningProgram(const std::vector<lexicon_builder::SourceEntry> &entries)
    : RunningProgram(lexiconBytes(entries))
{
}

RunningProgram::RunningProgram(std::optional<QByteArray> lexicon)
    : m_previousDirectory(QDir::currentPath())
{
    platform::registerEmbeddedFonts();
    // Set before the program is built, so that relative paths resolve inside dir from the start.
    QDir::setCurrent(dir.path());
    m_program = std::make_unique<app::Program>(dialogs, opener,
                                               [lexicon = std::move(lexicon)] { return lexicon; });
    form1 = &m_program->Form1;
    form2 = &m_program->Form2;
    lifecycle = &m_program->lifecycle;
}

RunningProgram::~RunningProgram()
{
    form1->setCloseHandler({});
    // Destroyed while dialogs, opener and dir still exist, and before the working directory
    // changes back.
    m_program.reset();
    QDir::setCurrent(m_previousDirectory);
}

void RunningProgram::start()
{
    form1->show();
    // Runs the event loop while waiting; on a timeout it records a failure and returns from this
    // function only, so the caller carries on.
    QTRY_VERIFY(lifecycle->state() != app::Lifecycle::State::Starting);
}

QString RunningProgram::workingCopyPath() const
{
    return dir.filePath(QStringLiteral("Ferdolin.db"));
}

} // namespace fixtures
