// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/DesktopAppMode.h"
#include "core/models/DisplayInfo.h"
#include "core/models/FrameSettings.h"
#include "core/platform/TrayService.h"
#include "core/update/UpdateInfo.h"
#include "multimonitor/SecondaryDisplayProtocol.h"
#include "presentation/controllers/ScreenLifecycle.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace velanto {

class DisplayService;
class AutostartService;
class PlatformService;
class ProcessSecondaryDisplayCoordinator;
class ScreensaverController;
class SingleInstanceGuard;
class TrayPresenter;
class TrayService;
class UpdateCheck;
class UpdateService;
class WindowService;

// The main process between the desktop and the show: the desktop mode, the idle poll that starts the show from
// the tray, the monitor layout, dismissal (lock, one-shot quit), pause, launch at login and the support mail. The
// tray (TrayPresenter) and the update check (UpdateCheck) are parts of their own. Owns the services it is given
// and releases them in a fixed order on quit.
//
// Everything it shows is readable through the getters below and may read differently after changed(), which
// fires after every change of it (and of the update check); views and other parts of the program follow it that
// way rather than being called by it.
class DesktopLifecycleController : public QObject, public ScreenLifecycle {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultPollInterval = std::chrono::seconds(2);
    static const QString defaultSupportEmail;

    struct Services {
        std::unique_ptr<PlatformService> platform;
        std::unique_ptr<WindowService> window;
        std::unique_ptr<TrayService> tray;
        std::unique_ptr<DisplayService> display;
        std::unique_ptr<AutostartService> autostart;
        std::unique_ptr<UpdateService> update;      // none in a smoke test
        std::unique_ptr<SingleInstanceGuard> guard; // none when the lock was skipped
    };

    struct Options {
        bool oneShot = false;         // "--oneshot": quit after the first dismissal
        bool forceLockOnExit = false; // "--lock-on-exit": lock on dismissal whatever the setting says
        std::chrono::milliseconds pollInterval = defaultPollInterval;
        std::function<QDateTime()> clock; // local time; the system clock when empty
        std::function<void()> exitAction; // ends the process with code 0; QCoreApplication::exit(0) when empty
        std::function<bool(const QUrl&)> urlOpener; // the desktop's default handler when empty
        QString supportEmail = defaultSupportEmail;
        // Replaces the idle timeout setting when set; a test seam, so a show can start after seconds.
        std::optional<std::chrono::milliseconds> idleThreshold;
        // Hands over start-up work that the window's first frame does not need (the first update check), to be
        // run once that frame is on screen; at once when empty.
        std::function<void(std::function<void()>)> afterFirstFrame;
    };

    DesktopLifecycleController(ScreensaverController& screensaver, Services services, Options options,
                               QObject* parent = nullptr);
    ~DesktopLifecycleController() override;

    // Stands for the object whose changed() the views listen to.
    QObject* notifier() override { return this; }

    QFuture<void> initialize(DesktopAppMode mode);
    QFuture<void> pollOnce();
    QFuture<void> enterScreensaverMode() override;
    QFuture<void> dismissScreensaver(bool triggerLock = true) override;
    QFuture<void> hideToTray();
    QFuture<void> openPreviewWindow(bool openSettings = false);
    void consumeSettingsRequest() override;
    QFuture<void> setPaused(bool paused) override;
    QFuture<void> togglePaused();
    QFuture<void> setLaunchAtLogin(bool enabled) override;
    QFuture<void> toggleLaunchAtLogin();
    void refreshDisplays();
    QFuture<std::optional<UpdateInfo>> checkForUpdates() override;
    void dismissUpdate() override;
    QFuture<void> openDownloadPage() override;
    // The painting on the main monitor (the one the tray and scripts speak of): hide it for good, or mark or unmark
    // it as a favourite, with the status line in the settings' language.
    void hideCurrentPainting();
    void toggleFavouriteCurrentPainting();
    // Opens the preview window with "About this painting" over the painting on the wall.
    QFuture<void> showAboutPainting();
    bool hasPendingAboutRequest() const override { return _hasPendingAboutRequest; }
    void consumeAboutRequest() override { _hasPendingAboutRequest = false; }
    void openMuseumPage(const QUrl& url) override;
    // A mail to the support address, in the desktop's mail program.
    QFuture<void> openSupport();
    QFuture<void> quitApp();
    QFuture<void> disposeResources();

