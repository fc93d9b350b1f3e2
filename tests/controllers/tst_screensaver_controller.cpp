// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/controllers/ScreensaverController.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace velanto;
using namespace std::chrono_literals;

namespace {

const QString museumLabel = QStringLiteral("Personal Collection");

RandomSource seeded(quint32 seed) {
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator](quint32 bound) { return generator->bounded(bound); };
}

RepositoryDirectories directoriesIn(const QTemporaryDir& dir) {
    return {dir.filePath(QStringLiteral("cache")), dir.filePath(QStringLiteral("config"))};
}

// One run of the program: its repository and controller over the stored files in `dir`.
struct Session {
    Session(const QTemporaryDir& dir, RandomSource random, std::chrono::milliseconds statusLifetime = 3s)
        : repository(directoriesIn(dir)),
          controller(repository, ScreensaverController::Options{std::move(random), statusLifetime}) {}

    // Stores the settings this run begins with, then starts the controller.
    ScreensaverController& start(const FrameSettings& settings = FrameSettings::defaults()) {
        repository.saveSettings(settings);
        controller.initialize();
        return controller;
    }

    bool addPersonal(const QTemporaryDir& dir, const QString& name, int width, int height);
    // Landscape images imported through the controller; the number it reports.
    std::optional<int> importImages(const QTemporaryDir& dir, const QStringList& names);

    ArtworkRepository repository;
    ScreensaverController controller;
};

QString writeImage(const QTemporaryDir& dir, const QString& name, int width, int height) {
    QDir().mkpath(dir.filePath(QStringLiteral("images")));
    const QString path = dir.filePath(QStringLiteral("images/") + name);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    return image.save(path, "PNG") ? path : QString();
}

bool Session::addPersonal(const QTemporaryDir& dir, const QString& name, int width, int height) {
    return repository.addCustomArtworkFile(writeImage(dir, name, width, height), museumLabel)
        .result()
        .value.has_value();
}

// Runs the event loop until the future is done (imports continue on the controller's thread).
template <typename T> T waitFor(QFuture<T> future) {
    const QDeadlineTimer deadline(10s);
    while (!future.isFinished() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (!future.isFinished() || future.isCanceled() || future.resultCount() == 0) {
        return T{};
    }
    return future.result();
}

std::optional<int> Session::importImages(const QTemporaryDir& dir, const QStringList& names) {
    QStringList paths;
    for (const QString& name : names) {
        paths.append(writeImage(dir, name, 30, 20));
    }
    return waitFor(controller.importCustomFiles(paths, museumLabel)).value;
}

FrameSettings withPreference(ArtworkOrientationPreference preference) {
    FrameSettings settings = FrameSettings::defaults();
    settings.orientationPreference = preference;
    return settings;
}

QStringList catalogueIds(std::optional<ArtworkOrientation> orientation = std::nullopt) {
    QStringList ids;
    for (const Artwork& artwork : builtInCatalogue()) {
        if (!orientation || artwork.orientation == *orientation) {
            ids.append(artwork.id);
        }
    }
    return ids;
}

QStringList idsOf(const QList<Artwork>& artworks) {
    QStringList ids;
    for (const Artwork& artwork : artworks) {
        ids.append(artwork.id);
    }
    return ids;
}

QSet<QString> setOf(const QStringList& ids) {
    return QSet<QString>(ids.cbegin(), ids.cend());
}

} // namespace

class TestScreensaverController : public QObject {
    Q_OBJECT

private slots:
    void startUpPicksAndRecordsTheFirstPainting() {
        QTemporaryDir dir;
        {
            // Ids of paintings that no longer exist are dropped from the stored history at start-up.
            ArtworkRepository seed(directoriesIn(dir));
            seed.saveShownHistory({QStringLiteral("removed-painting"), catalogueIds().at(2)}).waitForFinished();
        }
        Session session(dir, seeded(1));
        ScreensaverController& c = session.controller;
        QVERIFY(c.isLoading());
        QSignalSpy changed(&c, &ScreensaverController::changed);

        c.initialize();

        QCOMPARE(changed.count(), 2);
        QVERIFY(!c.isLoading());
        const QStringList landscape = catalogueIds(ArtworkOrientation::landscape);
        QVERIFY(landscape.contains(c.currentArtwork().id));
        QCOMPARE(c.queue().cycleHistory(), QStringList{c.currentArtwork().id});
        const QStringList expected = catalogueIds().at(2) == c.currentArtwork().id
                                         ? QStringList{c.currentArtwork().id}
                                         : QStringList{catalogueIds().at(2), c.currentArtwork().id};
        QCOMPARE(c.queue().shownIds(), expected);
        QCOMPARE(session.repository.loadShownHistory(), expected);
        QCOMPARE(c.autoCycleInterval(), std::optional<std::chrono::milliseconds>(300s));
    }

