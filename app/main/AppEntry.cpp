// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "main/AppEntry.h"

#include "collections/CollectionManager.h"
#include "collections/LocalEndpoints.h"
#include "core/diagnostics/Logging.h"
#include "core/platform/AppDirectories.h"
#include "core/platform/AutostartService.h"
#include "core/platform/DisplayServiceDesktop.h"
#include "core/platform/HostSurface.h"
#include "core/platform/InstanceService.h"
#include "core/platform/PlatformService.h"
#include "core/platform/SingleInstanceGuard.h"
#include "core/platform/TrayServiceDesktop.h"
#include "core/platform/WindowServiceDesktop.h"
#include "core/update/UpdateService.h"
#include "data/ArtworkRepository.h"
#include "main/DeferredRootView.h"
#include "main/LaunchOptions.h"
#include "main/RootView.h"
#include "main/SmokeTest.h"
#include "main/SmokeTestConfig.h"
#include "multimonitor/SecondaryLaunchConfig.h"
#include "multimonitor/SecondaryScreensaverApp.h"
#include "presentation/controllers/CollectionRefreshScheduler.h"
#include "presentation/controllers/DesktopLifecycleController.h"
#include "presentation/controllers/ScreensaverController.h"
#include "presentation/views/PaintingCache.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFutureWatcher>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>
#include <utility>
#include <vector>

namespace velanto {

namespace {

// Watches the whole application: opaque children paint in place of the widget itself.
class FirstFrameFilter : public QObject {
public:
    FirstFrameFilter(QWidget* widget, std::function<void()> then)
        : QObject(widget), _widget(widget), _then(std::move(then)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !_then || !watched->isWidgetType()) {
            return false;
        }
        auto* painted = static_cast<QWidget*>(watched);
        if (painted == _widget || _widget->isAncestorOf(painted)) {
            QCoreApplication::instance()->removeEventFilter(this);
            // After the paint has finished.
            QTimer::singleShot(0, _widget, std::move(_then));
            _then = nullptr;
        }
        return false;
    }

private:
    QWidget* _widget;
    std::function<void()> _then;
};

// Calls `then` once, on the event loop, after `widget` has painted for the first time.
void afterFirstFrame(QWidget* widget, std::function<void()> then) {
    new FirstFrameFilter(widget, std::move(then));
}

// Start-up work that the window's first frame does not need: held until that frame is on screen (or, should it
// never come, a few seconds), then run in the order it was handed over.
class StartupGate : public QObject {
public:
    static constexpr std::chrono::seconds fallbackDelay{3};

    explicit StartupGate(QObject* parent) : QObject(parent) {
        _fallback.setSingleShot(true);
        _fallback.callOnTimeout(this, &StartupGate::open);
    }

    void hold(std::function<void()> work) {
        if (_open) {
            work();
            return;
        }
        _held.push_back(std::move(work));
        if (!_fallback.isActive()) {
            _fallback.start(fallbackDelay);
        }
    }

    void open() {
        if (_open) {
            return;
        }
        _open = true;
        _fallback.stop();
        for (auto& work : std::exchange(_held, {})) {
            work();
        }
    }

private:
    bool _open = false;
    QTimer _fallback;
    std::vector<std::function<void()>> _held;
};

// Keeps the main process's repository, collections and controllers alive for the life of the host window;
// destroys them controllers first, the stores last.
class MainProcess : public QObject {
public:
    using QObject::QObject;
    ~MainProcess() override {
        fontsWarmed.waitForFinished();
        refreshes.reset();
        lifecycle.reset();
        screensaver.reset();
        collections.reset();
        repository.reset();
    }

