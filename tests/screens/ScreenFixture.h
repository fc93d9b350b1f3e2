// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "data/ArtworkRepository.h"
#include "l10n/AppLocalizations.h"
#include "presentation/controllers/ScreenLifecycle.h"
#include "presentation/controllers/ScreensaverController.h"

#include <QPromise>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

namespace velanto {

// Stands in for the desktop lifecycle controller: holds the state the screens read and counts what they ask.
class FakeLifecycle : public QObject, public ScreenLifecycle {
    Q_OBJECT
public:
    DesktopAppMode currentMode = DesktopAppMode::preview;
    bool pendingSettings = false;
    QList<DisplayInfo> displayList;
    bool idleUnsupported = false;
    bool paused = false;
    bool launchAtLogin = false;
    bool autostartSupported = true;
    std::optional<UpdateInfo> update;
    bool bannerWanted = true;
    bool checking = false;
    bool checked = false;
    bool checkFailed = false;

    int enterCalls = 0;
    int dismissCalls = 0;
    int dismissUpdateCalls = 0;
    int downloadCalls = 0;
    int checkCalls = 0;
    QList<bool> pausedCalls;
    QList<bool> launchCalls;

    void setMode(DesktopAppMode mode) {
        currentMode = mode;
        emit changed();
    }
    void notify() { emit changed(); }

    QObject* notifier() override { return this; }
    DesktopAppMode mode() const override { return currentMode; }
    bool hasPendingSettingsRequest() const override { return pendingSettings; }
    void consumeSettingsRequest() override { pendingSettings = false; }
    QFuture<void> enterScreensaverMode() override {
        ++enterCalls;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> dismissScreensaver(bool) override {
        ++dismissCalls;
        return QtFuture::makeReadyFuture();
    }
    QList<DisplayInfo> displays() const override { return displayList; }
    bool isIdleDetectionUnsupported() const override { return idleUnsupported; }
    bool isPaused() const override { return paused; }
    QFuture<void> setPaused(bool value) override {
        pausedCalls.append(value);
        return QtFuture::makeReadyFuture();
    }
    bool isLaunchAtLoginEnabled() const override { return launchAtLogin; }
    bool isAutostartSupported() const override { return autostartSupported; }
    QFuture<void> setLaunchAtLogin(bool value) override {
        launchCalls.append(value);
        return QtFuture::makeReadyFuture();
    }
    std::optional<UpdateInfo> availableUpdate() const override { return update; }
    bool shouldShowUpdateBanner() const override { return update && !update->forceUpdate && bannerWanted; }
    bool isCheckingForUpdates() const override { return checking; }
    bool hasCheckedForUpdates() const override { return checked; }
    bool lastUpdateCheckFailed() const override { return checkFailed; }
    QFuture<std::optional<UpdateInfo>> checkForUpdates() override {
        ++checkCalls;
        return QtFuture::makeReadyFuture(update);
    }
    void dismissUpdate() override { ++dismissUpdateCalls; }
    QFuture<void> openDownloadPage() override {
        ++downloadCalls;
        return QtFuture::makeReadyFuture();
    }
    bool pendingAbout = false;
    QList<QUrl> openedPages;
    bool hasPendingAboutRequest() const override { return pendingAbout; }
    void consumeAboutRequest() override { pendingAbout = false; }
    void openMuseumPage(const QUrl& url) override { openedPages.append(url); }

signals:
    void changed();
};

// A real playback controller on a real repository in a temporary directory.
struct ControllerFixture {
    QTemporaryDir dir;
    std::unique_ptr<ArtworkRepository> repository;
    std::unique_ptr<ScreensaverController> controller;

    explicit ControllerFixture(bool initialize = true) {
        repository = std::make_unique<ArtworkRepository>(
            RepositoryDirectories{dir.filePath(QStringLiteral("cache")), dir.filePath(QStringLiteral("config"))});
        controller = std::make_unique<ScreensaverController>(*repository);
        if (initialize) {
            controller->initialize();
        }
    }
    ~ControllerFixture() {
        controller->dispose();
        controller.reset();
        repository.reset();
    }

    // Stores settings without going through the screens.
    void setSettings(const FrameSettingsChanges& changes) {
        controller->updateSettings(controller->settings().copyWith(changes));
    }
};

// The JSON keys whose values differ between two settings records.
inline QStringList changedFields(const FrameSettings& before, const FrameSettings& after) {
    const Json a = before.toJson();
    const Json b = after.toJson();
    QStringList keys;
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (!b.contains(it.key()) || b.at(it.key()) != it.value()) {
            keys.append(QString::fromStdString(it.key()));
        }
    }
    for (auto it = b.begin(); it != b.end(); ++it) {
        if (!a.contains(it.key())) {
            keys.append(QString::fromStdString(it.key()));
        }
    }
    return keys;
}

// A top-level window that gives its children the English text table, as the root view does.
inline std::unique_ptr<QWidget> makeRootWindow(const QSize& size, bool withTexts = true) {
    auto root = std::make_unique<QWidget>();
    root->resize(size);
    if (withTexts) {
        AppLocalizations::provide(root.get(), std::make_shared<AppLocalizationsEn>());
    }
    return root;
}

} // namespace velanto