    DesktopAppMode mode() const override { return _mode; }
    bool isPaused() const override { return _isPaused; }
    bool isLaunchAtLoginEnabled() const override { return _isLaunchAtLoginEnabled; }
    bool hasPendingSettingsRequest() const override { return _hasPendingSettingsRequest; }
    bool isIdleDetectionUnsupported() const override { return _isIdleDetectionUnsupported; }
    bool isDisposed() const { return _disposed; }
    bool effectiveLockOnExit() const;
    QList<DisplayInfo> displays() const override { return _displays; }
    QList<DisplayInfo> secondaryDisplays() const { return _secondaryDisplays; }
    bool isAutostartSupported() const override;
    std::optional<UpdateInfo> availableUpdate() const override;
    bool isCheckingForUpdates() const override;
    bool hasCheckedForUpdates() const override;
    bool lastUpdateCheckFailed() const override;
    bool shouldShowUpdateBanner() const override;
    bool isPollTimerActive() const { return _pollTimer.isActive(); }
    std::chrono::milliseconds pollInterval() const { return _options.pollInterval; }
    QString supportEmail() const { return _options.supportEmail; }

    // The coordinator of the secondary display processes; its process starter may be replaced before a show.
    ProcessSecondaryDisplayCoordinator& coordinator() { return *_coordinator; }

signals:
    void changed();

private:
    QDateTime _now() const;
    // The start-up steps after the desktop has answered: the services' callbacks, the first mode, then the poll.
    void _connectServices();
    // The monitors changed: the show covers them again as they are now, and the panel lists them.
    void _onDisplaysChanged();
    void _enterStartMode(std::function<void()> then);
    void _startRunning();
    QFuture<void> _pollTray(const QDateTime& now);
    QFuture<void> _pollIdle(std::chrono::microseconds threshold);
    QFuture<void> _activateScreensaverWindow();
    QList<SecondaryDisplayState> _buildSecondaryDisplayStates();
    // `artworkId`: the painting the sending monitor shows.
    void _handleSecondaryCommand(SecondaryDisplayCommand command, const QString& artworkId = QString());
    void _onScreensaverSettingsChanged();
    QFuture<void> _openExternalUrl(const QUrl& url);
    // The mail link of the support address with its subject.
    QUrl _supportMailLink() const;

    ScreensaverController& _screensaver;
    Services _services;
    Options _options;
    ProcessSecondaryDisplayCoordinator* _coordinator;
    UpdateCheck* _updates;
    TrayPresenter* _tray;

    DesktopAppMode _mode = DesktopAppMode::preview;
    bool _isPaused = false;
    bool _isLaunchAtLoginEnabled = false;
    bool _hasPendingSettingsRequest = false;
    bool _hasPendingAboutRequest = false;
    // The painting was picked while nothing showed it (at start-up, or stepping on from the tray), so the show's
    // real shape may still replace that pick.
    bool _pickNotYetShown = false;
    bool _sessionWasLocked = false;
    bool _isIdleDetectionUnsupported = false;
    bool _pollInProgress = false;
    bool _disposed = false;
    bool _resourcesDisposed = false;
    std::optional<MonitorSelectionMode> _lastMonitorMode;
    std::optional<QString> _lastSelectedDisplayId;
    QList<DisplayInfo> _displays;
    QList<DisplayInfo> _secondaryDisplays;
    QDateTime _lastResumeTime;
    QDateTime _lastBusyTime;
    QTimer _pollTimer;
    // Gathers the burst of screen changes one monitor change brings into one new layout.
    QTimer _displaySettle;
    QMetaObject::Connection _screensaverListener;
};

} // namespace velanto
