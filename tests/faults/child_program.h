// SPDX-License-Identifier: MPL-2.0
// This test program started again as a child process, to run the program under a fault there.
// The fault is put in place between fork and exec; the child reports back one "key\tvalue" a
// line.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace faults {

// The first argument that makes a fault test's main() run the program instead of the tests.
constexpr char kAsProgram[] = "--as-program";
// The exit code of a child that could not put its fault in place: the test skips.
constexpr int kCannotSetUp = 77;

// In the child: one line of what it saw, for the test to read.
void report(const char *key, const QString &value = {});

#ifndef _WIN32
// In the child, between fork and exec: ends it with kCannotSetUp.
[[noreturn]] void cannotSetUp();
#endif

struct ChildOutcome {
    int exitCode = -1; // also when it crashed, or ran on for a minute
    QString errorOutput;
    QList<std::pair<QByteArray, QString>> reports; // in the order the child reported them

    QStringList values(const char *key) const;
    QString value(const char *key) const { return values(key).value(0); }
};

class ChildProgram {
public:
    // setUp runs in the child before this program starts again (Unix only).
    explicit ChildProgram(const QStringList &arguments, const std::function<void()> &setUp = {});
    ~ChildProgram();

    bool waitUntilRunning(); // until the child reports "running"
    void kill();             // SIGKILL: nothing of the program's own runs any more
    ChildOutcome finish();

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace faults
