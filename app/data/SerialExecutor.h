// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/diagnostics/Logging.h"

#include <QFuture>
#include <QPromise>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace velanto {

// One worker thread running tasks strictly in submission order. Unlike QtConcurrent::run, waiting on a
// returned future never runs a queued task early on the waiting thread, so the order of writes holds.
class SerialExecutor {
public:
    SerialExecutor();
    // Runs every task already queued, then stops the thread.
    ~SerialExecutor();
    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    template <typename F> auto submit(F task) -> QFuture<decltype(task())> {
        using R = decltype(task());
        auto promise = std::make_shared<QPromise<R>>();
        QFuture<R> future = promise->future();
        promise->start();
        post([promise, task = std::move(task)]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    task();
                } else {
                    promise->addResult(task());
                }
            } catch (const std::exception& error) {
                // Keeps the worker alive; the waiter sees the exception, and the log does in case none waits.
                qCWarning(lcStorage) << "a background storage task failed:" << error.what();
                promise->setException(std::current_exception());
            } catch (...) {
                qCWarning(lcStorage) << "a background storage task failed";
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        return future;
    }

    // Blocks until every task submitted so far has finished.
    void drain();

private:
    void post(std::function<void()> task);
    void run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace velanto
