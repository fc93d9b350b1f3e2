// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "LifecycleFixture.h"
#include "imaging/ImageSource.h"
#include "multimonitor/SecondaryDisplayProtocol.h"
#include "multimonitor/SecondaryLaunchConfig.h"
#include "multimonitor/SecondaryScreensaverApp.h"
#include "multimonitor/SecondaryScreensaverController.h"
#include "presentation/screens/ScreensaverScreen.h"
#include "presentation/screens/SettingsOverlay.h"
#include "presentation/views/FrameCanvas.h"
#include "presentation/views/PaintingCache.h"

#include <QFile>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace velanto;
using namespace velanto::testing;
using namespace std::chrono_literals;

namespace {

// One tick of the idle poll: when it runs and what the session looks like then.
struct Tick {
    std::chrono::seconds at;
    std::optional<std::chrono::seconds> idle; // none: idle time unknown
    bool inhibited = false;
    bool locked = false;
};

// Serves one fixed manifest over loopback HTTP.
class ManifestServer : public QObject {
public:
    explicit ManifestServer(QByteArray body) : _body(std::move(body)) {
        _server.listen(QHostAddress::LocalHost, 0);
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n")) {
                        return;
                    }
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                                  "Content-Length: " +
                                  QByteArray::number(_body.size()) + "\r\n\r\n" + _body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/manifest.json").arg(_server.serverPort())); }

private:
    QTcpServer _server;
    QByteArray _body;
};

// An update service for version 1.0.0 whose checks run in the built velanto, as the program's own do.
std::unique_ptr<UpdateService> updateService(const QUrl& manifest) {
    auto service = std::make_unique<UpdateService>(manifest, QStringLiteral("https://example.org/download"),
                                                   QStringLiteral("1.0.0"));
    service->setFetchProgram(QStringLiteral(VELANTO_EXE));
    return service;
}

// Connects as the newest secondary display process would (the port and slot of its arguments, the token of its
// environment) and says hello; null when the main process does not answer with the painting to show.
std::unique_ptr<QTcpSocket> connectAsSecondary(const Lifecycle& app) {
    if (app.secondaryLaunches.isEmpty()) {
        return nullptr;
    }
    const QString token = app.secondaryTokens.last();
    const auto config = SecondaryLaunchConfig::tryParseArgs(app.secondaryLaunches.last(), token);
    if (!config) {
        return nullptr;
    }
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, config->port);
    if (!socket->waitForConnected(5000)) {
        return nullptr;
    }
    socket->write(secondary_protocol::helloLine(token, config->slot) + '\n');
    if (!QTest::qWaitFor([&socket] { return socket->canReadLine(); }, 5000)) {
        return nullptr;
    }
    socket->readAll();
    return socket;
}

} // namespace

Q_DECLARE_METATYPE(QList<Tick>)

class TestLifecycleController : public QObject {
    Q_OBJECT

private slots:
    void idlePoll_data();
    void idlePoll();
    void lockedSessionEndsShowWithoutLocking();
    void manualStartWorksWhilePausedAndResumeRestartsCountdown();
    void monitorLayout_data();
    void monitorLayout();
    void layoutFollowsSettingsDuringShow();
    void secondaryCommands();
    void keysOfTheShowActAlikeOnEveryMonitor_data();
    void keysOfTheShowActAlikeOnEveryMonitor();
    void hiddenPaintingsLeaveEveryScreenForGood();
    void aboutFromTheTrayAndTheMuseumPage();
    void dismissal_data();
    void dismissal();
    void dismissalWithoutATray_data();
    void dismissalWithoutATray();
    void idleThresholdSeamReplacesTheSetting();
    void oneShotQuitsAfterFirstDismissalAndQuitRunsOnce();
    void trayMenuDrivesTransitions();
    void trayLabelsFollowLanguageAndTimeout();
    void launchAtLoginFollowsSystem();
    void supportOpensMailLink();
    void updateBanner_data();
    void updateBanner();
    void firstUpdateCheckWaitsForTheFirstFrame();
    void decodedPaintingsLeaveWithTheWindow_data();
    void decodedPaintingsLeaveWithTheWindow();
};

void TestLifecycleController::idlePoll_data() {
    QTest::addColumn<DesktopAppMode>("mode");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QList<Tick>>("ticks");
    QTest::addColumn<int>("activatingTick"); // -1: the show never starts

    QTest::newRow("threshold reached at 3 minutes")
        << DesktopAppMode::hiddenInTray << false << QList<Tick>{{178s, 178s}, {180s, 180s}} << 1;
    QTest::newRow("user still active") << DesktopAppMode::hiddenInTray << false
                                       << QList<Tick>{{180s, 20s}, {400s, 170s}} << -1;
    QTest::newRow("presentation until minute 10, then 3 more minutes")
        << DesktopAppMode::hiddenInTray << false
        << QList<Tick>{{180s, 180s, true}, {600s, 600s, true}, {602s, 602s}, {778s, 778s}, {780s, 780s}} << 4;
    QTest::newRow("first poll after unlock restarts the countdown")
        << DesktopAppMode::hiddenInTray << false
        << QList<Tick>{{180s, 180s, false, true}, {182s, 182s}, {360s, 360s}, {362s, 362s}} << 3;
    QTest::newRow("idle time unknown") << DesktopAppMode::hiddenInTray << false
                                       << QList<Tick>{{180s, std::nullopt}, {3600s, std::nullopt}} << -1;
    QTest::newRow("paused") << DesktopAppMode::hiddenInTray << true << QList<Tick>{{180s, 180s}, {3600s, 3600s}} << -1;
    QTest::newRow("preview never activates")
        << DesktopAppMode::preview << false << QList<Tick>{{180s, 180s}, {3600s, 3600s}} << -1;
}