    std::unique_ptr<ArtworkRepository> repository;
    std::unique_ptr<CollectionManager> collections;
    std::unique_ptr<ScreensaverController> screensaver;
    std::unique_ptr<DesktopLifecycleController> lifecycle;
    std::unique_ptr<CollectionRefreshScheduler> refreshes;
    // Font work started ahead of the window; waited for before Qt goes away.
    QFuture<void> fontsWarmed;
};

// Parses the font configuration and resolves the serif family on a worker while the window thread sets up: done
// once per process, and otherwise tens of milliseconds on the window thread when the first text is laid out. The
// font database may be used from any thread.
QFuture<void> warmUpFonts() {
    return QtConcurrent::run([] {
        QFontDatabase::families();
        QFont serif(QStringLiteral("serif"));
        serif.setStyleHint(QFont::Serif);
        QFontInfo(serif).family();
    });
}

std::unique_ptr<CollectionManager> createCollections(const AppDirectories& directories) {
    CollectionManager::Options options;
    options.configDir = directories.configDir;
    options.cacheDir = directories.cacheDir;
    // A developer's local museum server; ignored unless it stays on this machine.
    LocalEndpoints local = LocalEndpoints::fromEnvironment(QProcessEnvironment::systemEnvironment());
    options.endpoints = std::move(local.endpoints);
    options.network.loopbackSsl = std::move(local.loopbackSsl);
    return std::make_unique<CollectionManager>(std::move(options));
}

// What a second start asks of the running instance: a start into the tray asks nothing.
InstanceRequest secondStartRequest(const LaunchOptions& launch) {
    switch (launch.mode) {
    case DesktopAppMode::hiddenInTray:
        return InstanceRequest::none;
    case DesktopAppMode::screensaver:
        return InstanceRequest::startShow;
    case DesktopAppMode::preview:
        break;
    }
    return InstanceRequest::showPreview;
}

InstanceActions instanceActions(DesktopLifecycleController& lifecycle) {
    InstanceActions actions;
    actions.showPreview = [&lifecycle] { lifecycle.openPreviewWindow(false); };
    actions.showSettings = [&lifecycle] { lifecycle.openPreviewWindow(true); };
    actions.startShow = [&lifecycle] { lifecycle.enterScreensaverMode(); };
    actions.stopShow = [&lifecycle] { lifecycle.dismissScreensaver(true); };
    actions.pause = [&lifecycle] { lifecycle.setPaused(true); };
    actions.resume = [&lifecycle] { lifecycle.setPaused(false); };
    actions.quit = [&lifecycle] { lifecycle.quitApp(); };
    actions.hidePainting = [&lifecycle] { lifecycle.hideCurrentPainting(); };
    actions.toggleFavourite = [&lifecycle] { lifecycle.toggleFavouriteCurrentPainting(); };
    actions.showAbout = [&lifecycle] { lifecycle.showAboutPainting(); };
    actions.state = [&lifecycle] {
        return InstanceState{.showing = lifecycle.mode() == DesktopAppMode::screensaver,
                             .paused = lifecycle.isPaused()};
    };
    return actions;
}

} // namespace

