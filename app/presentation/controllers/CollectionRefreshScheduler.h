// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "collections/CollectionManager.h"
#include "core/models/DesktopAppMode.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>

namespace velanto {

class ScreenLifecycle;

// Decides when the museums are asked for more: while Velanto waits in the tray, never during a show (a show
// that starts cancels the refresh at once). A museum just turned on gets a few paintings ahead of the rotation
// right away (outside a show); after that a daily refresh brings more while the stock of paintings never shown
// runs low or the budget has room.
class CollectionRefreshScheduler : public QObject {
    Q_OBJECT
public:
    struct Options {
        int firstBatch = 6;  // per museum, when it is turned on
        int dailyBatch = 12; // per museum, once a day
        // How long the tray must have been quiet before a scheduled refresh starts, and how often it looks.
        std::chrono::milliseconds settleDelay = std::chrono::minutes(1);
        // The same while a museum that is on never finished a refresh: its first paintings come soon.
        std::chrono::milliseconds firstSettleDelay = std::chrono::seconds(10);
        std::chrono::milliseconds checkInterval = std::chrono::hours(1);
        std::chrono::hours refreshEvery{24};
        // A daily refresh starts after a random wait below this, so installations do not all ask at one minute.
        std::chrono::milliseconds dailySpread = std::chrono::minutes(20);
        std::function<qint64(qint64 bound)> random; // 0 .. bound-1; the system's generator when empty
        std::function<QDateTime()> clock;           // UTC; the system clock when empty
        // The request for the screens connected now; CollectionManager::requestForScreens when empty.
        std::function<RefreshRequest(int perMuseum)> requestFor;
    };

    CollectionRefreshScheduler(CollectionManager& collections, ScreenLifecycle& lifecycle, Options options,
                               QObject* parent = nullptr);
    CollectionRefreshScheduler(CollectionManager& collections, ScreenLifecycle& lifecycle, QObject* parent = nullptr)
        : CollectionRefreshScheduler(collections, lifecycle, Options{}, parent) {}

    // "Refresh now": at once (outside a show), on a metered connection too.
    void refreshNow();
    // Whether a scheduled refresh would start now; what the timers act on.
    bool isRefreshDue() const;

private slots:
    void _onModeChanged();

private:
    void _onSettingsChanged();
    void _tryScheduledRefresh();
    void _start(int perMuseum, bool userAsked);
    void _startTimers();
    void _stopTimers();
    bool _awaitsFirstRefresh() const;
    QDateTime _now() const;

    CollectionManager& _collections;
    ScreenLifecycle& _lifecycle;
    Options _options;
    DesktopAppMode _mode;
    QStringList _enabled;
    QTimer _settle;
    QTimer _check;
    QTimer _spread; // the random wait before a daily refresh
};

} // namespace velanto
