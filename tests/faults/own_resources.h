// SPDX-License-Identifier: MPL-2.0
// What this process holds, as Linux's /proc tells it: threads, descriptors, memory.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace faults {

// A figure of /proc/self/status ("VmRSS", "VmSize" in KiB, "Threads"); -1 when there is none.
inline long statusFigure(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = name + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

inline long residentKiB() { return statusFigure("VmRSS"); }
inline long addressSpaceKiB() { return statusFigure("VmSize"); }
inline long threadCount() { return statusFigure("Threads"); }

inline long openDescriptors()
{
    return long(QDir(QStringLiteral("/proc/self/fd"))
                    .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                    .size());
}

} // namespace faults
