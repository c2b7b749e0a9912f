// SPDX-License-Identifier: MPL-2.0
// The started program with Qt's model checks watching the grid's data source.
#include "tests/support/watched_program.h"

#include "tests/support/find_child.h"
#include "ui/data_source.h"

#include <QTableView>

namespace fixtures {

WatchedProgram::WatchedProgram(const std::vector<lexicon_builder::SourceEntry> &entries)
    : WatchedProgram(lexiconBytes(entries))
{
}

// The base class has built the windows by the time m_tester is initialised, and start() runs only
// in the body, so the checker is attached before the first data arrives.
WatchedProgram::WatchedProgram(const QByteArray &lexicon)
    : RunningProgram(lexicon), m_tester(child<ui::DataSource>(form1, "DataSource1"),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest)
{
    start();
}

ui::DataSource *WatchedProgram::source() const
{
    return child<ui::DataSource>(form1, "DataSource1");
}

QTableView *WatchedProgram::grid() const { return child<QTableView>(form1, "DBGrid1"); }

} // namespace fixtures
