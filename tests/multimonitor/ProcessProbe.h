// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QTest>
#include <csignal>
#include <sys/types.h>

namespace velanto::test {

// Whether a process id still names a live process (a zombie waiting to be reaped counts as ended).
inline bool processAlive(qint64 pid) {
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0) {
        return false;
    }
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close < 0 || text.mid(close + 2, 1) != "Z";
}

inline bool waitUntilEnded(const QList<qint64>& pids, int timeoutMs) {
    return QTest::qWaitFor(
        [&] {
            for (qint64 pid : pids) {
                if (processAlive(pid)) {
                    return false;
                }
            }
            return true;
        },
        timeoutMs);
}

} // namespace velanto::test
