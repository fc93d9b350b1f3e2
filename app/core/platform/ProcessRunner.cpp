// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/ProcessRunner.h"

#include "core/platform/AsyncResult.h"

#include <QProcess>
#include <memory>

#ifdef Q_OS_WIN
#include "core/platform/windows/WindowsPickers.h"
#endif

namespace velanto {

namespace {

QString decodeOutput(const QByteArray& bytes) {
#ifdef Q_OS_WIN
    // The same decoding the Win32 units are tested with (a byte-order mark is dropped).
    return QString::fromStdWString(win32::decodeUtf8Output(std::string_view(bytes.constData(), bytes.size())));
#else
    return QString::fromUtf8(bytes);
#endif
}

} // namespace

QFuture<std::optional<ProcessResult>> defaultProcessRunner(const QString& program, const QStringList& arguments) {
    SettleOnce<std::optional<ProcessResult>> settled;

    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    // Nothing is ever written to the child; a dialog must not wait on our stdin.
    process->setStandardInputFile(QProcess::nullDevice());

    auto settle = [settled, process](std::optional<ProcessResult> result) {
        settled(std::move(result));
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, settle](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit) {
                             settle(std::nullopt);
                             return;
                         }
                         settle(ProcessResult{exitCode, decodeOutput(process->readAllStandardOutput()),
                                              decodeOutput(process->readAllStandardError())});
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [settle](QProcess::ProcessError error) {
        // A crash is followed by finished(); only a failed start ends here for good.
        if (error == QProcess::FailedToStart) {
            settle(std::nullopt);
        }
    });
    process->start();
    return settled.future();
}

} // namespace velanto