void TestLifecycleController::idlePoll() {
    QFETCH(DesktopAppMode, mode);
    QFETCH(bool, paused);
    QFETCH(QList<Tick>, ticks);
    QFETCH(int, activatingTick);

    Lifecycle app;
    app.initialize(mode);
    QVERIFY(settle(app.controller->setPaused(paused)));
    for (int i = 0; i < ticks.size(); ++i) {
        const Tick& tick = ticks[i];
        app.platform->idle = tick.idle ? IdleDuration(*tick.idle) : IdleDuration();
        app.platform->inhibited = tick.inhibited;
        app.platform->locked = tick.locked;
        app.pollAt(tick.at);
        const bool expectShow = activatingTick >= 0 && i >= activatingTick;
        QCOMPARE(app.controller->mode() == DesktopAppMode::screensaver, expectShow);
        if (i == activatingTick) {
            QVERIFY(app.log->contains(QStringLiteral("window.fullscreen:-")));
            QVERIFY(app.tray->last->screensaverActive);
            QVERIFY(!app.screensaver.isAutoCyclePaused());
        }
    }
    QCOMPARE(app.controller->isIdleDetectionUnsupported(), !ticks.last().idle.has_value());
    QCOMPARE(app.platform->lockRequests, 0);
    // Inhibition and idle time are not asked before the countdown has run.
    if (mode == DesktopAppMode::hiddenInTray && !paused && ticks.first().at < 180s) {
        QCOMPARE(app.platform->inhibitionQueries, ticks.size() - 1);
    }
}

void TestLifecycleController::lockedSessionEndsShowWithoutLocking() {
    Lifecycle app(FrameSettings::defaults().copyWith({.lockOnExit = true, .localeCode = QStringLiteral("en")}));
    app.initialize(DesktopAppMode::screensaver);
    QCOMPARE(app.controller->mode(), DesktopAppMode::screensaver);
    app.platform->idle = 3600s;

    app.platform->locked = true;
    app.pollAt(60s);
    QCOMPARE(app.controller->mode(), DesktopAppMode::hiddenInTray);
    QCOMPARE(app.platform->lockRequests, 0);
    QVERIFY(app.screensaver.isAutoCyclePaused());

    // Still locked: nothing; first unlocked poll only restarts the countdown.
    app.pollAt(400s);
    app.platform->locked = false;
    app.pollAt(402s);
    QCOMPARE(app.controller->mode(), DesktopAppMode::hiddenInTray);
    app.pollAt(580s);
    QCOMPARE(app.controller->mode(), DesktopAppMode::hiddenInTray);
    app.pollAt(582s);
    QCOMPARE(app.controller->mode(), DesktopAppMode::screensaver);
}

void TestLifecycleController::manualStartWorksWhilePausedAndResumeRestartsCountdown() {
    Lifecycle app;
    app.initialize(DesktopAppMode::hiddenInTray);
    QVERIFY(app.window->startedHidden);
    QVERIFY(app.screensaver.isAutoCyclePaused());
    app.platform->idle = 3600s;
    app.tray->actions.onTogglePause();
    QVERIFY(app.controller->isPaused());
    QVERIFY(app.tray->last->paused);

    const QString before = app.screensaver.currentArtwork().id;
    app.tray->actions.onStartScreensaver();
    QTRY_COMPARE(app.controller->mode(), DesktopAppMode::screensaver);
    QVERIFY2(app.screensaver.currentArtwork().id != before, "a start from the tray moves on to a fresh painting");

    QVERIFY(settle(app.controller->dismissScreensaver()));
    QCOMPARE(app.controller->mode(), DesktopAppMode::hiddenInTray);

    // Resumed at minute 10: the full threshold counts from then.
    app.now = app.start.addSecs(600);
    QVERIFY(settle(app.controller->setPaused(false)));
    app.pollAt(778s);
    QCOMPARE(app.controller->mode(), DesktopAppMode::hiddenInTray);
    app.pollAt(780s);
    QCOMPARE(app.controller->mode(), DesktopAppMode::screensaver);
}

void TestLifecycleController::monitorLayout_data() {
    QTest::addColumn<MonitorSelectionMode>("monitorMode");
    QTest::addColumn<std::optional<QString>>("selected");
    QTest::addColumn<QList<DisplayInfo>>("monitors");
    QTest::addColumn<QString>("fullscreenOn");
    QTest::addColumn<QStringList>("secondaryIds");
    QTest::addColumn<ScreenOrientation>("orientation");

    const DisplayInfo wide = display(QStringLiteral("11"), 0, 3440, 1080, false);
    const DisplayInfo main = display(QStringLiteral("22"), 1, 1920, 1080, true);
    const DisplayInfo tall = display(QStringLiteral("33"), 2, 1080, 1920, false);
    const QList<DisplayInfo> three{wide, main, tall};

    QTest::newRow("primary only") << MonitorSelectionMode::primaryOnly << std::optional<QString>() << three << "22"
                                  << QStringList{} << ScreenOrientation::landscape;
    QTest::newRow("all monitors, one monitor")
        << MonitorSelectionMode::allMonitors << std::optional<QString>() << QList<DisplayInfo>{main} << "22"
        << QStringList{} << ScreenOrientation::landscape;
    QTest::newRow("all monitors, three monitors")
        << MonitorSelectionMode::allMonitors << std::optional<QString>() << three << "22" << QStringList{"11", "33"}
        << ScreenOrientation::landscape;
    QTest::newRow("selected monitor") << MonitorSelectionMode::selectedMonitor << std::optional<QString>("33") << three
                                      << "33" << QStringList{} << ScreenOrientation::portrait;
    QTest::newRow("selected monitor gone") << MonitorSelectionMode::selectedMonitor << std::optional<QString>("99")
                                           << three << "22" << QStringList{} << ScreenOrientation::landscape;
    QList<DisplayInfo> noPrimary = three;
    noPrimary[1].isPrimary = false;
    QTest::newRow("no primary flag") << MonitorSelectionMode::allMonitors << std::optional<QString>() << noPrimary
                                     << "11" << QStringList{"22", "33"} << ScreenOrientation::ultrawide;
    QTest::newRow("no monitors known") << MonitorSelectionMode::allMonitors << std::optional<QString>()
                                       << QList<DisplayInfo>{} << "-" << QStringList{} << ScreenOrientation::landscape;
}

