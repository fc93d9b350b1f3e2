// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/DesktopAppMode.h"
#include "core/models/DisplayInfo.h"
#include "core/update/UpdateInfo.h"

#include <QFuture>
#include <QList>
#include <QUrl>
#include <optional>

class QObject;

namespace velanto {

// What the main screen and the settings panel read from and ask of the desktop lifecycle controller.
// The controller implements it; tests drive the screens through a small stand-in.
class ScreenLifecycle {
public:
    virtual ~ScreenLifecycle() = default;

    // The object whose changed() signal (no arguments) announces that anything below may read differently.
    virtual QObject* notifier() = 0;

    virtual DesktopAppMode mode() const = 0;
    virtual bool hasPendingSettingsRequest() const = 0;
    virtual void consumeSettingsRequest() = 0;

    virtual QFuture<void> enterScreensaverMode() = 0;
    virtual QFuture<void> dismissScreensaver(bool triggerLock = true) = 0;

    virtual QList<DisplayInfo> displays() const = 0;
    virtual bool isIdleDetectionUnsupported() const = 0;
    virtual bool isPaused() const = 0;
    virtual QFuture<void> setPaused(bool paused) = 0;
    virtual bool isLaunchAtLoginEnabled() const = 0;
    virtual bool isAutostartSupported() const = 0;
    virtual QFuture<void> setLaunchAtLogin(bool enabled) = 0;

    virtual std::optional<UpdateInfo> availableUpdate() const = 0;
    virtual bool shouldShowUpdateBanner() const = 0;
    virtual bool isCheckingForUpdates() const = 0;
    virtual bool hasCheckedForUpdates() const = 0;
    // The last finished check got no answer: the screens say so instead of "up to date".
    virtual bool lastUpdateCheckFailed() const { return false; }
    virtual QFuture<std::optional<UpdateInfo>> checkForUpdates() = 0;
    virtual void dismissUpdate() = 0;
    virtual QFuture<void> openDownloadPage() = 0;

    // The tray's or a script's "About this painting": the screen opens the card when it sees the request.
    virtual bool hasPendingAboutRequest() const { return false; }
    virtual void consumeAboutRequest() {}
    // Hands the page of a painting on its museum's site to the desktop's browser (https only).
    virtual void openMuseumPage(const QUrl& url) { (void)url; }
};

} // namespace velanto
