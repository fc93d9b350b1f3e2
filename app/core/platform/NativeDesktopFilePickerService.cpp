// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/NativeDesktopFilePickerService.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace velanto {

namespace {

template <typename T> class Once {
public:
    Once() : _promise(std::make_shared<QPromise<T>>()) { _promise->start(); }
    QFuture<T> future() const { return _promise->future(); }
    void operator()(T value) const {
        if (_promise->future().isFinished()) {
            return;
        }
        _promise->addResult(std::move(value));
        _promise->finish();
    }

private:
    std::shared_ptr<QPromise<T>> _promise;
};

// Hands the finished result of `future` to `done` on the context's thread.
template <typename T, typename F> void whenFinished(const QFuture<T>& future, QObject* context, F done) {
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcher<T>::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        const QFuture<T> f = watcher->future();
        done(f.resultCount() > 0 ? std::optional<T>(f.result()) : std::nullopt);
    });
    watcher->setFuture(future);
}

} // namespace

NativeDesktopFilePickerService::NativeDesktopFilePickerService(ProcessRunner runner,
                                                               std::chrono::milliseconds timeLimit,
                                                               ExecutableFinder findExecutable)
    : _runner(runner ? std::move(runner) : ProcessRunner(defaultProcessRunner)), _timeLimit(timeLimit),
      _findExecutable(findExecutable ? std::move(findExecutable)
                                     : ExecutableFinder([](const QString& name) {
                                           return QStandardPaths::findExecutable(name);
                                       })) {}

QStringList NativeDesktopFilePickerService::_parsePathList(const QString& output) {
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

QFuture<std::optional<ProcessResult>> NativeDesktopFilePickerService::_runSafe(const QString& program,
                                                                              const QStringList& arguments) {
    Once<std::optional<ProcessResult>> settle;
    QFuture<std::optional<ProcessResult>> running;
    try {
        running = _runner(program, arguments);
    } catch (...) {
        settle(std::nullopt);
        return settle.future();
    }
    whenFinished(running, this, [settle](std::optional<std::optional<ProcessResult>> result) {
        settle(result ? *result : std::nullopt);
    });
    QTimer::singleShot(_timeLimit, this, [settle] { settle(std::nullopt); });
    return settle.future();
}

QFuture<QStringList> NativeDesktopFilePickerService::_pathsFrom(const QString& program,
                                                                const QStringList& arguments) {
    Once<QStringList> settle;
    whenFinished(_runSafe(program, arguments), this, [settle](std::optional<std::optional<ProcessResult>> result) {
        if (!result || !*result || (*result)->exitCode != 0) {
            settle({});
            return;
        }
        settle(_parsePathList((*result)->standardOutput));
    });
    return settle.future();
}

QFuture<std::optional<QString>> NativeDesktopFilePickerService::_folderFrom(const QString& program,
                                                                           const QStringList& arguments) {
    Once<std::optional<QString>> settle;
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