    // Every candidate is shown once per cycle; the painting just shown never opens the next cycle.
    void cyclesShowEveryCandidateOnce_data() {
        QTest::addColumn<int>("preference");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("personal");
        QTest::addColumn<quint32>("seed");

        QTest::newRow("two landscape candidates")
            << int(ArtworkOrientationPreference::autoMatchScreen) << int(ScreenOrientation::landscape) << false << 3u;
        QTest::newRow("whole catalogue") << int(ArtworkOrientationPreference::all) << int(ScreenOrientation::landscape)
                                         << false << 5u;
        QTest::newRow("portrait screen with personal artworks")
            << int(ArtworkOrientationPreference::autoMatchScreen) << int(ScreenOrientation::portrait) << true << 8u;
    }

    void cyclesShowEveryCandidateOnce() {
        QFETCH(int, preference);
        QFETCH(int, screen);
        QFETCH(bool, personal);
        QFETCH(quint32, seed);

        QTemporaryDir dir;
        Session session(dir, seeded(seed));
        ScreensaverController& c = session.controller;
        if (personal) {
            QVERIFY(session.addPersonal(dir, "wide.png", 60, 10));
            QVERIFY(session.addPersonal(dir, "flat.png", 30, 20));
        }
        c.updateScreenOrientation(ScreenOrientation(screen));
        session.start(withPreference(ArtworkOrientationPreference(preference)));

        const QSet<QString> candidates = setOf(idsOf(c.filterArtworksForOrientation(ScreenOrientation(screen))));
        const qsizetype n = candidates.size();
        QCOMPARE(n, personal ? 4 : (preference == int(ArtworkOrientationPreference::all) ? 6 : 2));

        QStringList shown{c.currentArtwork().id};
        const qsizetype total = n + 3 * (n - 1);
        int foretold = 0;
        while (shown.size() < total) {
            // What the show preloads must be what comes next.
            const std::optional<Artwork> upcoming = c.upcomingArtwork();
            c.nextArtwork();
            QVERIFY2(shown.last() != c.currentArtwork().id, "the painting just shown came straight back");
            if (upcoming) {
                QCOMPARE(upcoming->id, c.currentArtwork().id);
                ++foretold;
            }
            shown.append(c.currentArtwork().id);
        }
        QVERIFY(foretold > 0);
        // The first cycle shows all n; each later one the n - 1 others of the painting that closed the last.
        QCOMPARE(setOf(shown.mid(0, n)), candidates);
        for (qsizetype start = n; start < total; start += n - 1) {
            const QStringList cycle = shown.mid(start, n - 1);
            QCOMPARE(cycle.size(), n - 1);
            QCOMPARE(setOf(cycle + QStringList{shown.at(start - 1)}), candidates);
        }
    }

    // A second run on the same files goes on with the paintings not shown yet.
    void historyCarriesAcrossRestarts_data() {
        QTest::addColumn<int>("stepsBeforeRestart");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("after a complete cycle, seed 11") << 5 << 11u;
        QTest::newRow("after a complete cycle, seed 12") << 5 << 12u;
        QTest::newRow("after a complete cycle, seed 13") << 5 << 13u;
        QTest::newRow("halfway through the cycle, seed 14") << 2 << 14u;
        QTest::newRow("halfway through the cycle, seed 15") << 2 << 15u;
    }

    void historyCarriesAcrossRestarts() {
        QFETCH(int, stepsBeforeRestart);
        QFETCH(quint32, seed);

        QTemporaryDir dir;
        QStringList firstRun;
        {
            Session session(dir, seeded(seed));
            session.start(withPreference(ArtworkOrientationPreference::all));
            firstRun.append(session.controller.currentArtwork().id);
            for (int step = 0; step < stepsBeforeRestart; ++step) {
                session.controller.nextArtwork();
                firstRun.append(session.controller.currentArtwork().id);
            }
        }
        Session session(dir, seeded(seed + 100));
        ScreensaverController& c = session.controller;
        c.initialize();
        QStringList secondRun{c.currentArtwork().id};
        // The rest of the interrupted cycle, or a whole new one after the painting shown last.
        const qsizetype expectedShows = firstRun.size() == 6 ? 5 : 6 - firstRun.size();
        while (secondRun.size() < expectedShows) {
            c.nextArtwork();
            secondRun.append(c.currentArtwork().id);
        }
        if (firstRun.size() == 6) {
            // A new cycle: the five others, never opening with the painting shown last before the restart.
            QVERIFY(secondRun.first() != firstRun.last());
            QCOMPARE(setOf(secondRun + QStringList{firstRun.last()}), setOf(catalogueIds()));
        } else {
            QCOMPARE(setOf(secondRun + firstRun), setOf(catalogueIds()));
            QCOMPARE(secondRun.size() + firstRun.size(), 6);
        }
    }

