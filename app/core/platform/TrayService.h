// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

namespace velanto {

// The localised texts of the tray menu and tooltip.
struct TrayLabels {
    QString startScreensaver;
    QString openPreview;
    QString settingsLabel;
    QString pauseAuto;
    QString launchAtLogin;
    QString support;
    QString quit;
    QString tooltipActive;
    QString tooltipPaused;
    QString tooltipRunning;
    QString favouritePainting;
    QString hidePainting;
    QString aboutPainting;

    bool operator==(const TrayLabels&) const = default;
};

// What the tray menu items do; an empty callback makes its item do nothing.
struct TrayActions {
    std::function<void()> onStartScreensaver;
    std::function<void()> onOpenPreview;
    std::function<void()> onOpenSettings;
    std::function<void()> onTogglePause;
    std::function<void()> onToggleLaunchAtLogin;
    std::function<void()> onSupport;
    std::function<void()> onQuit;
    std::function<void()> onToggleFavourite; // the painting on the wall
    std::function<void()> onHidePainting;
    std::function<void()> onAboutPainting;
};

// The tray icon with its menu. No operation reports an error; without a tray there is simply none.
class TrayService {
public:
    virtual ~TrayService() = default;
    virtual void initialize(const TrayActions& actions) = 0;
    virtual void updateState(bool autostartSupported, bool paused, bool screensaverActive, const TrayLabels& labels,
                             bool launchAtLoginEnabled) = 0;
    virtual void dispose() = 0;
    // Whether the painting on the wall is a favourite, for the favourite item's check mark.
    virtual void updatePainting(bool favourite) { (void)favourite; }
    // Whether the icon is on show in a tray host now. Without one (GNOME without a tray extension, a bare
    // compositor) a hidden program has no way back, so callers keep a window open instead.
    virtual bool isAvailable() const { return true; }
};

} // namespace velanto
