#include "running_program.h"

#include "fixture_lexicon.h"
#include "fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace fixtures {

QByteArray RunningProgram::lexiconBytes(const std::vector<tools::SourceEntry> &entries)
{
    QTemporaryDir scratch;
    return fileBytes(QString::fromStdString(writeLexicon(scratch, entries)));
}

RunningProgram::RunningProgram(const std::vector<tools::SourceEntry> &entries)
    : RunningProgram(lexiconBytes(entries))
{
}

RunningProgram::RunningProgram(std::optional<QByteArray> lexicon)
    : m_previousDirectory(QDir::currentPath())
{
    platform::registerEmbeddedFonts();
    QDir::setCurrent(dir.path());
    form1 = std::make_unique<ui::TForm1>(dialogs, opener);
    form2 = std::make_unique<ui::TForm2>(form1.get());
    form1->setEntryWindow(form2.get());
    lifecycle = std::make_unique<app::Lifecycle>(*form1, dialogs, [lexicon] { return lexicon; });
}

RunningProgram::~RunningProgram()
{
    form1->setCloseHandler({});
    form2.reset();
    form1.reset();
    QDir::setCurrent(m_previousDirectory);
}

void RunningProgram::start()
{
    form1->show();
    QTRY_VERIFY(lifecycle->state() != app::Lifecycle::State::Starting);
}

QString RunningProgram::workingCopyPath() const
{
    return dir.filePath(QStringLiteral("Ferdolin.db"));
}

} // namespace fixtures