    // With identity shuffles the new cycle repeats the last one, so the controller must shuffle five more times.
    void newCycleIsComparedWithThePreviousOne() {
        QTemporaryDir dir;
        auto draws = std::make_shared<int>(0);
        Session session(dir, [draws](quint32 bound) {
            ++*draws;
            return bound - 1;
        });
        ScreensaverController& c = session.controller;
        session.start(withPreference(ArtworkOrientationPreference::all));
        for (int step = 0; step < 5; ++step) {
            c.nextArtwork();
        }
        QCOMPARE(c.queue().cycleHistory(), catalogueIds());
        *draws = 0;
        c.nextArtwork();
        QCOMPARE(c.queue().previousCycleOrder(), catalogueIds());
        QCOMPARE(*draws, 6 * 4); // six shuffles of the five others
        QCOMPARE(c.currentArtwork().id, catalogueIds().first());
    }

    void stepsInListOrderWithoutRandom() {
        QTemporaryDir dir;
        Session session(dir, seeded(4));
        ScreensaverController& c = session.controller;
        session.start(withPreference(ArtworkOrientationPreference::all));
        const QStringList all = catalogueIds();
        QStringList unseen = all;
        unseen.removeOne(c.currentArtwork().id);
        c.nextArtwork(false);
        QCOMPARE(c.currentArtwork().id, unseen.first());
        QVERIFY(!c.queue().queuedIds().contains(unseen.first()));
        QVERIFY(c.queue().shownIds().contains(unseen.first()));
    }

    void goesBackThroughFiftyThenByPosition() {
        QTemporaryDir dir;
        Session session(dir, seeded(21));
        ScreensaverController& c = session.controller;
        session.start(withPreference(ArtworkOrientationPreference::all));

        const auto indexOf = [&] { return int(catalogueIds().indexOf(c.currentArtwork().id)); };
        QList<int> before;
        for (int step = 0; step < 60; ++step) {
            before.append(indexOf());
            c.nextArtwork();
        }
        QCOMPARE(c.queue().backStack(), before.mid(10));
        const QStringList shown = c.queue().shownIds();
        const QStringList queue = c.queue().queuedIds();
        const QStringList cycle = c.queue().cycleHistory();

        QSignalSpy changed(&c, &ScreensaverController::changed);
        for (int step = 0; step < 60; ++step) {
            const int from = indexOf();
            c.previousArtwork();
            const int expected = step < 50 ? before.at(59 - step) : (from + 5) % 6;
            QCOMPARE(indexOf(), expected);
        }
        QCOMPARE(changed.count(), 60);
        QCOMPARE(c.queue().shownIds(), shown);
        QCOMPARE(c.queue().queuedIds(), queue);
        QCOMPARE(c.queue().cycleHistory(), cycle);
    }

    // An entry left from a longer list is dropped; the next valid one, or a step by position, is used instead.
    void staleBackStackEntriesAreSkipped_data() {
        QTest::addColumn<bool>("validEntryBelow");
        QTest::newRow("stale entry alone") << false;
        QTest::newRow("stale entry over a valid one") << true;
    }

    void staleBackStackEntriesAreSkipped() {
        QFETCH(bool, validEntryBelow);
        QTemporaryDir dir;
        Session session(dir, seeded(31));
        ScreensaverController& c = session.start();
        if (validEntryBelow) {
            c.nextArtwork();
        }
        const QList<int> validEntries = c.queue().backStack();
        QCOMPARE(session.importImages(dir, {"one.png", "two.png"}), std::optional(2));
        QCOMPARE(c.currentArtwork().title, QStringLiteral("one"));
        c.nextArtwork(); // pushes the personal artwork's index, 6
        QCOMPARE(c.queue().backStack().last(), 6);
        QVERIFY(c.clearCustomArtworks().ok());
        QCOMPARE(c.playableArtworks().size(), 6);

        const int from = int(catalogueIds().indexOf(c.currentArtwork().id));
        c.previousArtwork();
        const int now = int(catalogueIds().indexOf(c.currentArtwork().id));
        QCOMPARE(now, validEntryBelow ? validEntries.last() : (from + 5) % 6);
        QCOMPARE(c.queue().backStack(), QList<int>());
    }

    void candidatesFollowThePreference_data() {
        QTest::addColumn<int>("preference");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("expected");

        const QStringList portrait = catalogueIds(ArtworkOrientation::portrait);
        const QStringList landscape = catalogueIds(ArtworkOrientation::landscape);
        const QStringList ultrawide = catalogueIds(ArtworkOrientation::ultrawide);
        // Personal artworks in list order ("wide" before "tall"): among the matches when their shape fits, after
        // them otherwise.
        const QStringList personal{"wide", "tall"};
        using P = ArtworkOrientationPreference;
        using S = ScreenOrientation;
        QTest::newRow("landscape only leaves out ultrawide")
            << int(P::landscapeOnly) << int(S::ultrawide) << landscape + personal;
        QTest::newRow("portrait only") << int(P::portraitOnly) << int(S::landscape)
                                       << portrait + QStringList{"tall", "wide"};
        QTest::newRow("all") << int(P::all) << int(S::portrait) << catalogueIds() + personal;
        QTest::newRow("matching an ultrawide screen")
            << int(P::autoMatchScreen) << int(S::ultrawide) << ultrawide + QStringList{"wide"} + QStringList{"tall"};
        QTest::newRow("matching a portrait screen")
            << int(P::autoMatchScreen) << int(S::portrait) << portrait + QStringList{"tall"} + QStringList{"wide"};
    }

