// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/controllers/DesktopLifecycleController.h"

#include "core/diagnostics/Logging.h"
#include "core/models/ArtworkDetails.h"
#include "core/platform/AsyncResult.h"
#include "core/platform/AutostartService.h"
#include "core/platform/DisplayService.h"
#include "core/platform/PlatformService.h"
#include "core/platform/SingleInstanceGuard.h"
#include "core/platform/WindowService.h"
#include "core/update/UpdateService.h"
#include "l10n/LocaleHelper.h"
#include "multimonitor/ProcessSecondaryDisplayCoordinator.h"
#include "presentation/controllers/PresentationActionRunner.h"
#include "presentation/controllers/ScreensaverController.h"
#include "presentation/controllers/TrayPresenter.h"
#include "presentation/controllers/UpdateCheck.h"
#include "presentation/views/PaintingCache.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPromise>
#include <utility>

namespace velanto {

const QString DesktopLifecycleController::defaultSupportEmail = QStringLiteral("support@velanto.app");

namespace {

using Done = std::shared_ptr<QPromise<void>>;

Done startDone() {
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    return done;
}

QFuture<void> ready() {
    return QtFuture::makeReadyFuture();
}

// Runs `then` on the context's thread once `future` has ended, whether or not it was cancelled.
template <typename F> void afterVoid(const QFuture<void>& future, QObject* context, F then) {
    if (future.isFinished()) {
        QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, context, [watcher, then = std::move(then)]() mutable {
        watcher->deleteLater();
        then();
    });
    watcher->setFuture(future);
}

// Whole seconds, for the poll's debug lines.
qint64 seconds(std::chrono::milliseconds duration) {
    return std::chrono::duration_cast<std::chrono::seconds>(duration).count();
}

} // namespace

DesktopLifecycleController::DesktopLifecycleController(ScreensaverController& screensaver, Services services,
                                                       Options options, QObject* parent)
    : QObject(parent), _screensaver(screensaver), _services(std::move(services)), _options(std::move(options)),
      _coordinator(new ProcessSecondaryDisplayCoordinator(this)),
      _updates(new UpdateCheck(std::move(_services.update), this)),
      _tray(new TrayPresenter(*_services.tray, *this, _screensaver, this)) {
    if (!_options.clock) {
        // Only differences of these times are used; UTC skips the time-zone lookup on every poll.
        _options.clock = [] { return QDateTime::currentDateTimeUtc(); };
    }
    if (!_options.exitAction) {
        _options.exitAction = [] { QCoreApplication::exit(0); };
    }
    if (!_options.urlOpener) {
        _options.urlOpener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    }
    _lastResumeTime = _now();
    _lastBusyTime = _lastResumeTime;
    _pollTimer.setTimerType(Qt::CoarseTimer);
    connect(&_pollTimer, &QTimer::timeout, this, [this] { pollOnce(); });
    _displaySettle.setSingleShot(true);
    _displaySettle.setInterval(300);
    connect(&_displaySettle, &QTimer::timeout, this, &DesktopLifecycleController::_onDisplaysChanged);
    connect(_updates, &UpdateCheck::changed, this, &DesktopLifecycleController::changed);
}

DesktopLifecycleController::~DesktopLifecycleController() = default;

QDateTime DesktopLifecycleController::_now() const {
    return _options.clock();
}

bool DesktopLifecycleController::effectiveLockOnExit() const {
    return _options.forceLockOnExit || _screensaver.settings().lockOnExit;
}

bool DesktopLifecycleController::isAutostartSupported() const {
    return _services.autostart && _services.autostart->isSupported();
}

std::optional<UpdateInfo> DesktopLifecycleController::availableUpdate() const {
    return _updates->availableUpdate();
}

bool DesktopLifecycleController::isCheckingForUpdates() const {
    return _updates->isChecking();
}

bool DesktopLifecycleController::hasCheckedForUpdates() const {
    return _updates->hasChecked();
}

bool DesktopLifecycleController::lastUpdateCheckFailed() const {
    return _updates->lastCheckFailed();
}

bool DesktopLifecycleController::shouldShowUpdateBanner() const {
    const std::optional<UpdateInfo> update = _updates->availableUpdate();
    if (!update || update->forceUpdate) {
        return false;
    }
    return _screensaver.settings().dismissedUpdateVersion != std::optional<QString>(update->version);
}

QFuture<void> DesktopLifecycleController::initialize(DesktopAppMode mode) {
    _mode = mode;
    const FrameSettings& settings = _screensaver.settings();
    _lastMonitorMode = settings.monitorMode;
    _lastSelectedDisplayId = settings.selectedDisplayId;

    auto done = startDone();
    // Three independent questions to the desktop, asked together; what fails to answer reads as false or unknown.
    whenAllFinished(
        this,
        [this, done](std::optional<bool> locked, std::optional<bool> launchAtLogin, std::optional<IdleDuration> idle) {
            _sessionWasLocked = locked.value_or(false);
            _isLaunchAtLoginEnabled = launchAtLogin.value_or(false);
            _isIdleDetectionUnsupported = !idle || !idle->has_value();
            refreshDisplays();
            _connectServices();
            _enterStartMode([this, done] {
                _startRunning();
                done->finish();
            });
        },
        _services.platform->isSystemLocked(), _services.autostart->isEnabled(), _services.platform->idleDuration());
    return done->future();
}

void DesktopLifecycleController::_connectServices() {
    QPointer<DesktopLifecycleController> self(this);
    _services.window->initialize(
        [self] {
            if (self) {
                self->hideToTray();
            }
        },
        _mode == DesktopAppMode::hiddenInTray);
    _tray->initialize();
    if (_services.display) {
        _services.display->watchChanges([self] {
            if (self) {
                self->_displaySettle.start();
            }
        });
    }
    disconnect(_screensaverListener);
    _screensaverListener = connect(&_screensaver, &ScreensaverController::changed, this,
                                   &DesktopLifecycleController::_onScreensaverSettingsChanged);
}

void DesktopLifecycleController::_enterStartMode(std::function<void()> then) {
    switch (_mode) {
    case DesktopAppMode::screensaver:
        _screensaver.setAutoCyclePaused(false);
        _pickNotYetShown = true;
        afterVoid(_activateScreensaverWindow(), this, std::move(then));
        return;
    case DesktopAppMode::preview:
        _screensaver.setAutoCyclePaused(false);
        _services.window->showPreviewWindow();
        break;
    case DesktopAppMode::hiddenInTray:
        _screensaver.setAutoCyclePaused(true);
        _services.window->hideToTray();
        break;
    }
    then();
}

void DesktopLifecycleController::_startRunning() {
    _tray->sync();
    _pollTimer.stop();
    _pollTimer.start(_options.pollInterval);
    // Not waited for: the answer arrives with a notification of its own. Its network start (TLS back end,
    // certificates, proxy) would hold up the first frame by tens of milliseconds.
    if (_options.afterFirstFrame) {
        _options.afterFirstFrame([self = QPointer<DesktopLifecycleController>(this)] {
            if (self && !self->_disposed) {
                self->checkForUpdates();
            }
        });
    } else {
        checkForUpdates();
    }
    emit changed();
}

QFuture<void> DesktopLifecycleController::pollOnce() {
    if (_pollInProgress || _disposed) {
        return ready();
    }
    _pollInProgress = true;
    auto done = startDone();
    QFuture<void> step;
    const QDateTime now = _now();
    if (_mode == DesktopAppMode::screensaver) {
        auto inner = startDone();
        step = inner->future();
        whenFinished(_services.platform->isSystemLocked(), this, [this, inner](std::optional<bool> locked) {
            if (!locked.value_or(false)) {
                qCDebug(lcIdle) << "poll: showing, unlocked: the show goes on";
                inner->finish();
                return;
            }
            qCDebug(lcIdle) << "poll: showing, locked: ending the show without a lock request";
            _sessionWasLocked = true;
            // Leaving because of the lock must not lock again.
            afterVoid(dismissScreensaver(false), this, [inner] { inner->finish(); });
        });
    } else if (_isPaused || _mode != DesktopAppMode::hiddenInTray) {
        qCDebug(lcIdle) << (_isPaused ? "poll: paused by the user: no automatic start"
                                      : "poll: the preview window is open: no automatic start from there");
        step = ready();
    } else {
        step = _pollTray(now);
    }
    afterVoid(step, this, [this, done] {
        _pollInProgress = false;
        done->finish();
    });
    return done->future();
}

QFuture<void> DesktopLifecycleController::_pollTray(const QDateTime& now) {
    auto done = startDone();
    whenFinished(_services.platform->isSystemLocked(), this, [this, done, now](std::optional<bool> locked) {
        const std::chrono::microseconds threshold =
            _options.idleThreshold
                ? std::chrono::microseconds(*_options.idleThreshold)
                : std::chrono::microseconds(std::chrono::minutes(_screensaver.settings().idleTimeoutMinutes));
        const qint64 thresholdSeconds = std::chrono::duration_cast<std::chrono::seconds>(threshold).count();
        if (locked.value_or(false)) {
            qCDebug(lcIdle) << "poll: tray, locked: waiting for the session to be unlocked";
            _sessionWasLocked = true;
            done->finish();
            return;
        }
        // The first unlocked poll after a lock restarts the countdown instead of activating.
        if (_sessionWasLocked) {
            qCDebug(lcIdle).nospace() << "poll: tray, unlocked after a lock, threshold " << thresholdSeconds
                                      << " s: the countdown starts again";
            _sessionWasLocked = false;
            _lastResumeTime = now;
            _lastBusyTime = now;
            done->finish();
            return;
        }
        const auto since = [now](const QDateTime& then) { return std::chrono::milliseconds(then.msecsTo(now)); };
        if (since(_lastResumeTime) < threshold) {
            qCDebug(lcIdle).nospace() << "poll: tray, unlocked, " << seconds(since(_lastResumeTime))
                                      << " s since the countdown began, threshold " << thresholdSeconds
                                      << " s: waiting";
            done->finish();
            return;
        }
        whenFinished(
            _services.platform->checkInhibition(), this,
            [this, done, now, threshold, thresholdSeconds, since](std::optional<MediaInhibitionStatus> inhibition) {
                if (inhibition && inhibition->inhibited) {
                    qCDebug(lcIdle).nospace().noquote()
                        << "poll: tray, unlocked, inhibited ("
                        << inhibition->reason.value_or(QStringLiteral("no reason given")) << "), threshold "
                        << thresholdSeconds << " s: the countdown starts again";
                    _lastBusyTime = now;
                    done->finish();
                    return;
                }
                // After a presentation ends a full threshold must pass again.
                if (since(_lastBusyTime) < threshold) {
                    qCDebug(lcIdle).nospace()
                        << "poll: tray, unlocked, not inhibited, " << seconds(since(_lastBusyTime))
                        << " s since the last inhibition, threshold " << thresholdSeconds << " s: waiting";
                    done->finish();
                    return;
                }
                afterVoid(_pollIdle(threshold), this, [done] { done->finish(); });
            });
    });
    return done->future();
}

QFuture<void> DesktopLifecycleController::_pollIdle(std::chrono::microseconds threshold) {
    auto done = startDone();
    whenFinished(_services.platform->idleDuration(), this, [this, done, threshold](std::optional<IdleDuration> r) {
        const IdleDuration idle = r ? *r : IdleDuration();
        const std::chrono::milliseconds idleTime = idle.value_or(std::chrono::milliseconds::zero());
        const bool idleLongEnough = idle.has_value() && idleTime >= threshold;
        if (!idle.has_value() != _isIdleDetectionUnsupported) {
            _isIdleDetectionUnsupported = !idle.has_value();
            emit changed();
        }
        if (lcIdle().isDebugEnabled()) {
            const qint64 thresholdSeconds = std::chrono::duration_cast<std::chrono::seconds>(threshold).count();
            if (!idle) {
                qCDebug(lcIdle).nospace() << "poll: tray, unlocked, not inhibited, idle time unknown, threshold "
                                          << thresholdSeconds << " s: no automatic start";
            } else {
                qCDebug(lcIdle).nospace()
                    << "poll: tray, unlocked, not inhibited, idle " << seconds(idleTime) << " s, threshold "
                    << thresholdSeconds << " s: " << (idleLongEnough ? "starting the show" : "waiting");
            }
        }
        if (idleLongEnough && !_disposed && _mode == DesktopAppMode::hiddenInTray) {
            afterVoid(enterScreensaverMode(), this, [done] { done->finish(); });
            return;
        }
        done->finish();
    });
    return done->future();
}

QFuture<void> DesktopLifecycleController::enterScreensaverMode() {
    if (_disposed) {
        return ready();
    }
    // Each activation from the tray starts on a fresh painting.
    if (_mode == DesktopAppMode::hiddenInTray && _screensaver.playableArtworks().size() > 1) {
        _screensaver.nextArtwork();
        _pickNotYetShown = true;
    }
    _mode = DesktopAppMode::screensaver;
    _hasPendingSettingsRequest = false;
    _hasPendingAboutRequest = false;
    _screensaver.setAutoCyclePaused(false);
    auto done = startDone();
    afterVoid(_activateScreensaverWindow(), this, [this, done] {
        emit changed();
        done->finish();
    });
    return done->future();
}

QFuture<void> DesktopLifecycleController::_activateScreensaverWindow() {
    const auto current = std::exchange(_pickNotYetShown, false) ? ScreensaverController::CurrentPainting::notYetShown
                                                                : ScreensaverController::CurrentPainting::shown;
    refreshDisplays();
    const FrameSettings settings = _screensaver.settings();
    _lastMonitorMode = settings.monitorMode;
    _lastSelectedDisplayId = settings.selectedDisplayId;

    if (_displays.isEmpty()) {
        _secondaryDisplays.clear();
        QFuture<void> stopped = _coordinator->stopAll();
        _services.window->showScreensaverFullscreen(std::nullopt);
        return stopped;
    }

    DisplayInfo primary = _displays.first();
    for (const DisplayInfo& display : std::as_const(_displays)) {
        if (display.isPrimary) {
            primary = display;
            break;
        }
    }

    if (settings.monitorMode == MonitorSelectionMode::allMonitors && _displays.size() >= 2) {
        _secondaryDisplays.clear();
        for (const DisplayInfo& display : std::as_const(_displays)) {
            if (!display.isSameDisplay(primary)) {
                _secondaryDisplays.append(display);
            }
        }
        _screensaver.updateScreenOrientation(primary.orientation(), current);
        _services.window->showScreensaverFullscreen(primary, true);
        QPointer<DesktopLifecycleController> self(this);
        return _coordinator->startDisplays(_buildSecondaryDisplayStates(),
                                           [self](SecondaryDisplayCommand command, const QString& artworkId) {
                                               if (self) {
                                                   self->_handleSecondaryCommand(command, artworkId);
                                               }
                                           });
    }

    _secondaryDisplays.clear();
    QFuture<void> stopped = _coordinator->stopAll();
    DisplayInfo target = primary;
    if (settings.monitorMode == MonitorSelectionMode::selectedMonitor) {
        for (const DisplayInfo& display : std::as_const(_displays)) {
            if (settings.selectedDisplayId && display.id == *settings.selectedDisplayId) {
                target = display;
                break;
            }
        }
    }
    _screensaver.updateScreenOrientation(target.orientation(), current);
    _services.window->showScreensaverFullscreen(target, true);
    return stopped;
}

void DesktopLifecycleController::_onDisplaysChanged() {
    if (_disposed) {
        return;
    }
    const QList<DisplayInfo> before = _displays;
    refreshDisplays();
    if (_displays == before) {
        return;
    }
    if (_mode == DesktopAppMode::screensaver) {
        // A new monitor gets its window, a removed one's window goes, and no two windows share a monitor.
        qCDebug(lcMultiMonitor).nospace() << "the monitors changed during the show (" << before.size() << " -> "
                                          << _displays.size() << "): the show covers them again";
        _activateScreensaverWindow();
    }
    emit changed();
}

QList<SecondaryDisplayState> DesktopLifecycleController::_buildSecondaryDisplayStates() {
    QList<SecondaryDisplayState> states;
    for (const DisplayInfo& display : std::as_const(_secondaryDisplays)) {
        states.append({display, _screensaver.artworkForDisplay(display), _screensaver.settings()});
    }
    return states;
}

QFuture<void> DesktopLifecycleController::dismissScreensaver(bool triggerLock) {
    if (_mode != DesktopAppMode::screensaver || _disposed) {
        return ready();
    }
    const bool lock = triggerLock && effectiveLockOnExit();
    // With no tray icon to come back through, the hidden program would be out of reach; the preview window
    // stays open instead (a one-shot run ends anyway).
    const bool toTray = _options.oneShot || _services.tray->isAvailable();
    auto done = startDone();
    afterVoid(toTray ? hideToTray() : openPreviewWindow(), this, [this, done, lock] {
        const auto afterLock = [this, done] {
            if (_options.oneShot) {
                afterVoid(quitApp(), this, [done] { done->finish(); });
                return;
            }
            done->finish();
        };
        if (lock) {
            whenFinished(_services.platform->lockScreen(), this, [afterLock](std::optional<bool> locked) {
                if (!locked.value_or(false)) {
                    qCWarning(lcIdle) << "the show ended but the session could not be locked";
                }
                afterLock();
            });
            return;
        }
        afterLock();
    });
    return done->future();
}

QFuture<void> DesktopLifecycleController::hideToTray() {
    if (_disposed) {
        return ready();
    }
    const QDateTime now = _now();
    _secondaryDisplays.clear();
    QFuture<void> stopped = _coordinator->stopAll();
    _mode = DesktopAppMode::hiddenInTray;
    _hasPendingSettingsRequest = false;
    _hasPendingAboutRequest = false;
    _lastResumeTime = now;
    _lastBusyTime = now;
    _screensaver.setAutoCyclePaused(true);
    _services.window->hideToTray();
    // Nothing is on screen in the tray; the window is hidden first so its canvases let go as well.
    PaintingCache::instance().dropAll();
    emit changed();
    return stopped;
}

QFuture<void> DesktopLifecycleController::openPreviewWindow(bool openSettings) {
    if (_disposed) {
        return ready();
    }
    refreshDisplays();
    _secondaryDisplays.clear();
    QFuture<void> stopped = _coordinator->stopAll();
    _mode = DesktopAppMode::preview;
    _hasPendingSettingsRequest = openSettings;
    _hasPendingAboutRequest = false;
    _screensaver.setAutoCyclePaused(false);
    _services.window->showPreviewWindow();
    emit changed();
    return stopped;
}

void DesktopLifecycleController::consumeSettingsRequest() {
    _hasPendingSettingsRequest = false;
}

void DesktopLifecycleController::_onScreensaverSettingsChanged() {
    const FrameSettings& settings = _screensaver.settings();
    if (_mode != DesktopAppMode::screensaver || _disposed) {
        return;
    }
    if (std::optional(settings.monitorMode) == _lastMonitorMode &&
        settings.selectedDisplayId == _lastSelectedDisplayId) {
        if (!_secondaryDisplays.isEmpty()) {
            _coordinator->updateDisplays(_buildSecondaryDisplayStates());
        }
        return;
    }
    _activateScreensaverWindow();
}

void DesktopLifecycleController::_handleSecondaryCommand(SecondaryDisplayCommand command, const QString& artworkId) {
    if (_disposed) {
        return;
    }
    if (command == SecondaryDisplayCommand::dismiss) {
        dismissScreensaver(true);
        return;
    }
    // The status lines in the language of the settings, as the main screen shows them.
    const auto texts = resolveAppLocalizations(_screensaver.settings().localeCode);
    runPresentationAction(_screensaver, command, texts.get(),
                          artworkId.isEmpty() ? std::nullopt : std::optional<QString>(artworkId));
}

void DesktopLifecycleController::hideCurrentPainting() {
    if (_disposed) {
        return;
    }
    const auto texts = resolveAppLocalizations(_screensaver.settings().localeCode);
    runPresentationAction(_screensaver, PresentationAction::hideArtwork, texts.get());
}

QFuture<void> DesktopLifecycleController::showAboutPainting() {
    if (_disposed) {
        return ready();
    }
    QFuture<void> shown = openPreviewWindow(false);
    _hasPendingAboutRequest = true;
    emit changed();
    return shown;
}

void DesktopLifecycleController::openMuseumPage(const QUrl& url) {
    // Only what the records' checks let through reaches the browser; anything else is dropped with a line.
    if (!isOpenablePageUrl(url)) {
        qCWarning(lcTray) << "not opening" << url.toDisplayString() << "- not an https page";
        return;
    }
    _openExternalUrl(url);
}

void DesktopLifecycleController::toggleFavouriteCurrentPainting() {
    if (_disposed) {
        return;
    }
    const auto texts = resolveAppLocalizations(_screensaver.settings().localeCode);
    runPresentationAction(_screensaver, PresentationAction::toggleFavourite, texts.get());
}

QFuture<void> DesktopLifecycleController::setPaused(bool paused) {
    if (paused == _isPaused || _disposed) {
        return ready();
    }
    _isPaused = paused;
    // The full idle threshold counts from the moment of resuming.
    if (!paused) {
        const QDateTime now = _now();
        _lastResumeTime = now;
        _lastBusyTime = now;
    }
    emit changed();
    return ready();
}

QFuture<void> DesktopLifecycleController::togglePaused() {
    return setPaused(!_isPaused);
}

QFuture<void> DesktopLifecycleController::setLaunchAtLogin(bool enabled) {
    if (_disposed || !isAutostartSupported()) {
        return ready();
    }
    auto done = startDone();
    whenFinished(_services.autostart->setEnabled(enabled), this, [this, done, enabled](std::optional<bool> applied) {
        if (!applied.value_or(false)) {
            qCWarning(lcTray) << "cannot turn launch at login" << (enabled ? "on" : "off");
        }
        if (_disposed) {
            done->finish();
            return;
        }
        // What the system reports, not what was asked.
        whenFinished(_services.autostart->isEnabled(), this, [this, done](std::optional<bool> isEnabled) {
            _isLaunchAtLoginEnabled = isEnabled.value_or(false);
            emit changed();
            done->finish();
        });
    });
    return done->future();
}

QFuture<void> DesktopLifecycleController::toggleLaunchAtLogin() {
    return setLaunchAtLogin(!_isLaunchAtLoginEnabled);
}

void DesktopLifecycleController::refreshDisplays() {
    try {
        _displays = _services.display ? _services.display->displays() : QList<DisplayInfo>();
    } catch (const std::exception& error) {
        qCWarning(lcMultiMonitor) << "cannot list the monitors:" << error.what() << "- using none";
        _displays.clear();
    } catch (...) {
        qCWarning(lcMultiMonitor) << "cannot list the monitors - using none";
        _displays.clear();
    }
}

QFuture<std::optional<UpdateInfo>> DesktopLifecycleController::checkForUpdates() {
    if (_disposed) {
        return QtFuture::makeReadyFuture(_updates->availableUpdate());
    }
    return _updates->check();
}

void DesktopLifecycleController::dismissUpdate() {
    if (const std::optional<UpdateInfo> update = _updates->availableUpdate()) {
        _screensaver.updateSettings(_screensaver.settings().copyWith({.dismissedUpdateVersion = update->version}));
    }
}

QFuture<void> DesktopLifecycleController::openDownloadPage() {
    const std::optional<UpdateInfo> update = _updates->availableUpdate();
    return update ? _openExternalUrl(QUrl(update->downloadUrl)) : ready();
}

QFuture<void> DesktopLifecycleController::_openExternalUrl(const QUrl& url) {
    // Handed to the desktop's opener as one address; no command interpreter sees it.
    try {
        if (!_options.urlOpener(url)) {
            qCWarning(lcTray) << "the desktop could not open" << url.toDisplayString();
        }
    } catch (...) {
        qCWarning(lcTray) << "opening" << url.toDisplayString() << "failed";
    }
    return ready();
}

QUrl DesktopLifecycleController::_supportMailLink() const {
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(_options.supportEmail);
    link.setQuery(QStringLiteral("subject=Velanto%20Support"));
    return link;
}

QFuture<void> DesktopLifecycleController::openSupport() {
    return _openExternalUrl(_supportMailLink());
}

QFuture<void> DesktopLifecycleController::quitApp() {
    if (_disposed) {
        return ready();
    }
    _disposed = true;
    auto done = startDone();
    afterVoid(disposeResources(), this, [this, done] {
        _options.exitAction();
        done->finish();
    });
    return done->future();
}

QFuture<void> DesktopLifecycleController::disposeResources() {
    if (_resourcesDisposed) {
        return ready();
    }
    _resourcesDisposed = true;
    _pollTimer.stop();
    _tray->detach();
    disconnect(_screensaverListener);
    auto done = startDone();
    afterVoid(_coordinator->dispose(), this, [this, done] {
        _tray->dispose();
        _services.window->dispose();
        _services.platform->dispose();
        if (_services.autostart) {
            _services.autostart->dispose();
        }
        _updates->dispose();
        if (_services.guard) {
            _services.guard->release();
        }
        done->finish();
    });
    return done->future();
}

} // namespace velanto