std::optional<int> velantoAppMain(const QStringList& arguments, MethodMessenger& messenger, HostSurface& host) {
    // Taken out of the environment in every process, so that nothing started from here inherits it.
    const QString sessionToken = SecondaryLaunchConfig::takeTokenFromEnvironment();
    // A secondary display process does nothing else.
    if (const auto secondary = SecondaryLaunchConfig::tryParseArgs(arguments, sessionToken)) {
        runSecondaryDisplayApp(*secondary, &messenger, host);
        return std::nullopt;
    }

    const SmokeTestConfig smoke = SmokeTestConfig::fromArgs(arguments);
    const LaunchOptions launch = LaunchOptions::fromArgs(arguments, smoke.enabled);

    std::unique_ptr<PlatformService> platform = createPlatformService();

    // A folder that cannot hold the data, or one that others could have planted, ends the start with the reason;
    // only a lock held by another instance means that Velanto is already running.
    const auto refuse = [&](const QString& problem) {
        const QString line = smoke.enabled ? QStringLiteral("[SMOKE_TEST] FAIL: %1\n").arg(problem)
                                           : QStringLiteral("Velanto cannot start: %1.\n").arg(problem);
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        platform->dispose();
        return 1;
    };
    const AppDirectories directories = resolveDefaultAppDirectories();
    if (const QString problem = prepareAppDirectories(directories); !problem.isEmpty()) {
        return refuse(problem);
    }
    std::unique_ptr<SingleInstanceGuard> guard;
    if (!launch.oneshot && !smoke.enabled) {
        QString problem;
        guard = SingleInstanceGuard::tryAcquire(directories.configDir, &problem);
        if (!guard && !problem.isEmpty()) {
            return refuse(problem);
        }
        if (!guard) {
            askRunningInstance(secondStartRequest(launch));
            std::fputs("Velanto is already running.\n", stderr);
            std::fflush(stderr);
            platform->dispose();
            return 0;
        }
    }

    const bool holdsLock = guard != nullptr;
    auto* process = new MainProcess(host.window());
    process->repository = std::make_unique<ArtworkRepository>(directories);
    process->collections = createCollections(directories);
    ScreensaverController::Options screensaverOptions;
    screensaverOptions.collections = process->collections.get();
    process->screensaver = std::make_unique<ScreensaverController>(*process->repository, std::move(screensaverOptions));
    process->screensaver->initialize();
    if (launch.mode != DesktopAppMode::hiddenInTray) {
        // A start into the tray reads no fonts and decodes nothing until the window first opens.
        process->fontsWarmed = warmUpFonts();
    }
    if (launch.mode == DesktopAppMode::preview) {
        // The preview's first painting, decoded and composed while the window and its views are built; the canvas
        // takes the frame at its first paint when nothing it depends on has changed meanwhile.
        const QScreen* screen = host.window() ? host.window()->screen() : nullptr;
        PaintingCache::instance().prepareFrame(process->screensaver->currentArtwork(), process->screensaver->settings(),
                                               WindowServiceDesktop::previewSize,
                                               screen ? screen->devicePixelRatio() : 1.0);
    }

    DesktopLifecycleController::Services services;
    services.platform = std::move(platform);
    services.tray = std::make_unique<TrayServiceDesktop>();
    services.autostart = std::make_unique<AutostartService>(QCoreApplication::applicationFilePath(),
                                                            QProcessEnvironment::systemEnvironment());
    if (!smoke.enabled) {
        services.update = std::make_unique<UpdateService>();
    }
    QWidget* window = host.window();
    services.window = std::make_unique<WindowServiceDesktop>(&messenger, [window] { return window; });
    services.display = std::make_unique<DisplayServiceDesktop>();
    services.guard = std::move(guard);

    DesktopLifecycleController::Options options;
    options.oneShot = launch.oneshot;
    options.forceLockOnExit = launch.lockOnExit;
    QPointer<StartupGate> gate = new StartupGate(process);
    options.afterFirstFrame = [gate](std::function<void()> work) {
        if (gate) {
            gate->hold(std::move(work));
        }
    };
    if (qEnvironmentVariableIsSet(idleThresholdVariable)) {
        options.idleThreshold = idleThresholdOverride(qEnvironmentVariable(idleThresholdVariable));
    }
    process->lifecycle =
        std::make_unique<DesktopLifecycleController>(*process->screensaver, std::move(services), options);
    if (!smoke.enabled) {
        CollectionRefreshScheduler::Options refreshOptions;
        // Whether a painting is sharp enough depends on how it will be shown: on a mat it is never enlarged.
        refreshOptions.requestFor = [screensaver = process->screensaver.get()](int perMuseum) {
            return CollectionManager::requestForScreens(perMuseum,
                                                        screensaver->settings().fitMode != ArtworkFitMode::smartMat);
        };
        process->refreshes = std::make_unique<CollectionRefreshScheduler>(*process->collections, *process->lifecycle,
                                                                          std::move(refreshOptions));
    }

    ScreensaverController* screensaver = process->screensaver.get();
    DesktopLifecycleController* lifecycle = process->lifecycle.get();
    // Only the process holding the lock answers second starts and scripts; a one-shot or smoke run stays off
    // the bus so that it never answers in the place of the instance in the tray.
    QPointer<InstanceService> instance;
    if (holdsLock) {
        instance = new InstanceService(instanceActions(*lifecycle), lifecycle);
        QObject::connect(lifecycle, &DesktopLifecycleController::changed, instance, &InstanceService::refresh);
        instance->publish();
    }
    const auto makeRoot = [=](QPointer<QTimer> watchdog) {
        return [=]() -> QWidget* {
            auto* root = new RootView(*screensaver, *lifecycle, smoke.enabled);
            // Start-up timing points for the benchmarks and --verbose: the window's first frame.
            if (lcRender().isDebugEnabled()) {
                afterFirstFrame(window, [] { qCDebug(lcRender, "first frame painted"); });
            }
            afterFirstFrame(window, [gate] {
                if (gate) {
                    gate->open();
                }
            });
            if (smoke.enabled) {
                QPointer<QWidget> boundary = root->screenshotBoundary();
                afterFirstFrame(root->screenshotBoundary(),
                                [=] { runSmokeTest(smoke, *screensaver, *lifecycle, boundary, watchdog); });
            }
            return root;
        };
    };
    if (!smoke.enabled) {
        // The root view goes into the window just before the window first appears: at once for a preview or a
        // show (which start-up opens), whenever the window first opens for a start into the tray. A key, a click
        // or a movement in the show's first moment then reaches its screen instead of an empty window.
        attachRootView(host, true, makeRoot({}));
    }
    auto* initialized = new QFutureWatcher<void>(process);
    QObject::connect(initialized, &QFutureWatcher<void>::finished, process, [=, &host] {
        initialized->deleteLater();
        if (instance) {
            instance->setReady();
        }
        if (smoke.enabled) {
            attachRootView(host, false, makeRoot(startSmokeWatchdog(smoke, process)));
        } else if (launch.mode == DesktopAppMode::hiddenInTray) {
            // Nothing is drawn at a start into the tray.
            gate->open();
            releaseStartupMemory();
        }
    });
    initialized->setFuture(lifecycle->initialize(launch.mode));
    return std::nullopt;
}

} // namespace velanto
