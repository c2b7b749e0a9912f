// SPDX-License-Identifier: MPL-2.0
// The started program with Qt's model checks watching the grid's data source.
#pragma once

#include "tests/support/running_program.h"

#include <QAbstractItemModelTester>

class QTableView;

namespace ui {
class DataSource;
}

namespace fixtures {

// The program over a lexicon of the test's choosing, started, with Qt's own checks of the model
// contract watching the grid's data source from before start-up, through every reset, read and
// failure.
class WatchedProgram : public RunningProgram {
public:
    explicit WatchedProgram(const std::vector<lexicon_builder::SourceEntry> &entries);
    explicit WatchedProgram(const QByteArray &lexicon);

    ui::DataSource *source() const;
    QTableView *grid() const;

private:
    QAbstractItemModelTester m_tester;
};

} // namespace fixtures