void TestLifecycleController::monitorLayout() {
    QFETCH(MonitorSelectionMode, monitorMode);
    QFETCH(std::optional<QString>, selected);
    QFETCH(QList<DisplayInfo>, monitors);
    QFETCH(QString, fullscreenOn);
    QFETCH(QStringList, secondaryIds);
    QFETCH(ScreenOrientation, orientation);

    Lifecycle app(FrameSettings::defaults().copyWith(
        {.localeCode = QStringLiteral("en"), .monitorMode = monitorMode, .selectedDisplayId = selected}));
    app.displays->monitors = monitors;
    app.initialize(DesktopAppMode::preview);
    QVERIFY(settle(app.controller->enterScreensaverMode()));

    QCOMPARE(app.log->filter(QStringLiteral("window.fullscreen")), QStringList{"window.fullscreen:" + fullscreenOn});
    QStringList ids;
    for (const DisplayInfo& d : app.controller->secondaryDisplays()) {
        ids.append(d.id);
    }
    QCOMPARE(ids, secondaryIds);
    QCOMPARE(app.secondaryLaunches.size(), secondaryIds.size());
    for (int i = 0; i < secondaryIds.size(); ++i) {
        const auto launched = SecondaryLaunchConfig::tryParseArgs(app.secondaryLaunches[i], app.secondaryTokens[i]);
        QVERIFY(launched);
        QCOMPARE(launched->display.id, secondaryIds[i]);
    }
    if (!monitors.isEmpty()) {
        QCOMPARE(app.screensaver.screenOrientation(), orientation);
    }

    // Leaving the show stops every secondary process.
    QVERIFY(settle(app.controller->openPreviewWindow()));
    QVERIFY(app.controller->secondaryDisplays().isEmpty());
    QTRY_COMPARE(app.runningSecondaries(), 0);
}

void TestLifecycleController::layoutFollowsSettingsDuringShow() {
    Lifecycle app(FrameSettings::defaults().copyWith(
        {.localeCode = QStringLiteral("en"), .monitorMode = MonitorSelectionMode::allMonitors}));
    app.displays->monitors = {display(QStringLiteral("1"), 0, 1920, 1080, true),
                              display(QStringLiteral("2"), 1, 1920, 1080, false)};
    app.initialize(DesktopAppMode::screensaver);
    QTRY_COMPARE(app.runningSecondaries(), 1);
    QCOMPARE(app.secondaryLaunches.size(), 1);

    // A presentation setting keeps the layout; the secondary gets fresh state instead of a restart.
    app.updateSettings({.showMuseumPlaque = true});
    QTest::qWait(50);
    QCOMPARE(app.secondaryLaunches.size(), 1);
    QCOMPARE(app.log->filter(QStringLiteral("window.fullscreen")).size(), 1);

    // A layout setting lays the show out again: one monitor, no secondaries.
    app.updateSettings(
        {.monitorMode = MonitorSelectionMode::selectedMonitor, .selectedDisplayId = QStringLiteral("2")});
    QTRY_COMPARE(app.log->filter(QStringLiteral("window.fullscreen")).last(), QStringLiteral("window.fullscreen:2"));
    QVERIFY(app.controller->secondaryDisplays().isEmpty());
    QTRY_COMPARE(app.runningSecondaries(), 0);

    // Outside the show, settings never move the window.
    QVERIFY(settle(app.controller->hideToTray()));
    app.updateSettings({.monitorMode = MonitorSelectionMode::primaryOnly});
    QTest::qWait(20);
    QCOMPARE(app.log->filter(QStringLiteral("window.fullscreen")).size(), 2);
}