    void candidatesFollowThePreference() {
        QFETCH(int, preference);
        QFETCH(int, screen);
        QFETCH(QStringList, expected);

        QTemporaryDir dir;
        Session session(dir, seeded(2));
        QVERIFY(session.addPersonal(dir, "wide.png", 60, 10));
        QVERIFY(session.addPersonal(dir, "tall.png", 10, 30));
        session.start(withPreference(ArtworkOrientationPreference(preference)));

        QStringList got;
        for (const Artwork& artwork : session.controller.filterArtworksForOrientation(ScreenOrientation(screen))) {
            got.append(artwork.isUserCustom ? artwork.title : artwork.id);
        }
        QCOMPARE(got, expected);
    }

    void picksForSecondaryDisplays_data() {
        QTest::addColumn<int>("pairing");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("everyShape"); // orientation preference "all"
        QTest::newRow("same artwork") << int(DualMonitorPairingMode::sameArtwork) << 1080.0 << 1920.0 << false;
        QTest::newRow("independent, portrait monitor")
            << int(DualMonitorPairingMode::independentByOrientation) << 1080.0 << 1920.0 << false;
        QTest::newRow("independent, landscape monitor like the main one")
            << int(DualMonitorPairingMode::independentByOrientation) << 1920.0 << 1080.0 << false;
        QTest::newRow("independent, ultrawide monitor")
            << int(DualMonitorPairingMode::independentByOrientation) << 5120.0 << 1440.0 << false;
        // A pick of another shape than the monitor's once changed at every notification.
        QTest::newRow("independent, every shape allowed")
            << int(DualMonitorPairingMode::independentByOrientation) << 1920.0 << 1080.0 << true;
    }

    void picksForSecondaryDisplays() {
        QFETCH(int, pairing);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, everyShape);

        QTemporaryDir dir;
        Session session(dir, seeded(41));
        ScreensaverController& c = session.controller;
        FrameSettings settings = FrameSettings::defaults();
        settings.dualMonitorPairing = DualMonitorPairingMode(pairing);
        if (everyShape) {
            settings.orientationPreference = ArtworkOrientationPreference::all;
        }
        session.start(settings);

        DisplayInfo display;
        display.id = QStringLiteral("42");
        display.index = 1;
        display.width = width;
        display.height = height;
        const ScreenOrientation shape = display.orientation();
        QSignalSpy changed(&c, &ScreensaverController::changed);

