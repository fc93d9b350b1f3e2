// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/AutostartService.h"
#include "core/platform/DisplayService.h"
#include "core/platform/PlatformService.h"
#include "core/platform/SingleInstanceGuard.h"
#include "core/platform/TrayService.h"
#include "core/platform/WindowService.h"
#include "core/update/UpdateService.h"
#include "data/ArtworkRepository.h"
#include "multimonitor/ProcessSecondaryDisplayCoordinator.h"
#include "multimonitor/SecondaryLaunchConfig.h"
#include "presentation/controllers/DesktopLifecycleController.h"
#include "presentation/controllers/ScreensaverController.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>

namespace velanto::testing {

// Everything the services were asked, in order, shared by all fakes.
using CallLog = std::shared_ptr<QStringList>;

// The session as a person would leave it: idle since a moment, maybe locked, maybe watching a fullscreen video.
class FakePlatform : public PlatformService {
public:
    explicit FakePlatform(CallLog log) : _log(std::move(log)) {}

    IdleDuration idle = std::chrono::milliseconds(0);
    bool inhibited = false;
    bool locked = false;
    int lockRequests = 0;
    int lockQueries = 0;
    int inhibitionQueries = 0;

    QFuture<IdleDuration> idleDuration() override { return QtFuture::makeReadyFuture(idle); }
    QFuture<MediaInhibitionStatus> checkInhibition() override {
        ++inhibitionQueries;
        return QtFuture::makeReadyFuture(inhibited ? MediaInhibitionStatus::because(QStringLiteral("fullscreen"))
                                                   : MediaInhibitionStatus::notInhibited());
    }
    QFuture<bool> isSystemLocked() override {
        ++lockQueries;
        return QtFuture::makeReadyFuture(locked);
    }
    QFuture<bool> lockScreen() override {
        ++lockRequests;
        _log->append(QStringLiteral("platform.lockScreen"));
        return QtFuture::makeReadyFuture(true);
    }
    void dispose() override { _log->append(QStringLiteral("platform.dispose")); }

private:
    CallLog _log;
};

class FakeWindow : public WindowService {
public:
    explicit FakeWindow(CallLog log) : _log(std::move(log)) {}

    std::function<void()> onClose;
    bool startedHidden = false;

    void initialize(std::function<void()> onCloseRequested, bool startHidden) override {
        onClose = std::move(onCloseRequested);
        startedHidden = startHidden;
        _log->append(QStringLiteral("window.initialize"));
    }
    void showScreensaverFullscreen(const std::optional<DisplayInfo>& target, bool focus) override {
        _log->append(
            QStringLiteral("window.fullscreen:%1%2")
                .arg(target ? target->id : QStringLiteral("-"), focus ? QString() : QStringLiteral(":nofocus")));
    }
    void showPreviewWindow() override { _log->append(QStringLiteral("window.preview")); }
    void hideToTray() override { _log->append(QStringLiteral("window.hide")); }
    void dispose() override { _log->append(QStringLiteral("window.dispose")); }

private:
    CallLog _log;
};

class FakeTray : public TrayService {
public:
    explicit FakeTray(CallLog log) : _log(std::move(log)) {}

    TrayActions actions;
    struct State {
        bool autostartSupported = false;
        bool paused = false;
        bool screensaverActive = false;
        TrayLabels labels;
        bool launchAtLoginEnabled = false;
    };
    std::optional<State> last;
    int updates = 0;
    bool available = true; // false: no tray host, as on GNOME without its tray extension

    void initialize(const TrayActions& given) override { actions = given; }
    void updateState(bool autostartSupported, bool paused, bool screensaverActive, const TrayLabels& labels,
                     bool launchAtLoginEnabled) override {
        ++updates;
        last = State{autostartSupported, paused, screensaverActive, labels, launchAtLoginEnabled};
    }
    void dispose() override { _log->append(QStringLiteral("tray.dispose")); }
    bool isAvailable() const override { return available; }
    void updatePainting(bool isFavourite) override { favourite = isFavourite; }

