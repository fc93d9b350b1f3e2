// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>

// The real velanto executable started as a user would, with its data kept in a test directory.
namespace e2e {

inline QString executable() {
    return qEnvironmentVariable("VELANTO_BINARY_DIR") + QStringLiteral("/host/velanto");
}

inline QProcessEnvironment environmentWithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

// A velanto process with its own configuration and cache directories (or shared ones when given).
struct Program {
    explicit Program(const QString& configHome, const QString& cacheHome, const QProcessEnvironment& base = {}) {
        QProcessEnvironment environment = base.isEmpty() ? QProcessEnvironment::systemEnvironment() : base;
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome);
        environment.insert(QStringLiteral("HOME"), configHome);
        // Qt complains on standard error without one; the refusal line must stand alone there.
        QDir().mkpath(configHome + QStringLiteral("/runtime"));
        QFile::setPermissions(configHome + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), configHome + QStringLiteral("/runtime"));
        process.setProcessEnvironment(environment);
    }
    ~Program() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    void start(const QStringList& arguments) { process.start(executable(), arguments); }
    // Arguments as bytes, which need not be UTF-8 (a Latin-1 file name): QProcess can only pass text, so a
    // shell rebuilds each argument from octal escapes and runs the program in its place.
    void startWithBytes(const QList<QByteArray>& arguments) {
        QString script = QStringLiteral("exec \"$0\"");
        for (const QByteArray& argument : arguments) {
            QString escaped;
            for (const char c : argument) {
                escaped += QStringLiteral("\\0%1").arg(uint(static_cast<unsigned char>(c)), 3, 8, QLatin1Char('0'));
            }
            script += QStringLiteral(" \"$(printf '%b' '%1')\"").arg(escaped);
        }
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, executable()});
    }
    bool finish(int timeoutMs = 60000) {
        return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    }
    QString out() { return QString::fromUtf8(process.readAllStandardOutput()); }
    QString err() { return QString::fromUtf8(process.readAllStandardError()); }

    QProcess process;
};

} // namespace e2e
