// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/ProcessRunner.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

namespace velanto {

// Lets the user choose image files or a folder for personal artworks through the desktop's own dialog, run as
// a child process. A cancelled, failing or timed-out dialog chooses nothing.
class FilePickerService : public QObject {
    Q_OBJECT
public:
    // Absolute path of an installed program, or empty.
    using ExecutableFinder = std::function<QString(const QString&)>;

    explicit FilePickerService(ProcessRunner runner = defaultProcessRunner,
                               std::chrono::milliseconds timeLimit = std::chrono::seconds(120),
                               ExecutableFinder findExecutable = {});

    QFuture<QStringList> pickImageFiles();
    QFuture<std::optional<QString>> pickFolder();

private:
    // One path per line ("\r\n" or "\n"), each trimmed, blank lines dropped.
    static QStringList _parsePathList(const QString& output);
    // The dialog's result, or nullopt when it could not run, failed or outlived the time limit (the dialog
    // itself is left alone then).
    QFuture<std::optional<ProcessResult>> _runSafe(const QString& program, const QStringList& arguments);
    QFuture<QStringList> _pathsFrom(const QString& program, const QStringList& arguments);
    QFuture<std::optional<QString>> _folderFrom(const QString& program, const QStringList& arguments);

    ProcessRunner _runner;
    std::chrono::milliseconds _timeLimit;
    ExecutableFinder _findExecutable;
};

} // namespace velanto
