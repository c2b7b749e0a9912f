// SPDX-License-Identifier: MPL-2.0
// The program as main() puts it together, with answering dialogs and its own directory.
#pragma once

#include "app/program.h"
#include "lexicon_builder/lexicon_source.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/fixture_lexicon.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace fixtures {

// The program as main() puts it together, with answering dialogs, an opener that only
// records, a lexicon of the test's choosing and its own working directory.
class RunningProgram {
public:
    // lexicon: the bytes the resource gives; nullopt makes the resource unopenable.
    explicit RunningProgram(std::optional<QByteArray> lexicon);
    explicit RunningProgram(const std::vector<lexicon_builder::SourceEntry> &entries);
    ~RunningProgram();

    // Shows the main window and lets start-up run.
    void start();
    QString workingCopyPath() const;

    static QByteArray lexiconBytes(const std::vector<lexicon_builder::SourceEntry> &entries);

    QTemporaryDir dir;
    FakeDialogs dialogs;
    FakeUrlOpener opener;

private:
    QString m_previousDirectory;
    std::unique_ptr<app::Program> m_program;

public:
    ui::TForm1 *form1;
    ui::TForm2 *form2;
    app::Lifecycle *lifecycle;
};

} // namespace fixtures
