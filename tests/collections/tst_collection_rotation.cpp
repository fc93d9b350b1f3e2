// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "MuseumFixtures.h"
#include "collections/CollectionManager.h"
#include "data/ArtworkRepository.h"
#include "presentation/controllers/CollectionRefreshScheduler.h"
#include "presentation/controllers/ScreenLifecycle.h"
#include "presentation/controllers/ScreensaverController.h"

#include <QElapsedTimer>
#include <QPromise>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace velanto;
using namespace std::chrono_literals;

namespace {

RefreshRequest testRequest(int perMuseum) {
    RefreshRequest request;
    request.newPerMuseum = perMuseum;
    request.targetLongSide = 1280;
    request.minLongSide = 1600;
    return request;
}

bool finish(QFuture<void> future) {
    return testsupport::waitUntil([&] { return future.isFinished(); }, 90000);
}

QStringList museumIdsIn(const QList<Artwork>& artworks) {
    QStringList ids;
    for (const Artwork& a : artworks) {
        if (museumIds().contains(a.id.section(u'-', 0, 0))) {
            ids.append(a.id);
        }
    }
    ids.sort();
    return ids;
}

// Only what the scheduler reads of the lifecycle: the mode and its change signal.
class ModeOnlyLifecycle : public QObject, public ScreenLifecycle {
    Q_OBJECT
public:
    explicit ModeOnlyLifecycle(DesktopAppMode mode) : _mode(mode) {}
    void setMode(DesktopAppMode mode) {
        _mode = mode;
        emit changed();
    }
    QObject* notifier() override { return this; }
    DesktopAppMode mode() const override { return _mode; }
    bool hasPendingSettingsRequest() const override { return false; }
    void consumeSettingsRequest() override {}
    QFuture<void> enterScreensaverMode() override { return {}; }
    QFuture<void> dismissScreensaver(bool) override { return {}; }
    QList<DisplayInfo> displays() const override { return {}; }
    bool isIdleDetectionUnsupported() const override { return false; }
    bool isPaused() const override { return false; }
    QFuture<void> setPaused(bool) override { return {}; }
    bool isLaunchAtLoginEnabled() const override { return false; }
    bool isAutostartSupported() const override { return false; }
    QFuture<void> setLaunchAtLogin(bool) override { return {}; }
    std::optional<UpdateInfo> availableUpdate() const override { return std::nullopt; }
    bool shouldShowUpdateBanner() const override { return false; }
    bool isCheckingForUpdates() const override { return false; }
    bool hasCheckedForUpdates() const override { return false; }
    QFuture<std::optional<UpdateInfo>> checkForUpdates() override { return {}; }
    void dismissUpdate() override {}
    QFuture<void> openDownloadPage() override { return {}; }

signals:
    void changed();

private:
    DesktopAppMode _mode;
};

} // namespace

// The collections wired into the rotation as the program does it: one repository and one collection manager over
// the same profile, the controller reading both.
class TestCollectionRotation : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::MuseumProfile> _profile;

    CollectionManager::Options options(int pauseMs = 0) const { return _profile->collectionOptions(pauseMs); }
    RepositoryDirectories directories() const { return _profile->directories(); }
    static RandomSource seeded() {
        auto generator = std::make_shared<QRandomGenerator>(7);
        return [generator](quint32 bound) { return generator->bounded(bound); };
    }
    static void turnOn(CollectionManager& manager, const QStringList& museums) {
        testsupport::turnOnMuseums(manager, museums);
    }