    std::optional<bool> favourite; // the favourite item's tick

private:
    CallLog _log;
};

class FakeDisplays : public DisplayService {
public:
    QList<DisplayInfo> monitors;
    QList<DisplayInfo> displays() override { return monitors; }
};

inline DisplayInfo display(const QString& id, int index, double width, double height, bool primary) {
    DisplayInfo d;
    d.id = id;
    d.name = QStringLiteral("Display %1").arg(index + 1);
    d.index = index;
    d.x = index * 4000.0;
    d.width = width;
    d.height = height;
    d.isPrimary = primary;
    return d;
}

template <typename T> bool settle(const QFuture<T>& future, int timeoutMs = 30000) {
    return QTest::qWaitFor([&future] { return future.isFinished(); }, timeoutMs);
}

// A main process over stored files in a temporary directory, with fake desktop services, a clock that only moves
// when told, and real autostart entries, lock file and secondary processes (sleepers standing in for velanto).
struct Lifecycle {
    explicit Lifecycle(
        FrameSettings settings = FrameSettings::defaults().copyWith({.localeCode = QStringLiteral("en")}),
        DesktopLifecycleController::Options options = {}, std::unique_ptr<UpdateService> update = {})
        : repository(
              RepositoryDirectories{dir.filePath(QStringLiteral("cache")), dir.filePath(QStringLiteral("config"))}),
          screensaver(repository) {
        repository.saveSettings(settings);
        screensaver.initialize();

        auto platformService = std::make_unique<FakePlatform>(log);
        auto windowService = std::make_unique<FakeWindow>(log);
        auto trayService = std::make_unique<FakeTray>(log);
        auto displayService = std::make_unique<FakeDisplays>();
        platform = platformService.get();
        window = windowService.get();
        tray = trayService.get();
        displays = displayService.get();

        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("xdg")));
        DesktopLifecycleController::Services services;
        services.platform = std::move(platformService);
        services.window = std::move(windowService);
        services.tray = std::move(trayService);
        services.display = std::move(displayService);
        services.autostart = std::make_unique<AutostartService>(QStringLiteral("/opt/velanto/velanto"), environment);
        services.update = std::move(update);
        services.guard = SingleInstanceGuard::tryAcquire(dir.filePath(QStringLiteral("lock")));

        options.clock = [this] { return now; };
        options.exitAction = [this] {
            ++exits;
            log->append(QStringLiteral("exit"));
        };
        options.urlOpener = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        // Ticks come from the tests, not from the timer.
        options.pollInterval = std::chrono::hours(1);
        controller = std::make_unique<DesktopLifecycleController>(screensaver, std::move(services), options);
        controller->coordinator().processStarter = [this](const QString&, const QStringList& arguments,
                                                          const QProcessEnvironment& environment, QObject* parent) {
            secondaryLaunches.append(arguments);
            secondaryTokens.append(environment.value(QString::fromLatin1(SecondaryLaunchConfig::tokenVariable)));
            auto* process = new QProcess(parent);
            process->start(QStringLiteral("sleep"), {QStringLiteral("30")});
            secondaries.append(process);
            return process;
        };
    }

    ~Lifecycle() {
        if (!controller->isDisposed()) {
            settle(controller->disposeResources());
        }
    }

    void initialize(DesktopAppMode mode) { QVERIFY(settle(controller->initialize(mode))); }
    void pollAt(std::chrono::seconds sinceStart) {
        now = start.addSecs(sinceStart.count());
        QVERIFY(settle(controller->pollOnce()));
    }
    void updateSettings(const FrameSettingsChanges& changes) {
        screensaver.updateSettings(screensaver.settings().copyWith(changes));
    }
    int runningSecondaries() const {
        int running = 0;
        for (const auto& process : secondaries) {
            running += process && process->state() != QProcess::NotRunning ? 1 : 0;
        }
        return running;
    }

    QTemporaryDir dir;
    CallLog log = std::make_shared<QStringList>();
    QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(10, 0));
    QDateTime now = start;
    int exits = 0;
    QList<QUrl> opened;
    QList<QStringList> secondaryLaunches;
    QStringList secondaryTokens;
    QList<QPointer<QProcess>> secondaries;

    ArtworkRepository repository;
    ScreensaverController screensaver;
    FakePlatform* platform;
    FakeWindow* window;
    FakeTray* tray;
    FakeDisplays* displays;
    std::unique_ptr<DesktopLifecycleController> controller;
};

} // namespace velanto::testing