void TestLifecycleController::secondaryCommands() {
    Lifecycle app(FrameSettings::defaults().copyWith(
        {.localeCode = QStringLiteral("en"), .monitorMode = MonitorSelectionMode::allMonitors}));
    app.displays->monitors = {display(QStringLiteral("1"), 0, 1920, 1080, true),
                              display(QStringLiteral("2"), 1, 1920, 1080, false)};
    app.initialize(DesktopAppMode::preview);
    QVERIFY(settle(app.controller->enterScreensaverMode()));
    std::unique_ptr<QTcpSocket> secondary = connectAsSecondary(app);
    QVERIFY(secondary);
    const auto command = [&secondary](SecondaryDisplayCommand c) {
        secondary->write(secondary_protocol::commandLine(c) + '\n');
    };

    QCOMPARE(app.screensaver.settings().fitMode, ArtworkFitMode::edgeToEdge);
    command(SecondaryDisplayCommand::toggleFitMode);
    QTRY_COMPARE(app.screensaver.settings().fitMode, ArtworkFitMode::smartMat);
    QCOMPARE(app.screensaver.transientStatus(), std::optional<QString>(QStringLiteral("Museum Passepartout")));

    const auto bezel = app.screensaver.settings().bezelStyle;
    command(SecondaryDisplayCommand::cycleFrameStyle);
    QTRY_VERIFY(app.screensaver.settings().bezelStyle != bezel);

    const bool plaque = app.screensaver.settings().showMuseumPlaque;
    command(SecondaryDisplayCommand::togglePlaque);
    QTRY_COMPARE(app.screensaver.settings().showMuseumPlaque, !plaque);

    command(SecondaryDisplayCommand::dismiss);
    QTRY_COMPARE(app.controller->mode(), DesktopAppMode::hiddenInTray);

    // After quitting, commands are ignored.
    QVERIFY(settle(app.controller->enterScreensaverMode()));
    secondary = connectAsSecondary(app);
    QVERIFY(secondary);
    QVERIFY(settle(app.controller->quitApp()));
    command(SecondaryDisplayCommand::togglePlaque);
    QTest::qWait(50);
    QCOMPARE(app.screensaver.settings().showMuseumPlaque, !plaque);
}

namespace {

// What a key press changed in a show: the settings fields, whether the painting moved on, the status line and
// the mode.
struct KeyEffect {
    QStringList fields;
    bool paintingChanged = false;
    std::optional<QString> status;
    DesktopAppMode mode = DesktopAppMode::screensaver;
    bool operator==(const KeyEffect&) const = default;
};

char* toString(const KeyEffect& effect) {
    return QTest::toString(QStringLiteral("fields %1, painting %2, status %3, mode %4")
                               .arg(effect.fields.join(u','), effect.paintingChanged ? u"changed"_qs : u"kept"_qs,
                                    effect.status.value_or(u"-"_qs), enumQName(effect.mode)));
}

// The secondary process's controller and view, run in this process and connected over loopback to the lifecycle's
// real coordinator in place of a velanto child (a sleeper stands in for the process itself).
struct InProcessSecondary {
    std::unique_ptr<SecondaryScreensaverController> controller;
    std::unique_ptr<SecondaryScreensaverApp> view;

    explicit InProcessSecondary(Lifecycle& app) {
        app.controller->coordinator().processStarter = [this](const QString&, const QStringList& arguments,
                                                              const QProcessEnvironment& environment, QObject* parent) {
            const auto config = SecondaryLaunchConfig::tryParseArgs(
                arguments, environment.value(QString::fromLatin1(SecondaryLaunchConfig::tokenVariable)));
            if (config) {
                controller = std::make_unique<SecondaryScreensaverController>(*config, [] {});
                view = std::make_unique<SecondaryScreensaverApp>(controller.get());
                controller->connect();
            }
            auto* process = new QProcess(parent);
            process->start(QStringLiteral("sleep"), {QStringLiteral("30")});
            return process;
        };
    }
    QString painting() const { return controller && controller->artwork() ? controller->artwork()->id : QString(); }
};

KeyEffect effectSince(const Lifecycle& app, const FrameSettings& before, const QString& paintingBefore) {
    KeyEffect effect;
    const Json a = before.toJson();
    const Json b = app.screensaver.settings().toJson();
    for (auto it = b.begin(); it != b.end(); ++it) {
        if (!a.contains(it.key()) || a.at(it.key()) != it.value()) {
            effect.fields.append(QString::fromStdString(it.key()));
        }
    }
    effect.paintingChanged = app.screensaver.currentArtwork().id != paintingBefore;
    effect.status = app.screensaver.transientStatus();
    // Hiding and favourites name the painting they acted on, which differs between two shuffles.
    for (const Artwork& artwork : builtInCatalogue()) {
        if (artwork.id == paintingBefore && effect.status) {
            effect.status->replace(artwork.title, QStringLiteral("<painting>"));
        }
    }
    effect.mode = app.controller->mode();
    return effect;
}

} // namespace

void TestLifecycleController::keysOfTheShowActAlikeOnEveryMonitor_data() {
    QTest::addColumn<int>("key");
    for (const PresentationKey& entry : presentationKeys()) {
        if (!entry.onSecondaryMonitors) {
            continue;
        }
        QTest::newRow(qPrintable(QKeySequence(entry.key).toString() + u' ' + enumQName(entry.action))) << entry.key;
    }
    QTest::newRow("a key outside the table") << int(Qt::Key_X);
}

// One table gives every key of the show its meaning: pressed on the main screen, or on a secondary monitor whose
// view sends it over loopback to the main process, it changes the same things with the same status line.
void TestLifecycleController::keysOfTheShowActAlikeOnEveryMonitor() {
    QFETCH(int, key);
    // Both monitors show the same painting, so that a key about "this painting" means the same one on either.
    const FrameSettings settings =
        FrameSettings::defaults().copyWith({.localeCode = QStringLiteral("en"),
                                            .monitorMode = MonitorSelectionMode::allMonitors,
                                            .dualMonitorPairing = DualMonitorPairingMode::sameArtwork});
    const QList<DisplayInfo> monitors{display(QStringLiteral("1"), 0, 1920, 1080, true),
                                      display(QStringLiteral("2"), 1, 1920, 1080, false)};

    // The main monitor: the program's screen on the real controllers.
    Lifecycle primary(settings);
    primary.displays->monitors = monitors;
    primary.initialize(DesktopAppMode::screensaver);
    QWidget root;
    root.resize(800, 450);
    AppLocalizations::provide(&root, std::make_shared<AppLocalizationsEn>());
    ScreensaverScreen screen(primary.screensaver, *primary.controller, true, &root);
    screen.resize(root.size());
    FrameSettings before = primary.screensaver.settings();
    QString painting = primary.screensaver.currentArtwork().id;
    QTest::keyClick(&screen, Qt::Key(key));
    QTest::qWait(50); // a dismissal finishes on the event loop
    const KeyEffect onMain = effectSince(primary, before, painting);

    // A secondary monitor: the secondary process's controller and view, connected to the real coordinator.
    Lifecycle second(settings);
    second.displays->monitors = monitors;
    InProcessSecondary remote(second);
    second.initialize(DesktopAppMode::screensaver);
    QTRY_VERIFY(remote.controller && remote.controller->artwork());
    before = second.screensaver.settings();
    painting = second.screensaver.currentArtwork().id;
    QTest::keyClick(remote.view.get(), Qt::Key(key));
    QTRY_COMPARE(effectSince(second, before, painting), onMain);
}

