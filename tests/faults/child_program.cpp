// SPDX-License-Identifier: MPL-2.0
// The fault tests' child process: started, read and ended (see child_program.h).
#include "tests/faults/child_program.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <cstdio>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace faults {

namespace {
// Runs this same executable as a child and collects what it prints. The constructor starts it, the
// child calls report(), and the parent gathers the raw bytes in m_output, first in
// waitUntilRunning() and then in finish(), which splits them into keys and values. The timeout
// bounds a single wait, not the child's whole life.
constexpr int kChildTimeoutMs = 60000;
}

void report(const char *key, const QString &value)
{
    std::printf("%s\t%s\n", key, value.toUtf8().constData());
    // Standard output to a pipe is buffered in blocks; without the flush the parent could wait for
    // a line still held here, and a kill would lose it.
    std::fflush(stdout);
}

#ifndef _WIN32
// _exit skips the exit handlers and stdio buffers inherited from the parent through fork.
void cannotSetUp() { _exit(kCannotSetUp); }
#endif

QStringList ChildOutcome::values(const char *key) const
{
    QStringList found;
    for (const auto &[reported, value] : reports) {
        if (reported == key)
            found << value;
    }
    return found;
}

ChildProgram::ChildProgram(const QStringList &arguments, const std::function<void()> &setUp)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_process.setProcessEnvironment(environment);
#ifdef _WIN32
    Q_UNUSED(setUp); // only Unix runs code in the child before the program starts
#else
    // The modifier has to be in place before start(), which does the fork.
    if (setUp)
        m_process.setChildProcessModifier(setUp);
#endif
    m_process.start(QCoreApplication::applicationFilePath(), arguments);
}

ChildProgram::~ChildProgram()
{
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

bool ChildProgram::waitUntilRunning()
{
    // Output is accumulated, as the marker may arrive in pieces. The loop also ends when the child
    // exits or stays silent for the timeout.
    while (!m_output.contains("running\t") && m_process.waitForReadyRead(kChildTimeoutMs))
        m_output += m_process.readAllStandardOutput();
    return m_output.contains("running\t");
}

void ChildProgram::kill()
{
    m_process.kill();
    m_process.waitForFinished();
}

ChildOutcome ChildProgram::finish()
{
    ChildOutcome outcome;
    // On a timeout the outcome keeps exit code -1 and no reports; the destructor then ends the
    // child.
    if (!m_process.waitForFinished(kChildTimeoutMs))
        return outcome;
    m_output += m_process.readAllStandardOutput();
    outcome.exitCode = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    outcome.errorOutput = QString::fromLocal8Bit(m_process.readAllStandardError());
    for (const QByteArray &line : m_output.split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        // The first tab divides the line, so "a\tb\tc" gives key "a" and value "b\tc". Lines with
        // no tab or an empty key are dropped.
        if (tab > 0)
            outcome.reports.append({line.left(tab), QString::fromUtf8(line.mid(tab + 1))});
    }
    return outcome;
}

} // namespace faults
