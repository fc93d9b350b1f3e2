// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velanto {

struct ProcessResult {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;

    bool operator==(const ProcessResult&) const = default;
};

// Runs a program with arguments and yields its result, or nullopt when it could not be started or crashed.
using ProcessRunner = std::function<QFuture<std::optional<ProcessResult>>(const QString&, const QStringList&)>;

// Starts the program directly (never through a shell) with the inherited environment and no working directory
// of its own, and waits for its exit without a time limit; callers add one. Output is decoded as UTF-8.
QFuture<std::optional<ProcessResult>> defaultProcessRunner(const QString& program, const QStringList& arguments);

} // namespace velanto