// "Not this one" on a secondary monitor hides the painting that monitor shows, the tray hides the one on the main
// monitor; either leaves every screen at once and stays hidden after a restart. Favourites work the same way.
void TestLifecycleController::hiddenPaintingsLeaveEveryScreenForGood() {
    Lifecycle app(FrameSettings::defaults().copyWith({.localeCode = QStringLiteral("en"),
                                                      .monitorMode = MonitorSelectionMode::allMonitors,
                                                      .orientationPreference = ArtworkOrientationPreference::all}));
    app.displays->monitors = {display(QStringLiteral("1"), 0, 1920, 1080, true),
                              display(QStringLiteral("2"), 1, 1920, 1080, false)};
    InProcessSecondary remote(app);
    app.initialize(DesktopAppMode::screensaver);
    QTRY_VERIFY(!remote.painting().isEmpty());
    const QString onSecondary = remote.painting();
    const QString onMain = app.screensaver.currentArtwork().id;
    QVERIFY(onSecondary != onMain);

    QTest::keyClick(remote.view.get(), Qt::Key_L);
    QTRY_VERIFY(app.screensaver.isFavourite(onSecondary));
    QTest::keyClick(remote.view.get(), Qt::Key_H);
    QTRY_COMPARE(app.screensaver.hiddenArtworks().size(), 1);
    QCOMPARE(app.screensaver.hiddenArtworks().first().id, onSecondary);
    QVERIFY(!app.screensaver.isFavourite(onSecondary)); // a hidden painting is nobody's favourite
    QCOMPARE(app.screensaver.currentArtwork().id, onMain);
    QTRY_VERIFY(!remote.painting().isEmpty() && remote.painting() != onSecondary);

    // The tray acts on the painting of the main monitor, and its tick follows it.
    app.tray->actions.onToggleFavourite();
    QVERIFY(app.screensaver.isFavourite(onMain));
    QCOMPARE(app.tray->favourite, std::optional<bool>(true));
    app.tray->actions.onHidePainting();
    QVERIFY(app.screensaver.currentArtwork().id != onMain);
    QCOMPARE(app.tray->favourite, std::optional<bool>(false));
    QCOMPARE(app.screensaver.transientStatus().value_or(QString()).contains(u"will not be shown again"), true);
    const QStringList hidden{onSecondary, onMain};
    for (int step = 0; step < 12; ++step) {
        app.screensaver.nextArtwork();
        QVERIFY(!hidden.contains(app.screensaver.currentArtwork().id));
        QTRY_VERIFY(!remote.painting().isEmpty() && !hidden.contains(remote.painting()));
    }

    // A restart reads them from their own file.
    ScreensaverController restarted(app.repository);
    restarted.initialize();
    QCOMPARE(restarted.hiddenArtworks().size(), 2);
    for (const Artwork& artwork : restarted.playableArtworks()) {
        QVERIFY(!hidden.contains(artwork.id));
    }
    QCOMPARE(restarted.playableArtworks().size(), builtInCatalogue().size() - 2);
    restarted.dispose();
}

// The tray's "About This Painting…" opens the preview with the card; only https pages reach the browser.
void TestLifecycleController::aboutFromTheTrayAndTheMuseumPage() {
    Lifecycle app;
    app.initialize(DesktopAppMode::hiddenInTray);
    app.tray->actions.onAboutPainting();
    QCOMPARE(app.controller->mode(), DesktopAppMode::preview);
    QVERIFY(app.controller->hasPendingAboutRequest());
    QWidget root;
    AppLocalizations::provide(&root, std::make_shared<AppLocalizationsEn>());
    ScreensaverScreen screen(app.screensaver, *app.controller, true, &root);
    QVERIFY(screen.isAboutOpen());
    QVERIFY(!app.controller->hasPendingAboutRequest());
    QVERIFY(settle(app.controller->hideToTray()));
    QVERIFY(!screen.isAboutOpen() || !app.controller->hasPendingAboutRequest());

    const QUrl page(QStringLiteral("https://www.metmuseum.org/art/collection/search/436102"));
    app.controller->openMuseumPage(QUrl(QStringLiteral("http://www.metmuseum.org/x")));
    app.controller->openMuseumPage(QUrl(QStringLiteral("file:///etc/passwd")));
    app.controller->openMuseumPage(page);
    QCOMPARE(app.opened, QList<QUrl>{page});
}

