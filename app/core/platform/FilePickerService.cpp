// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/FilePickerService.h"

#include "core/diagnostics/Logging.h"
#include "core/platform/AsyncResult.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

namespace velanto {

FilePickerService::FilePickerService(ProcessRunner runner, std::chrono::milliseconds timeLimit,
                                     ExecutableFinder findExecutable)
    : _runner(runner ? std::move(runner) : ProcessRunner(defaultProcessRunner)), _timeLimit(timeLimit),
      _findExecutable(findExecutable ? std::move(findExecutable) : ExecutableFinder([](const QString& name) {
          return QStandardPaths::findExecutable(name);
      })) {}

QStringList FilePickerService::_parsePathList(const QString& output) {
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    QStringList paths;
    for (const QString& piece : output.split(lineBreak)) {
        const QString path = piece.trimmed();
        if (!path.isEmpty()) {
            paths.append(path);
        }
    }
    return paths;
}

QFuture<std::optional<ProcessResult>> FilePickerService::_runSafe(const QString& program,
                                                                  const QStringList& arguments) {
    SettleOnce<std::optional<ProcessResult>> settle;
    QFuture<std::optional<ProcessResult>> running;
    try {
        running = _runner(program, arguments);
    } catch (...) {
        qCWarning(lcImport).noquote() << "cannot run the file picker" << program;
        settle(std::nullopt);
        return settle.future();
    }
    whenFinished(running, this, [settle](std::optional<std::optional<ProcessResult>> result) {
        settle(result ? *result : std::nullopt);
    });
    QTimer::singleShot(_timeLimit, this, [settle, program, limit = _timeLimit] {
        if (!settle.future().isFinished()) {
            qCWarning(lcImport).noquote()
                << "the file picker" << program << "gave no answer within"
                << std::chrono::duration_cast<std::chrono::seconds>(limit).count() << "s; nothing was picked";
        }
        settle(std::nullopt);
    });
    return settle.future();
}

QFuture<QStringList> FilePickerService::_pathsFrom(const QString& program, const QStringList& arguments) {
    SettleOnce<QStringList> settle;
    whenFinished(_runSafe(program, arguments), this, [settle](std::optional<std::optional<ProcessResult>> result) {
        if (!result || !*result || (*result)->exitCode != 0) {
            settle({});
            return;
        }
        settle(_parsePathList((*result)->standardOutput));
    });
    return settle.future();
}

QFuture<std::optional<QString>> FilePickerService::_folderFrom(const QString& program, const QStringList& arguments) {
    SettleOnce<std::optional<QString>> settle;
    whenFinished(_runSafe(program, arguments), this, [settle](std::optional<std::optional<ProcessResult>> result) {
        if (!result || !*result || (*result)->exitCode != 0) {
            settle(std::nullopt);
            return;
        }
        const QString path = (*result)->standardOutput.trimmed();
        settle(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
    });
    return settle.future();
}

} // namespace velanto
