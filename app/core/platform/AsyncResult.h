// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace velanto {

// The writing end of a QFuture that can be copied into callbacks; the first value wins and later ones are
// ignored, so a time limit and a late answer can race safely. Dropped unsettled, the future ends cancelled.
template <typename T> class SettleOnce {
public:
    SettleOnce() : _promise(std::make_shared<QPromise<T>>()) { _promise->start(); }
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

// Hands the result of `future` (nullopt when it ended without one) to `done` on the context's thread; nothing
// runs if the context is destroyed first.
template <typename T, typename F> void whenFinished(const QFuture<T>& future, QObject* context, F done) {
    if (future.isFinished()) {
        // One queued call instead of a watcher's several events; still never runs before the caller returns.
        QMetaObject::invokeMethod(
            context,
            [future, done = std::move(done)]() mutable {
                done(future.resultCount() > 0 ? std::optional<T>(future.result()) : std::nullopt);
            },
            Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcher<T>::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        const QFuture<T> f = watcher->future();
        done(f.resultCount() > 0 ? std::optional<T>(f.result()) : std::nullopt);
    });
    watcher->setFuture(future);
}

// Hands the results of all `futures`, in their order and each nullopt when it ended without one, to `done` on the
// context's thread once the last of them has ended; nothing runs if the context is destroyed first.
template <typename F, typename... T> void whenAllFinished(QObject* context, F done, const QFuture<T>&... futures) {
    struct Gathered {
        explicit Gathered(F then) : done(std::move(then)) {}
        F done;
        std::tuple<std::optional<T>...> results;
        std::size_t pending = sizeof...(T);
    };
    auto gathered = std::make_shared<Gathered>(std::move(done));
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (whenFinished(futures, context,
                      [gathered](std::optional<T> result) {
                          std::get<I>(gathered->results) = std::move(result);
                          if (--gathered->pending == 0) {
                              std::apply(gathered->done, std::move(gathered->results));
                          }
                      }),
         ...);
    }
    (std::index_sequence_for<T...>{});
}

} // namespace velanto