void TestLifecycleController::dismissal_data() {
    QTest::addColumn<DesktopAppMode>("mode");
    QTest::addColumn<bool>("lockSetting");
    QTest::addColumn<bool>("forceLock");
    QTest::addColumn<bool>("triggerLock");
    QTest::addColumn<int>("locks");

    QTest::newRow("plain") << DesktopAppMode::screensaver << false << false << true << 0;
    QTest::newRow("lock setting") << DesktopAppMode::screensaver << true << false << true << 1;
    QTest::newRow("--lock-on-exit") << DesktopAppMode::screensaver << false << true << true << 1;
    QTest::newRow("lock not wanted by caller") << DesktopAppMode::screensaver << true << true << false << 0;
    QTest::newRow("outside the show") << DesktopAppMode::preview << true << true << true << 0;
}

void TestLifecycleController::dismissal() {
    QFETCH(DesktopAppMode, mode);
    QFETCH(bool, lockSetting);
    QFETCH(bool, forceLock);
    QFETCH(bool, triggerLock);
    QFETCH(int, locks);

    DesktopLifecycleController::Options options;
    options.forceLockOnExit = forceLock;
    Lifecycle app(FrameSettings::defaults().copyWith({.lockOnExit = lockSetting, .localeCode = QStringLiteral("en")}),
                  options);
    app.initialize(mode);
    app.now = app.start.addSecs(500);
    QVERIFY(settle(app.controller->dismissScreensaver(triggerLock)));

    QCOMPARE(app.platform->lockRequests, locks);
    QCOMPARE(app.controller->mode(), mode == DesktopAppMode::screensaver ? DesktopAppMode::hiddenInTray : mode);
    if (mode == DesktopAppMode::screensaver) {
        // The window hides before the session locks, and the countdown restarts at the dismissal.
        const qsizetype hidden = app.log->indexOf(QStringLiteral("window.hide"));
        QVERIFY(hidden >= 0);
        QVERIFY(locks == 0 || app.log->indexOf(QStringLiteral("platform.lockScreen")) > hidden);
        app.platform->idle = 3600s;
        app.pollAt(678s);
        QCOMPARE(app.controller->mode(), DesktopAppMode::hiddenInTray);
        app.pollAt(680s);
        QCOMPARE(app.controller->mode(), DesktopAppMode::screensaver);
    }
    QCOMPARE(app.exits, 0);
}

void TestLifecycleController::dismissalWithoutATray_data() {
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<bool>("oneShot");
    QTest::addColumn<DesktopAppMode>("after");
    QTest::addColumn<QString>("windowCall");

    QTest::newRow("tray: back to the tray") << true << false << DesktopAppMode::hiddenInTray << "window.hide";
    QTest::newRow("no tray: the preview stays reachable")
        << false << false << DesktopAppMode::preview << "window.preview";
    QTest::newRow("no tray, one-shot: ends anyway") << false << true << DesktopAppMode::hiddenInTray << "window.hide";
}

void TestLifecycleController::dismissalWithoutATray() {
    QFETCH(bool, trayAvailable);
    QFETCH(bool, oneShot);
    QFETCH(DesktopAppMode, after);
    QFETCH(QString, windowCall);

    DesktopLifecycleController::Options options;
    options.oneShot = oneShot;
    Lifecycle app(FrameSettings::defaults().copyWith({.lockOnExit = true, .localeCode = QStringLiteral("en")}),
                  options);
    app.tray->available = trayAvailable;
    app.initialize(DesktopAppMode::screensaver);
    app.log->clear();

    QVERIFY(settle(app.controller->dismissScreensaver()));
    QCOMPARE(app.controller->mode(), after);
    // The window leaves the show before the session locks, whichever way it goes.
    QCOMPARE(app.log->value(0), windowCall);
    QCOMPARE(app.platform->lockRequests, 1);
    QCOMPARE(app.exits, oneShot ? 1 : 0);
    QCOMPARE(app.tray->last->screensaverActive, false);
}

void TestLifecycleController::idleThresholdSeamReplacesTheSetting() {
    DesktopLifecycleController::Options options;
    options.idleThreshold = 5s;
    Lifecycle app(FrameSettings::defaults().copyWith({.idleTimeoutMinutes = 3, .localeCode = QStringLiteral("en")}),
                  options);
    app.initialize(DesktopAppMode::hiddenInTray);
    app.platform->idle = 4s;
    app.pollAt(4s);
    QCOMPARE(app.controller->mode(), DesktopAppMode::hiddenInTray);
    app.platform->idle = 5s;
    app.pollAt(5s);
    QCOMPARE(app.controller->mode(), DesktopAppMode::screensaver);
}

void TestLifecycleController::oneShotQuitsAfterFirstDismissalAndQuitRunsOnce() {
    DesktopLifecycleController::Options options;
    options.oneShot = true;
    Lifecycle app(FrameSettings::defaults().copyWith({.lockOnExit = true, .localeCode = QStringLiteral("en")}),
                  options);
    app.initialize(DesktopAppMode::screensaver);
    QVERIFY(app.controller->isPollTimerActive());

    QVERIFY(settle(app.controller->dismissScreensaver()));
    QCOMPARE(app.exits, 1);
    QVERIFY(app.controller->isDisposed());
    QVERIFY(!app.controller->isPollTimerActive());
    const QStringList expected{"window.hide",    "platform.lockScreen", "tray.dispose",
                               "window.dispose", "platform.dispose",    "exit"};
    QStringList order = *app.log;
    order.removeAll(QStringLiteral("window.initialize"));
    order.removeIf([](const QString& call) { return call.startsWith(QLatin1String("window.fullscreen")); });
    QCOMPARE(order, expected);
    // The single-instance lock is free again.
    QVERIFY(SingleInstanceGuard::tryAcquire(app.dir.filePath(QStringLiteral("lock"))) != nullptr);

    // A disposed controller makes no transition, and a second quit does nothing.
    QVERIFY(settle(app.controller->quitApp()));
    QVERIFY(settle(app.controller->enterScreensaverMode()));
    QVERIFY(settle(app.controller->setPaused(true)));
    QCOMPARE(app.controller->mode(), DesktopAppMode::hiddenInTray);
    QVERIFY(!app.controller->isPaused());
    QCOMPARE(app.exits, 1);
    QCOMPARE(app.log->count(QStringLiteral("tray.dispose")), 1);
}