private slots:
    void init() {
        _profile = std::make_unique<testsupport::MuseumProfile>();
        QVERIFY(_profile->isReady());
    }
    void cleanup() { _profile.reset(); }

    void downloadedPaintingsJoinTheShuffledQueue() {
        ArtworkRepository repository(directories());
        FrameSettings settings = FrameSettings::defaults();
        settings.orientationPreference = ArtworkOrientationPreference::all;
        repository.saveSettings(settings).waitForFinished();
        CollectionManager collections(options());
        ScreensaverController controller(repository, ScreensaverController::Options{seeded(), 3s, &collections});
        controller.initialize();
        QCOMPARE(controller.playableArtworks().size(), builtInCatalogue().size());

        // A refresh while the controller runs: the new paintings arrive without a restart.
        turnOn(collections, {QStringLiteral("met"), QStringLiteral("cma")});
        QVERIFY(finish(collections.refresh(testRequest(2))));
        const QStringList museum{"cma-129541", "cma-135382", "met-436105", "met-436535"};
        QCOMPARE(museumIdsIn(controller.playableArtworks()), museum);

        // One whole cycle from here shows every painting once, the museums' among the built-ins.
        const qsizetype total = controller.playableArtworks().size();
        QStringList shown{controller.currentArtwork().id};
        while (shown.size() < total) {
            controller.nextArtwork();
            QVERIFY2(!shown.contains(controller.currentArtwork().id), qPrintable(controller.currentArtwork().id));
            shown.append(controller.currentArtwork().id);
            const Artwork current = controller.currentArtwork();
            if (current.id.startsWith(QLatin1String("met-"))) {
                QCOMPARE(current.museum, QStringLiteral("The Metropolitan Museum of Art, New York"));
            }
        }
        QCOMPARE(museumIdsIn(controller.playableArtworks()), museum);

        // When each was shown is kept for the budget, on disk once the show is over.
        collections.saveShownTimes();
        CollectionIndex onDisk(_profile->dir.filePath(QStringLiteral("cache/museums")));
        QVERIFY(onDisk.load());
        for (const CollectedPainting& p : onDisk.paintings()) {
            QVERIFY2(p.lastShownAt.has_value(), qPrintable(p.artworkId()));
        }
    }

    void orientationRulesApplyToMuseumPaintings_data() {
        QTest::addColumn<ArtworkOrientationPreference>("preference");
        QTest::addColumn<QStringList>("offered");
        // met-436535 is a landscape, met-436105 a portrait.
        QTest::newRow("match a landscape screen")
            << ArtworkOrientationPreference::autoMatchScreen << QStringList{"met-436535"};
        QTest::newRow("portrait only") << ArtworkOrientationPreference::portraitOnly << QStringList{"met-436105"};
        QTest::newRow("all") << ArtworkOrientationPreference::all << QStringList{"met-436105", "met-436535"};
    }
    void orientationRulesApplyToMuseumPaintings() {
        QFETCH(ArtworkOrientationPreference, preference);
        QFETCH(QStringList, offered);
        {
            CollectionManager collections(options());
            turnOn(collections, {QStringLiteral("met")});
            QVERIFY(finish(collections.refresh(testRequest(2))));
        }
        ArtworkRepository repository(directories());
        FrameSettings settings = FrameSettings::defaults();
        settings.orientationPreference = preference;
        repository.saveSettings(settings).waitForFinished();
        CollectionManager collections(options());
        ScreensaverController controller(repository, ScreensaverController::Options{seeded(), 3s, &collections});
        controller.initialize();
        QCOMPARE(museumIdsIn(controller.filterArtworksForOrientation(ScreenOrientation::landscape)), offered);
    }

    void vanishedPaintingIsNeverShown() {
        ArtworkRepository repository(directories());
        FrameSettings settings = FrameSettings::defaults();
        settings.orientationPreference = ArtworkOrientationPreference::all;
        repository.saveSettings(settings).waitForFinished();
        CollectionManager collections(options());
        turnOn(collections, {QStringLiteral("met")});
        QVERIFY(finish(collections.refresh(testRequest(2))));
        ScreensaverController controller(repository, ScreensaverController::Options{seeded(), 3s, &collections});
        controller.initialize();

        // Gone behind the program's back while it was in the list.
        const QString gone = controller.currentArtwork().id == QLatin1String("met-436535")
                                 ? QStringLiteral("met-436105")
                                 : QStringLiteral("met-436535");
        QVERIFY(QFile::remove(_profile->dir.filePath(QStringLiteral("cache/museums/%1.jpg").arg(gone))));
        QVERIFY(museumIdsIn(controller.playableArtworks()).contains(gone));
        for (int i = 0; i < 3 * builtInCatalogue().size(); ++i) {
            controller.nextArtwork();
            QVERIFY(controller.currentArtwork().id != gone);
            QVERIFY(controller.currentArtwork().localFilePath.has_value() ==
                    !controller.currentArtwork().assetPath.has_value());
        }
        QVERIFY(!museumIdsIn(controller.playableArtworks()).contains(gone));
        controller.previousArtwork();
        QVERIFY(controller.currentArtwork().id != gone);
        CollectionIndex onDisk(_profile->dir.filePath(QStringLiteral("cache/museums")));
        QVERIFY(onDisk.load());
        QCOMPARE(onDisk.paintings().size(), 1);
    }

    // A hidden museum painting leaves the cache at once and no later refresh fetches it again, also after a
    // restart; a favourite one outlasts any disk budget.
    void hiddenMuseumPaintingsGoForGoodAndFavouritesStay() {
        const QString hidden = QStringLiteral("met-436535");
        const QString favourite = QStringLiteral("cma-129541");
        const QString museumsFolder = _profile->museumsFolder();
        {
            ArtworkRepository repository(directories());
            FrameSettings settings = FrameSettings::defaults();
            settings.orientationPreference = ArtworkOrientationPreference::all;
            repository.saveSettings(settings).waitForFinished();
            CollectionManager collections(options());
            turnOn(collections, {QStringLiteral("met"), QStringLiteral("cma")});
            QVERIFY(finish(collections.refresh(testRequest(2))));
            ScreensaverController controller(repository, ScreensaverController::Options{seeded(), 3s, &collections});
            controller.initialize();
            QVERIFY(QFile::exists(museumsFolder + u'/' + hidden + QStringLiteral(".jpg")));

            QVERIFY(controller.hideArtwork(hidden));
            QVERIFY(!QFile::exists(museumsFolder + u'/' + hidden + QStringLiteral(".jpg")));
            QVERIFY(!museumIdsIn(controller.playableArtworks()).contains(hidden));
            QVERIFY(controller.setFavourite(favourite, true));

            // Not even a refresh from scratch brings it back.
            collections.removeDownloaded();
            QVERIFY(finish(collections.refresh(testRequest(2))));
            QVERIFY(collections.paintingCount(QStringLiteral("met")) > 0);
            QVERIFY(!museumIdsIn(controller.playableArtworks()).contains(hidden));
            QVERIFY(museumIdsIn(controller.playableArtworks()).contains(favourite));
        }

        // After a restart: the lists come from their files.
        ArtworkRepository repository(directories());
        CollectionManager collections(options());
        ScreensaverController controller(repository, ScreensaverController::Options{seeded(), 3s, &collections});
        controller.initialize();
        QCOMPARE(controller.hiddenArtworks().size(), 1);
        QCOMPARE(controller.hiddenArtworks().first().id, hidden);
        QVERIFY(controller.isFavourite(favourite));
        collections.removeDownloaded();
        QVERIFY(finish(collections.refresh(testRequest(2))));
        QVERIFY(!museumIdsIn(controller.playableArtworks()).contains(hidden));

        // A budget of nothing keeps only the favourite (and the painting last on the wall).
        CollectionSettings tiny = collections.settings();
        tiny.diskBudgetMegabytes = 0;
        collections.setSettings(tiny);
        QVERIFY(QFile::exists(museumsFolder + u'/' + favourite + QStringLiteral(".jpg")));
        QVERIFY(museumIdsIn(controller.playableArtworks()).contains(favourite));
        QVERIFY(museumIdsIn(controller.playableArtworks()).size() <= 2);

        // Shown again: a refresh may fetch it once more.
        controller.unhideArtwork(hidden);
        QVERIFY(controller.hiddenArtworks().isEmpty());
        tiny.diskBudgetMegabytes = 1024;
        collections.setSettings(tiny);
        collections.removeDownloaded();
        QVERIFY(finish(collections.refresh(testRequest(2))));
        QVERIFY(museumIdsIn(controller.playableArtworks()).contains(hidden));
    }

    void museumTurnedOffLeavesTheRotationAtOnce() {
        ArtworkRepository repository(directories());
        FrameSettings settings = FrameSettings::defaults();
        settings.orientationPreference = ArtworkOrientationPreference::all;
        repository.saveSettings(settings).waitForFinished();
        CollectionManager collections(options());
        turnOn(collections, {QStringLiteral("met"), QStringLiteral("cma")});
        QVERIFY(finish(collections.refresh(testRequest(2))));
        ScreensaverController controller(repository, ScreensaverController::Options{seeded(), 3s, &collections});
        controller.initialize();
        while (!controller.currentArtwork().id.startsWith(QLatin1String("cma-"))) {
            controller.nextArtwork();
        }
        const QString onTheWall = controller.currentArtwork().id;
        collections.setSettings(collections.settings().withMuseum(QStringLiteral("met"), false));
        QCOMPARE(museumIdsIn(controller.playableArtworks()), (QStringList{"cma-129541", "cma-135382"}));
        // The painting on the wall stays, wherever it now sits in the list.
        QCOMPARE(controller.currentArtwork().id, onTheWall);
    }

    // A museum whose refresh ended with nothing usable (it turned the requests away) waits a day like the others
    // instead of being asked again at every hourly check.
    void museumThatAnsweredErrorsWaitsADay() {
        CollectionManager collections(options());
        ModeOnlyLifecycle lifecycle(DesktopAppMode::preview);
        QDateTime now = QDateTime::currentDateTimeUtc();
        CollectionRefreshScheduler::Options o;
        o.clock = [&now] { return now; };
        o.requestFor = [](int perMuseum) { return testRequest(perMuseum); };
        o.firstBatch = 1;
        CollectionRefreshScheduler scheduler(collections, lifecycle, o);
        _profile->museums.overrides.insert(QStringLiteral("/cma-api/"), {testsupport::HttpReply{500, {}, "down"}});
        turnOn(collections, {QStringLiteral("cma")});
        QVERIFY(testsupport::waitUntil([&] { return !collections.isRefreshing(); }));
        QCOMPARE(collections.lastStatus().outcomes.value(QStringLiteral("cma")).kind, SourceOutcome::Kind::rateLimited);
        QCOMPARE(collections.paintingCount(QStringLiteral("cma")), 0);
        QVERIFY(!scheduler.isRefreshDue());
        now = now.addDays(1).addSecs(60);
        QVERIFY(scheduler.isRefreshDue());
    }

    void refreshWaitsForTheTrayAndYieldsToTheShow() {
        CollectionManager collections(options(150));
        ModeOnlyLifecycle lifecycle(DesktopAppMode::preview);
        QDateTime now = QDateTime::currentDateTimeUtc();
        CollectionRefreshScheduler::Options o;
        o.settleDelay = 50ms;
        o.firstSettleDelay = 50ms;
        o.checkInterval = 1h;
        o.clock = [&now] { return now; };
        o.requestFor = [](int perMuseum) { return testRequest(perMuseum); };
        o.firstBatch = 2;
        o.dailyBatch = 1;
        o.dailySpread = 1000ms;
        qint64 spreadAsked = 0;
        o.random = [&spreadAsked](qint64 bound) {
            spreadAsked = bound;
            return qint64(400);
        };
        CollectionRefreshScheduler scheduler(collections, lifecycle, o);

        // Turning a museum on outside a show fetches its first paintings at once.
        turnOn(collections, {QStringLiteral("met")});
        QVERIFY(collections.isRefreshing());
        QVERIFY(testsupport::waitUntil([&] { return !collections.isRefreshing(); }, 90000));
        QCOMPARE(collections.paintingCount(QStringLiteral("met")), 2);
        QVERIFY(!scheduler.isRefreshDue());

        // A show that starts ends a running refresh at once; nothing more is asked while it runs.
        turnOn(collections, {QStringLiteral("cma")});
        QVERIFY(testsupport::waitUntil(
            [&] { return !_profile->museums.server.requestsFor(QStringLiteral("/cma-")).isEmpty(); }));
        lifecycle.setMode(DesktopAppMode::screensaver);
        QVERIFY(testsupport::waitUntil([&] { return !collections.isRefreshing(); }));
        QCOMPARE(collections.lastStatus().outcomes.value(QStringLiteral("cma")).kind, SourceOutcome::Kind::cancelled);
        const qsizetype asked = _profile->museums.server.requests.size();
        QTest::qWait(400);
        QCOMPARE(_profile->museums.server.requests.size(), asked);

        // Back in the tray, the cut-short museum is due again and fetched after the tray settles.
        QVERIFY(scheduler.isRefreshDue());
        lifecycle.setMode(DesktopAppMode::hiddenInTray);
        QVERIFY(testsupport::waitUntil([&] { return collections.paintingCount(QStringLiteral("cma")) == 2; }, 90000));
        QVERIFY(testsupport::waitUntil([&] { return !collections.isRefreshing(); }, 90000));

        // Nothing more until a day has passed; then a smaller daily batch, after a random wait (the first
        // paintings above came without one) so that installations do not all ask at the same minute.
        QVERIFY(!scheduler.isRefreshDue());
        QCOMPARE(spreadAsked, qint64(0));
        now = now.addDays(1).addSecs(60);
        QVERIFY(scheduler.isRefreshDue());
        lifecycle.setMode(DesktopAppMode::preview);
        QElapsedTimer sinceTray;
        sinceTray.start();
        lifecycle.setMode(DesktopAppMode::hiddenInTray);
        QVERIFY(testsupport::waitUntil([&] { return collections.isRefreshing(); }, 5000));
        QCOMPARE(spreadAsked, qint64(1000));
        // The 50 ms the tray settles and the 400 ms drawn; timers may fire a little early, never this much.
        QVERIFY2(sinceTray.elapsed() >= 400, qPrintable(QString::number(sinceTray.elapsed())));
        QCOMPARE(collections.progressMaximum(), 2);
    }
};

QTEST_MAIN(TestCollectionRotation)
#include "tst_collection_rotation.moc"
