// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/controllers/TrayPresenter.h"

#include "l10n/LocaleHelper.h"
#include "presentation/controllers/DesktopLifecycleController.h"
#include "presentation/controllers/ScreensaverController.h"

namespace velanto {

TrayPresenter::TrayPresenter(TrayService& tray, DesktopLifecycleController& lifecycle,
                             ScreensaverController& screensaver, QObject* parent)
    : QObject(parent), _tray(tray), _lifecycle(lifecycle), _screensaver(screensaver) {}

void TrayPresenter::initialize() {
    // A menu item clicked while the program shuts down finds the controller gone and does nothing.
    QPointer<DesktopLifecycleController> lifecycle(&_lifecycle);
    const auto call = [lifecycle](auto operation) {
        return [lifecycle, operation] {
            if (lifecycle) {
                operation(*lifecycle);
            }
        };
    };
    using Lifecycle = DesktopLifecycleController;
    TrayActions actions;
    actions.onStartScreensaver = call([](Lifecycle& c) { c.enterScreensaverMode(); });
    actions.onOpenPreview = call([](Lifecycle& c) { c.openPreviewWindow(false); });
    actions.onOpenSettings = call([](Lifecycle& c) { c.openPreviewWindow(true); });
    actions.onTogglePause = call([](Lifecycle& c) { c.togglePaused(); });
    actions.onToggleLaunchAtLogin = call([](Lifecycle& c) { c.toggleLaunchAtLogin(); });
    actions.onSupport = call([](Lifecycle& c) { c.openSupport(); });
    actions.onQuit = call([](Lifecycle& c) { c.quitApp(); });
    actions.onToggleFavourite = call([](Lifecycle& c) { c.toggleFavouriteCurrentPainting(); });
    actions.onHidePainting = call([](Lifecycle& c) { c.hideCurrentPainting(); });
    actions.onAboutPainting = call([](Lifecycle& c) { c.showAboutPainting(); });
    _tray.initialize(actions);

    detach();
    _lifecycleListener = connect(&_lifecycle, &DesktopLifecycleController::changed, this, &TrayPresenter::sync);
    _settingsListener =
        connect(&_screensaver, &ScreensaverController::changed, this, &TrayPresenter::_onSettingsChanged);
}

TrayLabels TrayPresenter::_buildTrayLabels() const {
    const auto texts = resolveAppLocalizations(_screensaver.settings().localeCode);
    TrayLabels labels;
    labels.startScreensaver = texts->trayStartScreensaver();
    labels.openPreview = texts->trayOpenPreview();
    labels.settingsLabel = texts->traySettings();
    labels.pauseAuto = texts->trayPauseAuto();
    labels.launchAtLogin = texts->trayLaunchAtLogin();
    labels.support = texts->traySupport();
    labels.quit = texts->trayQuit();
    labels.tooltipActive = texts->trayTooltipActive(_screensaver.settings().idleTimeoutMinutes);
    labels.tooltipPaused = texts->trayTooltipPaused();
    labels.tooltipRunning = texts->trayTooltipRunning();
    labels.favouritePainting = texts->trayFavouritePainting();
    labels.hidePainting = texts->trayHidePainting();
    labels.aboutPainting = texts->trayAboutPainting();
    return labels;
}

void TrayPresenter::sync() {
    const FrameSettings& settings = _screensaver.settings();
    // The texts are made again only when their language or minutes change, not on every notification.
    if (!_shown || settings.idleTimeoutMinutes != _labelsIdleTimeoutMinutes ||
        settings.localeCode != _labelsLocaleCode) {
        _labelsIdleTimeoutMinutes = settings.idleTimeoutMinutes;
        _labelsLocaleCode = settings.localeCode;
        _labels = _buildTrayLabels();
    }
    const Shown now{_lifecycle.isAutostartSupported(), _lifecycle.isPaused(),
                    _lifecycle.mode() == DesktopAppMode::screensaver, _labels, _lifecycle.isLaunchAtLoginEnabled()};
    if (now == _shown) {
        return;
    }
    _shown = now;
    _tray.updateState(now.autostartSupported, now.paused, now.screensaverActive, now.labels, now.launchAtLoginEnabled);
}

void TrayPresenter::_onSettingsChanged() {
    // The favourite item's tick follows the painting on the wall.
    const bool favourite = _screensaver.isFavourite(_screensaver.currentArtwork().id);
    if (favourite != _shownFavourite) {
        _shownFavourite = favourite;
        _tray.updatePainting(favourite);
    }
    // Only the language and the idle timeout reach the menu's texts; a presentation change leaves them alone.
    const FrameSettings& settings = _screensaver.settings();
    if (_shown &&
        (settings.idleTimeoutMinutes != _labelsIdleTimeoutMinutes || settings.localeCode != _labelsLocaleCode)) {
        sync();
    }
}

void TrayPresenter::detach() {
    disconnect(_lifecycleListener);
    disconnect(_settingsListener);
}

void TrayPresenter::dispose() {
    detach();
    _tray.dispose();
}

} // namespace velanto