void TestLifecycleController::trayMenuDrivesTransitions() {
    Lifecycle app;
    app.displays->monitors = {display(QStringLiteral("1"), 0, 1920, 1080, true)};
    app.initialize(DesktopAppMode::preview);
    QVERIFY(app.log->contains(QStringLiteral("window.preview")));
    QVERIFY(!app.window->startedHidden);

    // From the preview the start item keeps the painting.
    const QString shown = app.screensaver.currentArtwork().id;
    app.tray->actions.onStartScreensaver();
    QTRY_COMPARE(app.controller->mode(), DesktopAppMode::screensaver);
    QCOMPARE(app.screensaver.currentArtwork().id, shown);

    QSignalSpy changed(app.controller.get(), &DesktopLifecycleController::changed);
    app.tray->actions.onOpenSettings();
    QTRY_COMPARE(app.controller->mode(), DesktopAppMode::preview);
    QVERIFY(app.controller->hasPendingSettingsRequest());
    QVERIFY(!changed.isEmpty());
    app.controller->consumeSettingsRequest();
    QVERIFY(!app.controller->hasPendingSettingsRequest());

    // Closing the window goes to the tray.
    app.window->onClose();
    QCOMPARE(app.controller->mode(), DesktopAppMode::hiddenInTray);
    QVERIFY(app.screensaver.isAutoCyclePaused());
    QVERIFY(!app.tray->last->screensaverActive);

    app.tray->actions.onOpenPreview();
    QTRY_COMPARE(app.controller->mode(), DesktopAppMode::preview);
    QVERIFY(!app.controller->hasPendingSettingsRequest());
    QVERIFY(!app.screensaver.isAutoCyclePaused());

    app.tray->actions.onQuit();
    QTRY_COMPARE(app.exits, 1);
}

void TestLifecycleController::trayLabelsFollowLanguageAndTimeout() {
    Lifecycle app;
    app.initialize(DesktopAppMode::hiddenInTray);
    const TrayLabels english = app.tray->last->labels;
    QCOMPARE(english.startScreensaver, QStringLiteral("Start Velanto"));
    QCOMPARE(english.settingsLabel, QStringLiteral("Settings…"));
    QCOMPARE(english.support, QStringLiteral("Support / Feedback"));
    QCOMPARE(english.tooltipActive, QStringLiteral("Velanto — Active (3 min)"));
    QCOMPARE(english.tooltipPaused, QStringLiteral("Velanto — Paused"));
    QCOMPARE(english.tooltipRunning, QStringLiteral("Velanto — Art Frame Active"));

    app.updateSettings({.idleTimeoutMinutes = 15});
    QTRY_COMPARE(app.tray->last->labels.tooltipActive, QStringLiteral("Velanto — Active (15 min)"));
    app.updateSettings({.localeCode = QStringLiteral("de")});
    QTRY_VERIFY(app.tray->last->labels.quit != english.quit);

    // A presentation change alone leaves the tray as it is.
    const int updates = app.tray->updates;
    app.updateSettings({.showMuseumPlaque = true});
    QTest::qWait(20);
    QCOMPARE(app.tray->updates, updates);
}

void TestLifecycleController::launchAtLoginFollowsSystem() {
    Lifecycle app;
    app.initialize(DesktopAppMode::hiddenInTray);
    QVERIFY(app.controller->isAutostartSupported());
    QVERIFY(!app.controller->isLaunchAtLoginEnabled());

    app.tray->actions.onToggleLaunchAtLogin();
    QTRY_VERIFY(app.controller->isLaunchAtLoginEnabled());
    QVERIFY(app.tray->last->launchAtLoginEnabled);
    const QString entry = app.dir.filePath(QStringLiteral("xdg/autostart/app.velanto.Velanto.desktop"));
    QVERIFY(QFile::exists(entry));

    // The entry removed behind the program's back: the next change reads the system again.
    QVERIFY(QFile::remove(entry));
    QVERIFY(settle(app.controller->setLaunchAtLogin(false)));
    QVERIFY(!app.controller->isLaunchAtLoginEnabled());
    QVERIFY(settle(app.controller->setLaunchAtLogin(true)));
    QVERIFY(app.controller->isLaunchAtLoginEnabled());
}