        for (int round = 0; round < 8; ++round) {
            const Artwork pick = c.artworkForDisplay(display);
            if (pairing == int(DualMonitorPairingMode::sameArtwork)) {
                QCOMPARE(pick, c.currentArtwork());
            } else {
                QVERIFY(pick.id != c.currentArtwork().id);
                if (!everyShape) {
                    QCOMPARE(enumName(pick.orientation), enumName(shape));
                }
                // Asked again before the main painting changes: the same painting.
                for (int again = 0; again < 6; ++again) {
                    QCOMPARE(c.artworkForDisplay(display), pick);
                }
            }
            c.nextArtwork();
        }
        QCOMPARE(changed.count(), 8); // only the rotations notify
    }

    void switchesPaintingWhenTheScreenTurns() {
        QTemporaryDir dir;
        Session session(dir, seeded(51));
        ScreensaverController& c = session.start();
        c.nextArtwork();
        const QStringList shown = c.queue().shownIds();
        const QList<int> backStack = c.queue().backStack();
        QSignalSpy changed(&c, &ScreensaverController::changed);

        c.updateScreenOrientation(ScreenOrientation::landscape);
        QCOMPARE(changed.count(), 0);

        c.updateScreenOrientation(ScreenOrientation::portrait);
        QCOMPARE(changed.count(), 1);
        // The turned screen's painting comes off the portrait queue and is recorded as shown.
        const QString turned = c.currentArtwork().id;
        QVERIFY(catalogueIds(ArtworkOrientation::portrait).contains(turned));
        QCOMPARE(c.queue().shownIds(), shown + QStringList{turned});
        QCOMPARE(c.queue().backStack(), backStack);

        // The next rotation shows the other portrait painting before any repeat.
        c.nextArtwork();
        QCOMPARE(c.currentArtwork().orientation, ArtworkOrientation::portrait);
        QVERIFY(c.currentArtwork().id != turned);

        // Under a fixed preference the painting stays; only the queue is dropped.
        c.updateSettings(withPreference(ArtworkOrientationPreference::all));
        const Artwork kept = c.currentArtwork();
        changed.clear();
        c.updateScreenOrientation(ScreenOrientation::ultrawide);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(c.currentArtwork(), kept);
        QVERIFY(c.queue().queuedIds().isEmpty());
    }

    // Starts on a portrait screen, as the program makes them: the first pick is made before the screen's shape is
    // known, and withdrawn when the show learns it. Across restarts every portrait painting comes before any repeat,
    // and the history holds only what was shown.
    void startsOnAPortraitScreenShowAndRecordOnlyPortraits() {
        QTemporaryDir dir;
        const QStringList portrait = catalogueIds(ArtworkOrientation::portrait);
        QStringList firstShown;
        for (quint32 run = 0; run < 3; ++run) {
            Session session(dir, seeded(70 + run));
            ScreensaverController& c = session.start();
            c.updateScreenOrientation(ScreenOrientation::portrait, ScreensaverController::CurrentPainting::notYetShown);
            const QString id = c.currentArtwork().id;
            QVERIFY(portrait.contains(id));
            firstShown.append(id);
            QCOMPARE(c.queue().cycleHistory(), QStringList{id});
            QVERIFY(!c.queue().shownIds().isEmpty() && c.queue().shownIds().last() == id);
            for (const QString& recorded : session.repository.loadShownHistory()) {
                QVERIFY2(portrait.contains(recorded),
                         qPrintable(recorded + QStringLiteral(" was recorded but never shown")));
            }
        }
        // Two portrait paintings: both, then a new cycle that does not open with the one shown last.
        QCOMPARE(setOf(firstShown.mid(0, 2)), setOf(portrait));
        QCOMPARE(firstShown.at(2), firstShown.at(0));

        // A painting that was on screen stays recorded when the screen turns.
        Session session(dir, seeded(80));
        ScreensaverController& c = session.start();
        const QString shownFirst = c.currentArtwork().id;
        c.updateScreenOrientation(ScreenOrientation::portrait);
        QVERIFY(c.queue().shownIds().contains(shownFirst));
    }

    void historyKeepsTheLatestThousand() {
        QTemporaryDir dir;
        const QString image = writeImage(dir, "shared.png", 30, 20);
        QStringList stored = catalogueIds();
        {
            ArtworkRepository seed(directoriesIn(dir));
            QList<Artwork> personal;
            for (int i = 0; i < 1000; ++i) {
                Artwork artwork;
                artwork.id = QStringLiteral("custom-%1").arg(i, 4, 10, QLatin1Char('0'));
                artwork.title = artwork.id;
                artwork.localFilePath = image;
                artwork.isUserCustom = true;
                personal.append(artwork);
                if (stored.size() < 1000) {
                    stored.append(artwork.id);
                }
            }
            QVERIFY(seed._saveCustomArtworksList(personal).ok());
            seed.saveShownHistory(stored).waitForFinished();
        }
        Session session(dir, seeded(61));
        ScreensaverController& c = session.start(withPreference(ArtworkOrientationPreference::all));
        const QString first = c.currentArtwork().id;
        QVERIFY(!stored.contains(first));
        QCOMPARE(session.repository.loadShownHistory(), stored.mid(1) + QStringList{first});

        c.nextArtwork();
        const QString second = c.currentArtwork().id;
        QVERIFY(!stored.contains(second));
        QCOMPARE(session.repository.loadShownHistory(), stored.mid(2) + QStringList({first, second}));
    }

    void presentationStepsCycleThroughTheirValues() {
        QTemporaryDir dir;
        Session session(dir, seeded(71));
        ScreensaverController& c = session.start();
        QSignalSpy changed(&c, &ScreensaverController::changed);

        QList<FrameBezelStyle> bezels;
        for (int i = 0; i < 6; ++i) {
            c.cycleFrameStyle();
            bezels.append(c.settings().bezelStyle);
        }
        using B = FrameBezelStyle;
        QCOMPARE(bezels, (QList<B>{B::monitorBezel, B::walnut, B::oak, B::matteWhite, B::obsidianBlack, B::none}));
        QList<PassepartoutStyle> mats;
        for (int i = 0; i < 4; ++i) {
            c.cycleMatStyle();
            mats.append(c.settings().matStyle);
        }
        using M = PassepartoutStyle;
        QCOMPARE(mats, (QList<M>{M::modernWhite, M::antiqueGray, M::none, M::warmCream}));
        c.togglePlaque();
        c.toggleCanvasTexture();
        QCOMPARE(c.settings().showMuseumPlaque, true);
        QCOMPARE(c.settings().enableCanvasTexture, false);
        c.toggleFitMode(QStringLiteral("Smart Mat"));
        QCOMPARE(c.settings().fitMode, ArtworkFitMode::smartMat);
        QCOMPARE(c.transientStatus(), std::optional<QString>(QStringLiteral("Smart Mat")));
        c.toggleFitMode();
        QCOMPARE(c.settings().fitMode, ArtworkFitMode::edgeToEdge);
        QCOMPARE(c.transientStatus(), std::nullopt);

        QCOMPARE(changed.count(), 6 + 4 + 2 + 2 * 2);
        QCOMPARE(session.repository.loadSettings(), c.settings());
        QVERIFY(c.autoCycleInterval()); // presentation changes leave rotation running
    }

    void backlightLevels_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<bool>("dimming");
        QTest::addColumn<bool>("withTexts");
        QTest::addColumn<QString>("status");

        const QString full = ScreensaverController::builtInFullLightText();
        const QString gallery = ScreensaverController::builtInGalleryLightText();
        const QString night = ScreensaverController::builtInNightLightText();
        QTest::newRow("default to night") << 0.85 << 0.72 << true << false << night;
        QTest::newRow("night to full") << 0.72 << 1.0 << false << false << full;
        QTest::newRow("full to gallery") << 1.0 << 0.85 << true << false << gallery;
        QTest::newRow("0.95 is not above 0.95") << 0.95 << 0.72 << true << false << night;
        QTest::newRow("0.9") << 0.9 << 0.72 << true << false << night;
        QTest::newRow("0.78 is not above 0.78") << 0.78 << 1.0 << false << false << full;
        QTest::newRow("0.5") << 0.5 << 1.0 << false << false << full;
        QTest::newRow("localised night") << 0.85 << 0.72 << true << true
                                         << QStringLiteral("Dim Gallery Night Light (72%)");
        QTest::newRow("localised full") << 0.5 << 1.0 << false << true
                                        << QStringLiteral("Full Digital Monitor Brightness (100%)");
        QTest::newRow("localised gallery")
            << 0.99 << 0.85 << true << true << QStringLiteral("Gallery Matte Canvas Light (85% - Natural Gallery)");
    }

    void backlightLevels() {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(bool, dimming);
        QFETCH(bool, withTexts);
        QFETCH(QString, status);

        QTemporaryDir dir;
        Session session(dir, seeded(81));
        ScreensaverController& c = session.controller;
        FrameSettings settings = FrameSettings::defaults();
        settings.matteDimmingFactor = from;
        settings.enableAmbientDimming = !dimming;
        session.start(settings);
        QSignalSpy changed(&c, &ScreensaverController::changed);

        if (withTexts) {
            c.cycleBacklightBrightness(QStringLiteral("Full Digital Monitor Brightness (100%)"),
                                       QStringLiteral("Gallery Matte Canvas Light (85% - Natural Gallery)"),
                                       QStringLiteral("Dim Gallery Night Light (72%)"));
        } else {
            c.cycleBacklightBrightness();
        }
        QCOMPARE(c.settings().matteDimmingFactor, to);
        QCOMPARE(c.settings().enableAmbientDimming, dimming);
        QCOMPARE(c.transientStatus(), std::optional(status));
        QCOMPARE(changed.count(), 2);
    }

    void builtInLightTextsStartWithTheirEmoji() {
        const auto codePoints = [](const QString& text) { return text.toUcs4().first(3); };
        QCOMPARE(codePoints(ScreensaverController::builtInGalleryLightText()), (QList<uint>{0x1F5BC, 0xFE0F, ' '}));
        QCOMPARE(codePoints(ScreensaverController::builtInNightLightText()), (QList<uint>{0x1F319, ' ', 'D'}));
        QCOMPARE(codePoints(ScreensaverController::builtInFullLightText()), (QList<uint>{0x2600, 0xFE0F, ' '}));
        QCOMPARE(ScreensaverController::builtInNightLightText().mid(3),
                 QStringLiteral("Dim Gallery Night Light (72%)"));
    }

    void settingsChangesKeepQueueAndTimerConsistent() {
        QTemporaryDir dir;
        Session session(dir, seeded(91));
        ScreensaverController& c = session.controller;
        session.start(withPreference(ArtworkOrientationPreference::all));
        QVERIFY(!c.queue().queuedIds().isEmpty());
        QSignalSpy changed(&c, &ScreensaverController::changed);

        FrameSettings settings = c.settings();
        settings.autoCycleSeconds = 60;
        c.updateSettings(settings);
        QCOMPARE(c.autoCycleInterval(), std::optional<std::chrono::milliseconds>(60s));
        QCOMPARE(changed.count(), 1);

        // While paused a new period waits for the resume.
        c.setAutoCyclePaused(true);
        settings.autoCycleSeconds = 600;
        c.updateSettings(settings);
        QCOMPARE(c.autoCycleInterval(), std::nullopt);
        c.setAutoCyclePaused(false);
        QCOMPARE(c.autoCycleInterval(), std::optional<std::chrono::milliseconds>(600s));
        QCOMPARE(changed.count(), 2); // pausing and resuming never notify

        const Artwork current = c.currentArtwork();
        settings.orientationPreference = ArtworkOrientationPreference::portraitOnly;
        c.updateSettings(settings);
        QVERIFY(c.queue().queuedIds().isEmpty());
        QCOMPARE(c.currentArtwork(), current); // until the next rotation
        c.nextArtwork();
        QCOMPARE(c.currentArtwork().orientation, ArtworkOrientation::portrait);
        QCOMPARE(session.repository.loadSettings(), settings);
    }

    // A stored period of 0 or less rotates at the default pace; an enormous one stays within QTimer's range.
    void rotationPeriodFromStoredSeconds_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<qint64>("milliseconds");
        QTest::newRow("one minute") << 60 << qint64(60000);
        QTest::newRow("zero") << 0 << qint64(300000);
        QTest::newRow("negative") << -5 << qint64(300000);
        QTest::newRow("beyond the timer's range")
            << std::numeric_limits<int>::max() << qint64(std::numeric_limits<int>::max());
    }

    void rotationPeriodFromStoredSeconds() {
        QFETCH(int, seconds);
        QFETCH(qint64, milliseconds);

        QTemporaryDir dir;
        Session session(dir, seeded(101));
        FrameSettings settings = FrameSettings::defaults();
        settings.autoCycleSeconds = seconds;
        session.start(settings);
        QCOMPARE(session.controller.autoCycleInterval(),
                 std::optional<std::chrono::milliseconds>(std::chrono::milliseconds(milliseconds)));
    }

    void rotationTimerAdvancesUnlessPaused() {
        QTemporaryDir dir;
        Session session(dir, seeded(111));
        ScreensaverController& c = session.controller;
        FrameSettings settings = FrameSettings::defaults();
        settings.autoCycleSeconds = 1;
        c.setAutoCyclePaused(true);
        session.start(settings);
        QCOMPARE(c.autoCycleInterval(), std::nullopt);

        QSignalSpy changed(&c, &ScreensaverController::changed);
        c.setAutoCyclePaused(false);
        QCOMPARE(changed.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(c.queue().cycleHistory().size(), 2, 30000);
        QVERIFY(c.queue().cycleHistory().at(0) != c.queue().cycleHistory().at(1));

        c.setAutoCyclePaused(true);
        QCOMPARE(c.autoCycleInterval(), std::nullopt);
    }

    void resetKeepsLanguageAndPersonalArtworks() {
        QTemporaryDir dir;
        Session session(dir, seeded(121));
        ScreensaverController& c = session.controller;
        QVERIFY(session.addPersonal(dir, "mine.png", 30, 20));
        FrameSettings settings = FrameSettings::defaults();
        settings.localeCode = QStringLiteral("de");
        settings.bezelStyle = FrameBezelStyle::oak;
        settings.autoCycleSeconds = 60;
        settings.onboardingCompleted = true;
        settings.matteDimmingFactor = 0.72;
        session.start(settings);
        c.nextArtwork();
        const QStringList shown = c.queue().shownIds();
        QSignalSpy changed(&c, &ScreensaverController::changed);

        c.resetSettings();

        FrameSettings expected = FrameSettings::defaults();
        expected.localeCode = QStringLiteral("de");
        QCOMPARE(c.settings(), expected);
        QVERIFY(!c.settings().onboardingCompleted);
        QCOMPARE(c.autoCycleInterval(), std::optional<std::chrono::milliseconds>(300s));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(c.customArtworkCount(), 1);
        QCOMPARE(c.queue().shownIds(), shown);
        QCOMPARE(session.repository.loadSettings(), expected);
    }

    void importsFilesSkippingRejectedOnes() {
        QTemporaryDir dir;
        Session session(dir, seeded(131));
        ScreensaverController& c = session.start();
        const QStringList shown = c.queue().shownIds();
        const QList<int> backStack = c.queue().backStack();
        QFile notes(dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not an image");
        notes.close();
        QSignalSpy changed(&c, &ScreensaverController::changed);

        const StorageResult<int> result = waitFor(c.importCustomFiles(
            {writeImage(dir, "first_light.png", 10, 30), notes.fileName(), writeImage(dir, "third.png", 60, 10)},
            museumLabel));

        QVERIFY(result.ok());
        QCOMPARE(result.value, std::optional(2));
        QCOMPARE(c.currentArtwork().title, QStringLiteral("first light"));
        QCOMPARE(c.currentArtwork().museum, museumLabel);
        QCOMPARE(c.customArtworkCount(), 2);
        QStringList titles;
        for (const Artwork& artwork : c.customArtworks()) {
            titles.append(artwork.title);
        }
        QCOMPARE(titles, (QStringList{"first light", "third"}));
        QCOMPARE(changed.count(), 2); // the reload, then the jump
        QCOMPARE(c.queue().shownIds(), shown);
        QCOMPARE(c.queue().backStack(), backStack);

        QCOMPARE(waitFor(c.importCustomFiles({}, museumLabel)).value, std::optional(0));
        QCOMPARE(waitFor(c.importCustomFiles({notes.fileName()}, museumLabel)).value, std::optional(0));
        QCOMPARE(changed.count(), 2);
    }

    void importsFolderAndShowsTheFirstPersonalArtwork() {
        QTemporaryDir dir;
        Session session(dir, seeded(141));
        ScreensaverController& c = session.start();
        QCOMPARE(session.importImages(dir, {"earlier.png"}), std::optional(1));
        c.nextArtwork();
        QTemporaryDir folder;
        QVERIFY(!writeImage(folder, "b.png", 20, 10).isEmpty());
        QVERIFY(!writeImage(folder, "a.png", 20, 10).isEmpty());
        QSignalSpy changed(&c, &ScreensaverController::changed);

        const StorageResult<int> result = waitFor(c.importCustomFolder(folder.filePath("images"), museumLabel));

        QCOMPARE(result.value, std::optional(2));
        QCOMPARE(c.currentArtwork().title, QStringLiteral("earlier"));
        QCOMPARE(c.customArtworkCount(), 3);
        QCOMPARE(changed.count(), 2);

        QCOMPARE(waitFor(c.importCustomFolder(QStringLiteral("  \t"), museumLabel)).value, std::optional(0));
        QCOMPARE(waitFor(c.importCustomFolder(dir.filePath(QStringLiteral("missing")), museumLabel)).value,
                 std::optional(0));
        QCOMPARE(changed.count(), 2);
    }

    void clearingWhileAPersonalArtworkIsShown() {
        QTemporaryDir dir;
        Session session(dir, seeded(151));
        ScreensaverController& c = session.start();
        QCOMPARE(session.importImages(dir, {"mine.png"}), std::optional(1));
        QVERIFY(c.currentArtwork().isUserCustom);
        QSignalSpy changed(&c, &ScreensaverController::changed);

        QVERIFY(c.clearCustomArtworks().ok());

        QCOMPARE(c.currentArtwork(), builtInCatalogue().first());
        QCOMPARE(c.customArtworkCount(), 0);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!QFile::exists(session.repository.customArtworksFilePath()));
    }

    // The personal list's path is taken by a directory, so writing and deleting it both fail.
    void storageFailuresReachTheCaller() {
        QTemporaryDir dir;
        Session session(dir, seeded(161));
        ScreensaverController& c = session.start();
        QVERIFY(QDir().mkpath(session.repository.customArtworksFilePath()));
        QFile blocker(session.repository.customArtworksFilePath() + QStringLiteral("/keep"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Artwork current = c.currentArtwork();
        QSignalSpy changed(&c, &ScreensaverController::changed);

        const StorageResult<int> files = waitFor(c.importCustomFiles({writeImage(dir, "x.png", 30, 20)}, museumLabel));
        QVERIFY(!files.ok());
        QCOMPARE(files.value, std::nullopt);
        QVERIFY(!c.clearCustomArtworks().ok());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(c.currentArtwork(), current);
        QCOMPARE(c.customArtworkCount(), 0);
    }

    void statusLineLivesForItsOwnLifetime_data() {
        QTest::addColumn<QString>("second");
        QTest::newRow("a newer text keeps its full time") << QStringLiteral("second");
        QTest::newRow("the same text clears with the first timer") << QStringLiteral("first");
    }

    // Real timers with a short lifetime; the checks rely on the order in which expired timers fire, never on how
    // late they fire.
    void statusLineLivesForItsOwnLifetime() {
        QFETCH(QString, second);
        constexpr auto lifetime = 200ms;
        QTemporaryDir dir;
        Session session(dir, seeded(171), lifetime);
        ScreensaverController& c = session.start();
        QSignalSpy changed(&c, &ScreensaverController::changed);

        QElapsedTimer sinceSecond;
        bool probed = false;
        std::optional<QString> seenBetween;
        c.showTransientStatus(QStringLiteral("first"));
        QTimer::singleShot(lifetime / 2, Qt::PreciseTimer, &c, [&] {
            c.showTransientStatus(second);
            sinceSecond.start();
        });
        // Due after the first line's time and before the second line's.
        QTimer::singleShot(lifetime * 5 / 4, Qt::PreciseTimer, &c, [&] {
            probed = true;
            seenBetween = c.transientStatus();
        });
        QTRY_VERIFY(sinceSecond.isValid() && probed && !c.transientStatus());

        if (second == u"first") {
            QCOMPARE(seenBetween, std::nullopt);
            QCOMPARE(changed.count(), 3);
        } else {
            QCOMPARE(seenBetween, std::optional(second));
            QVERIFY(sinceSecond.elapsed() >= lifetime.count() - 2);
            QCOMPARE(changed.count(), 3);
        }
        // The later timer finds nothing to clear and stays silent.
        QTest::qWait(int(lifetime.count()) * 2);
        QCOMPARE(changed.count(), 3);
    }

    void disposedControllerIgnoresEverything() {
        QTemporaryDir dir;
        Session session(dir, seeded(181));
        ScreensaverController& c = session.start();
        const Artwork current = c.currentArtwork();
        QSignalSpy changed(&c, &ScreensaverController::changed);

        c.dispose();
        c.nextArtwork();
        c.previousArtwork();
        c.cycleFrameStyle();
        c.showTransientStatus(QStringLiteral("late"));
        c.setAutoCyclePaused(false);

        QCOMPARE(changed.count(), 0);
        QCOMPARE(c.currentArtwork(), current);
        QCOMPARE(c.autoCycleInterval(), std::nullopt);
        QCOMPARE(c.settings(), FrameSettings::defaults());
    }
};

QTEST_GUILESS_MAIN(TestScreensaverController)
#include "tst_screensaver_controller.moc"
