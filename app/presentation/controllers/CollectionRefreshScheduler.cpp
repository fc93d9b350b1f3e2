// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/controllers/CollectionRefreshScheduler.h"

#include "core/diagnostics/Logging.h"
#include "presentation/controllers/ScreenLifecycle.h"

#include <QRandomGenerator>
#include <algorithm>

namespace velanto {

CollectionRefreshScheduler::CollectionRefreshScheduler(CollectionManager& collections, ScreenLifecycle& lifecycle,
                                                       Options options, QObject* parent)
    : QObject(parent), _collections(collections), _lifecycle(lifecycle), _options(std::move(options)),
      _mode(lifecycle.mode()), _enabled(collections.settings().enabledMuseums) {
    _settle.setSingleShot(true);
    _spread.setSingleShot(true);
    _check.setInterval(_options.checkInterval);
    connect(&_spread, &QTimer::timeout, this, [this] {
        if (_mode == DesktopAppMode::hiddenInTray && isRefreshDue()) {
            _start(_options.dailyBatch, false);
        }
    });
    connect(&_settle, &QTimer::timeout, this, &CollectionRefreshScheduler::_tryScheduledRefresh);
    connect(&_check, &QTimer::timeout, this, &CollectionRefreshScheduler::_tryScheduledRefresh);
    connect(lifecycle.notifier(), SIGNAL(changed()), this, SLOT(_onModeChanged()));
    connect(&_collections, &CollectionManager::changed, this, &CollectionRefreshScheduler::_onSettingsChanged);
    connect(&_collections, &CollectionManager::refreshNowRequested, this, &CollectionRefreshScheduler::refreshNow);
    if (_mode == DesktopAppMode::hiddenInTray) {
        _startTimers();
    }
}

bool CollectionRefreshScheduler::_awaitsFirstRefresh() const {
    const QStringList& enabled = _collections.settings().enabledMuseums;
    return std::any_of(enabled.cbegin(), enabled.cend(),
                       [this](const QString& m) { return !_collections.lastRefreshAt(m).has_value(); });
}

void CollectionRefreshScheduler::_startTimers() {
    _settle.start(_awaitsFirstRefresh() ? _options.firstSettleDelay : _options.settleDelay);
    _check.start();
}

void CollectionRefreshScheduler::_stopTimers() {
    _settle.stop();
    _check.stop();
    _spread.stop();
}

QDateTime CollectionRefreshScheduler::_now() const {
    return _options.clock ? _options.clock() : QDateTime::currentDateTimeUtc();
}

void CollectionRefreshScheduler::_onModeChanged() {
    const DesktopAppMode mode = _lifecycle.mode();
    if (mode == _mode) {
        return;
    }
    const DesktopAppMode was = std::exchange(_mode, mode);
    if (mode == DesktopAppMode::screensaver) {
        // The show has the machine to itself.
        _stopTimers();
        if (_collections.isRefreshing()) {
            qCDebug(lcCollections) << "show started: refresh cancelled";
            _collections.cancel();
        }
        return;
    }
    if (was == DesktopAppMode::screensaver) {
        _collections.saveShownTimes();
    }
    if (mode == DesktopAppMode::hiddenInTray) {
        _startTimers();
    } else {
        _stopTimers();
    }
}

void CollectionRefreshScheduler::_onSettingsChanged() {
    const QStringList enabled = _collections.settings().enabledMuseums;
    bool added = false;
    for (const QString& museum : enabled) {
        added = added || !_enabled.contains(museum);
    }
    _enabled = enabled;
    // A museum just turned on: its first paintings now, so the user sees them come.
    if (added && _mode != DesktopAppMode::screensaver) {
        _start(_options.firstBatch, false);
    }
}

bool CollectionRefreshScheduler::isRefreshDue() const {
    const CollectionSettings& settings = _collections.settings();
    if (!settings.anyEnabled() || _collections.isRefreshing()) {
        return false;
    }
    const QDateTime now = _now();
    const bool roomLeft = _collections.diskUsage() < settings.budgetBytes() * 9 / 10;
    for (const QString& museum : settings.enabledMuseums) {
        const std::optional<QDateTime> last = _collections.lastRefreshAt(museum);
        if (!last) {
            return true;
        }
        const bool dayPassed = last->secsTo(now) >= std::chrono::seconds(_options.refreshEvery).count();
        // Once the budget is nearly used, only a running-low stock of unseen paintings is worth the traffic.
        if (dayPassed && (roomLeft || _collections.unshownCount(museum) < _options.dailyBatch)) {
            return true;
        }
    }
    return false;
}

void CollectionRefreshScheduler::_tryScheduledRefresh() {
    if (_mode != DesktopAppMode::hiddenInTray || !isRefreshDue() || _spread.isActive()) {
        return;
    }
    if (_awaitsFirstRefresh()) {
        _start(_options.firstBatch, false);
        return;
    }
    const qint64 bound = std::max<qint64>(1, _options.dailySpread.count());
    const qint64 wait = _options.random ? std::clamp<qint64>(_options.random(bound), 0, bound - 1)
                                        : qint64(QRandomGenerator::global()->bounded(quint64(bound)));
    qCDebug(lcCollections) << "daily refresh in" << wait << "ms";
    _spread.start(std::chrono::milliseconds(wait));
}

void CollectionRefreshScheduler::refreshNow() {
    if (_mode == DesktopAppMode::screensaver) {
        return;
    }
    _start(_options.dailyBatch, true);
}

void CollectionRefreshScheduler::_start(int perMuseum, bool userAsked) {
    if (_collections.isRefreshing() || !_collections.settings().anyEnabled()) {
        return;
    }
    RefreshRequest request =
        _options.requestFor ? _options.requestFor(perMuseum) : CollectionManager::requestForScreens(perMuseum);
    request.userAsked = userAsked;
    _collections.refresh(request);
}

} // namespace velanto