void TestLifecycleController::supportOpensMailLink() {
    DesktopLifecycleController::Options options;
    options.supportEmail = QStringLiteral("help@example.org");
    Lifecycle app(FrameSettings::defaults().copyWith({.localeCode = QStringLiteral("en")}), options);
    app.initialize(DesktopAppMode::hiddenInTray);
    app.tray->actions.onSupport();
    QTRY_COMPARE(app.opened.size(), 1);
    QCOMPARE(app.opened.first().toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:help@example.org?subject=Velanto%20Support"));

    Lifecycle defaults;
    defaults.initialize(DesktopAppMode::hiddenInTray);
    defaults.tray->actions.onSupport();
    QTRY_COMPARE(defaults.opened.size(), 1);
    QCOMPARE(defaults.opened.first().toString(QUrl::FullyEncoded),
             "mailto:" + DesktopLifecycleController::defaultSupportEmail + "?subject=Velanto%20Support");
}

void TestLifecycleController::updateBanner_data() {
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<std::optional<QString>>("dismissed");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<bool>("failed");

    const QByteArray newer = R"({"version":"9.0.0","notes":"","downloadUrl":"https://example.org/get"})";
    QTest::newRow("newer version") << newer << std::optional<QString>() << true << true << false;
    QTest::newRow("dismissed version") << newer << std::optional<QString>("9.0.0") << true << false << false;
    QTest::newRow("newer than the dismissed one") << newer << std::optional<QString>("8.0.0") << true << true << false;
    QTest::newRow("forced update")
        << QByteArray(R"({"version":"9.0.0","downloadUrl":"https://example.org/get","force_update":true})")
        << std::optional<QString>() << true << false << false;
    QTest::newRow("same version") << QByteArray(R"({"version":"1.0.0"})") << std::optional<QString>() << false << false
                                  << false;
    // No answer is not "up to date": the screens say the check failed.
    QTest::newRow("not a manifest") << QByteArray("<html>maintenance</html>") << std::optional<QString>() << false
                                    << false << true;
    QTest::newRow("version of the wrong type")
        << QByteArray(R"({"version":9})") << std::optional<QString>() << false << false << true;
}

void TestLifecycleController::updateBanner() {
    QFETCH(QByteArray, manifest);
    QFETCH(std::optional<QString>, dismissed);
    QFETCH(bool, available);
    QFETCH(bool, banner);
    QFETCH(bool, failed);

    ManifestServer server(manifest);
    auto update = updateService(server.url());
    Lifecycle app(
        FrameSettings::defaults().copyWith({.localeCode = QStringLiteral("en"), .dismissedUpdateVersion = dismissed}),
        {}, std::move(update));
    app.initialize(DesktopAppMode::preview);
    // initialize started the check without waiting for it.
    QTRY_VERIFY(app.controller->hasCheckedForUpdates());
    QVERIFY(!app.controller->isCheckingForUpdates());
    QCOMPARE(app.controller->availableUpdate().has_value(), available);
    QCOMPARE(app.controller->shouldShowUpdateBanner(), banner);
    QCOMPARE(app.controller->lastUpdateCheckFailed(), failed);

    if (banner) {
        app.controller->dismissUpdate();
        QVERIFY(!app.controller->shouldShowUpdateBanner());
        QCOMPARE(app.screensaver.settings().dismissedUpdateVersion, std::optional<QString>("9.0.0"));
        QVERIFY(settle(app.controller->openDownloadPage()));
        QCOMPARE(app.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/get"))});
    }
}

// The check's network start would hold up the window's first frame: start-up hands it over to run after that frame.
void TestLifecycleController::firstUpdateCheckWaitsForTheFirstFrame() {
    ManifestServer server(R"({"version":"9.0.0","downloadUrl":"https://example.org/get"})");
    std::vector<std::function<void()>> held;
    DesktopLifecycleController::Options options;
    options.afterFirstFrame = [&held](std::function<void()> work) { held.push_back(std::move(work)); };
    {
        Lifecycle app(FrameSettings::defaults().copyWith({.localeCode = QStringLiteral("en")}), options,
                      updateService(server.url()));
        app.initialize(DesktopAppMode::preview);
        QCOMPARE(held.size(), size_t(1));
        QVERIFY(!app.controller->isCheckingForUpdates());
        QVERIFY(!app.controller->hasCheckedForUpdates());

        held.front()();
        QTRY_VERIFY(app.controller->hasCheckedForUpdates());
        QCOMPARE(app.controller->availableUpdate().value().version, QStringLiteral("9.0.0"));
    }
    // Work still held when the controller is gone does nothing (the sanitizer build would see a stale pointer).
    held.front()();
}

void TestLifecycleController::decodedPaintingsLeaveWithTheWindow_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("emptied");

    QTest::newRow("show dismissed") << QStringLiteral("dismiss") << true;
    QTest::newRow("window closed") << QStringLiteral("close") << true;
    QTest::newRow("preview opened") << QStringLiteral("preview") << false;
}

void TestLifecycleController::decodedPaintingsLeaveWithTheWindow() {
    QFETCH(QString, route);
    QFETCH(bool, emptied);

    Lifecycle app;
    app.displays->monitors = {display(QStringLiteral("1"), 0, 1920, 1080, true)};
    app.initialize(DesktopAppMode::screensaver);

    PaintingCache& cache = PaintingCache::instance();
    const QString source = QStringLiteral(":/") + *app.screensaver.currentArtwork().assetPath;
    const FramePicture picture =
        cache.picture(source, defaultFallbackSource(), QSizeF(320, 200), 1.0, ArtworkFitMode::smartMat);
    QVERIFY(!picture.isFallback);
    cache.grain(QSizeF(320, 200), 1.0);
    QCOMPARE(cache.paintingCount(), 1);
    QCOMPARE(cache.grainCount(), 1);

    if (route == QLatin1String("dismiss")) {
        QVERIFY(settle(app.controller->dismissScreensaver(false)));
    } else if (route == QLatin1String("close")) {
        app.window->onClose();
    } else {
        app.tray->actions.onOpenPreview();
    }
    QTRY_VERIFY(app.controller->mode() != DesktopAppMode::screensaver);

    QCOMPARE(cache.paintingCount(), emptied ? 0 : 1);
    QCOMPARE(cache.grainCount(), emptied ? 0 : 1);
    cache.dropAll();
}

QTEST_MAIN(TestLifecycleController)
#include "tst_lifecycle_controller.moc"
