// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "MuseumFixtures.h"
#include "ScreenFixture.h"
#include "collections/CollectionManager.h"
#include "l10n/LocaleHelper.h"
#include "presentation/controllers/CollectionRefreshScheduler.h"
#include "presentation/screens/GalleryPanelWidgets.h"
#include "presentation/screens/GalleryWidgets.h"
#include "presentation/screens/ScreensaverScreen.h"
#include "presentation/screens/SettingsLabels.h"
#include "presentation/screens/SettingsOverlay.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QTcpServer>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace velanto;
using Outcomes = QHash<QString, SourceOutcome>;
Q_DECLARE_METATYPE(Outcomes)

namespace {

QString collectionsJson(const QTemporaryDir& dir) {
    return dir.filePath(u"config/"_qs) + QLatin1String(CollectionSettings::fileName);
}

Json readJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Json();
    }
    const QByteArray bytes = file.readAll();
    return parseJsonBounded(std::string_view(bytes.constData(), size_t(bytes.size())));
}

// A port on which nothing listens: every connection is refused.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

// The main screen over a profile whose collections come from the local museum server, wired as the entry wires
// them: the repository and the collection manager on the same folders, the controller reading both, the
// refresh scheduler on the lifecycle, the screen on the controller.
struct MuseumPanelHarness : testsupport::MuseumProfile {
    bool metered = false;
    std::unique_ptr<ArtworkRepository> repository;
    std::unique_ptr<CollectionManager> collections;
    std::unique_ptr<ScreensaverController> controller;
    FakeLifecycle lifecycle;
    std::unique_ptr<CollectionRefreshScheduler> scheduler;
    std::unique_ptr<QWidget> root;
    ScreensaverScreen* screen = nullptr;

    // `stored` is written as collections.json before the program starts; `unreachable` museums point at a
    // closed port.
    explicit MuseumPanelHarness(const std::optional<CollectionSettings>& stored = std::nullopt,
                                const QStringList& unreachable = {}, bool onboarded = true) {
        const QString config = configDir();
        QDir().mkpath(config);
        if (stored) {
            QVERIFY(stored->save(config).isEmpty());
        }
        repository = std::make_unique<ArtworkRepository>(directories());
        CollectionManager::Options options = collectionOptions();
        const quint16 closed = closedPort();
        for (const QString& museum : unreachable) {
            options.endpoints[museum] = {QUrl(u"https://127.0.0.1:%1/api"_qs.arg(closed)),
                                         QUrl(u"https://127.0.0.1:%1/img"_qs.arg(closed))};
        }
        options.meteredCheck = [this] { return testsupport::meteredAnswer(metered); };
        collections = std::make_unique<CollectionManager>(options);
        ScreensaverController::Options controllerOptions;
        controllerOptions.collections = collections.get();
        controller = std::make_unique<ScreensaverController>(*repository, controllerOptions);
        controller->initialize();
        if (onboarded) {
            controller->updateSettings(controller->settings().copyWith({.onboardingCompleted = true}));
        }
        CollectionRefreshScheduler::Options scheduling;
        scheduling.firstBatch = 1;
        scheduling.dailyBatch = 2;
        scheduler = std::make_unique<CollectionRefreshScheduler>(*collections, lifecycle, scheduling);

        root = makeRootWindow({680, 600});
        auto* layout = new QVBoxLayout(root.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new ScreensaverScreen(*controller, lifecycle, false, root.get());
        layout->addWidget(screen);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
        if (onboarded) {
            QTRY_VERIFY(screen->hasFocus());
            QTest::keyClick(root->windowHandle(), Qt::Key_S);
            QVERIFY(screen->settingsOverlay());
        }
    }
    ~MuseumPanelHarness() {
        root.reset();
        scheduler.reset();
        controller->dispose();
        controller.reset();
        collections.reset();
        repository.reset();
    }

    template <typename T = QWidget> T* find(const QString& name) {
        T* widget = screen->settingsOverlay()->findChild<T*>(name);
        if (!widget) {
            qWarning() << "no widget named" << name;
        }
        return widget;
    }
    QString status() { return find<QLabel>(u"museumStatus"_qs)->text(); }
    QString countOf(const QString& museum) { return find<QLabel>(u"museumCount-"_qs + museum)->text(); }

    void tap(QWidget* widget) {
        QVERIFY(widget);
        QVERIFY(widget->isVisible());
        if (SettingsOverlay* panel = screen->settingsOverlay(); panel && panel->isAncestorOf(widget)) {
            panel->findChild<QScrollArea*>()->ensureWidgetVisible(widget, 0, 0);
        }
        QTest::mouseClick(root->windowHandle(), Qt::LeftButton, {}, widget->mapTo(root.get(), widget->rect().center()));
    }
    bool refreshEnds() {
        return testsupport::waitUntil([this] { return !collections->isRefreshing(); }, 90000);
    }
    QStringList storedImages() { return QDir(museumsFolder()).entryList({u"*.jpg"_qs}, QDir::Files); }
};

class TestMuseumSettings : public QObject {
    Q_OBJECT

private slots:
    // Nothing is asked of any museum before the user says yes; each switch, chip and the metered switch write
    // collections.json and leave settings.json as it was; a museum turned on fetches its first paintings.
    void choicesStoreCollectionsJsonAndTurningOnFetches() {
        MuseumPanelHarness h;
        QVERIFY(h.museums.server.requests.isEmpty());
        QCOMPARE(h.status(), u"Turn on a museum to bring its paintings to the wall"_qs);
        QVERIFY(!h.find(u"museumRefreshNow"_qs)->isEnabled());
        QVERIFY(!h.find(u"museumRemoveDownloaded"_qs)->isEnabled());
        QCOMPARE(h.countOf(u"met"_qs), u"No paintings downloaded yet"_qs);
        const QString settingsJson = h.dir.filePath(u"config/settings.json"_qs);
        QFile before(settingsJson);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray settingsBytes = before.readAll();
        before.close();

        QStringList budgetLabels;
        for (GalleryChip* chip : h.find(u"museumBudgetChips"_qs)->findChildren<GalleryChip*>()) {
            budgetLabels.append(chip->text());
            if (chip->text() == u"2 GB") {
                h.tap(chip);
            }
        }
        QCOMPARE(budgetLabels, (QStringList{u"512 MB"_qs, u"1 GB"_qs, u"2 GB"_qs, u"5 GB"_qs}));
        h.tap(h.find<GallerySwitch>(AppLocalizationsEn().museumMeteredTitle()));
        QCOMPARE(readJson(collectionsJson(h.dir)).value("diskBudgetMegabytes", 0), 2048);
        QCOMPARE(readJson(collectionsJson(h.dir)).value("refreshOnMeteredConnection", false), true);
        QVERIFY(h.museums.server.requests.isEmpty());

        h.tap(h.find<GallerySwitch>(museumName(u"cma"_qs)));
        const Json stored = readJson(collectionsJson(h.dir));
        QCOMPARE(stored.at("museums").value("cma", false), true);
        QCOMPARE(stored.at("museums").value("met", true), false);
        QVERIFY(h.find<GallerySwitch>(museumName(u"cma"_qs))->isOn());
        QVERIFY(h.collections->isRefreshing());
        QVERIFY(h.find(u"museumProgress"_qs)->isVisible());
        QVERIFY(h.status().startsWith(u"Downloading paintings: 0 of 1"_qs));

        QVERIFY(h.refreshEnds());
        QCOMPARE(h.countOf(u"cma"_qs), u"1 painting downloaded"_qs);
        QVERIFY(!h.find(u"museumProgress"_qs)->isVisible());
        QVERIFY2(h.status().startsWith(u"Last refresh: "_qs) && !h.status().contains(u'·'), qPrintable(h.status()));
        QVERIFY(h.museums.server.requestsFor(u"/met-"_qs).isEmpty());
        QFile after(settingsJson);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), settingsBytes);
    }

    // SMK and Wikimedia Commons sit beside the museums, off until turned on, each saying what it brings.
    void openCollectionsInThePanel() {
        MuseumPanelHarness h;
        QStringList texts;
        for (const QLabel* label : h.screen->settingsOverlay()->findChildren<QLabel*>()) {
            texts.append(label->text());
        }
        QVERIFY2(texts.contains(AppLocalizationsEn().museumSmkDesc()), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(AppLocalizationsEn().museumCommonsDesc()), qPrintable(texts.join(u'|')));
        auto* commons = h.find<GallerySwitch>(museumName(u"commons"_qs));
        QVERIFY(!h.find<GallerySwitch>(museumName(u"smk"_qs))->isOn() && !commons->isOn());
        h.tap(commons);
        QCOMPARE(readJson(collectionsJson(h.dir)).at("museums").value("commons", false), true);
        QVERIFY(h.refreshEnds());
        QCOMPARE(h.countOf(u"commons"_qs), u"1 painting downloaded"_qs);
        QVERIFY(h.museums.server.requestsFor(u"/smk-"_qs).isEmpty());
    }

    // "Refresh now" fetches from the museums that are on; the panel follows the progress; during a show the
    // button rests.
    void refreshNowFetchesFromTheLocalMuseums() {
        MuseumPanelHarness h(CollectionSettings{}.withMuseum(u"met"_qs, true));
        QCOMPARE(h.status(), u"Not refreshed yet"_qs);
        auto* refresh = h.find<GalleryButton>(u"museumRefreshNow"_qs);
        QVERIFY(refresh->isEnabled());
        h.tap(refresh);
        QVERIFY(h.collections->isRefreshing());
        QVERIFY(!refresh->isEnabled());
        QVERIFY(h.find(u"museumProgress"_qs)->isVisible());
        QCOMPARE(h.find<BrassProgressBar>(u"museumProgress"_qs)->maximum(), 2);
        QVERIFY(h.refreshEnds());
        QVERIFY(!h.museums.server.requestsFor(u"/met-images/"_qs).isEmpty());
        QCOMPARE(h.countOf(u"met"_qs), u"2 paintings downloaded"_qs);
        QCOMPARE(h.storedImages().size(), 2);
        QVERIFY(refresh->isEnabled());

        h.lifecycle.setMode(DesktopAppMode::screensaver);
        QVERIFY(!refresh->isEnabled());
    }

    // "Remove downloaded paintings" empties the cache and the counts; the museums stay on.
    void removeEmptiesTheCache() {
        MuseumPanelHarness h(CollectionSettings{}.withMuseum(u"met"_qs, true).withMuseum(u"cma"_qs, true));
        h.tap(h.find(u"museumRefreshNow"_qs));
        QVERIFY(h.refreshEnds());
        QCOMPARE(h.storedImages().size(), 4);
        QVERIFY(!h.controller->playableArtworks().isEmpty());

        h.tap(h.find(u"museumRemoveDownloaded"_qs));
        QVERIFY(h.storedImages().isEmpty());
        QCOMPARE(h.collections->diskUsage(), 0);
        QCOMPARE(h.countOf(u"met"_qs), u"No paintings downloaded yet"_qs);
        QCOMPARE(h.countOf(u"cma"_qs), u"No paintings downloaded yet"_qs);
        QVERIFY(!h.find(u"museumRemoveDownloaded"_qs)->isEnabled());
        for (const Artwork& artwork : h.controller->playableArtworks()) {
            QVERIFY2(!museumIds().contains(artwork.id.section(u'-', 0, 0)), qPrintable(artwork.id));
        }
        QCOMPARE(h.collections->settings().enabledMuseums, (QStringList{u"met"_qs, u"cma"_qs}));
        const Json index = readJson(h.dir.filePath(u"cache/museums/index.json"_qs));
        QVERIFY(index.is_object());
        QVERIFY(!index.contains("paintings") || index.at("paintings").empty());
    }

    // What a real refresh ends with reaches the line: no connection at all, one museum out of reach, and a
    // scheduled refresh on a metered connection.
    void statusLineAfterRealRefreshes() {
        {
            MuseumPanelHarness h(CollectionSettings{}.withMuseum(u"met"_qs, true), {u"met"_qs});
            h.tap(h.find(u"museumRefreshNow"_qs));
            QVERIFY(h.refreshEnds());
            QVERIFY2(h.status().endsWith(u" · No connection to the museums; the paintings already here stay"_qs),
                     qPrintable(h.status()));
        }
        {
            MuseumPanelHarness h(CollectionSettings{}.withMuseum(u"met"_qs, true).withMuseum(u"cma"_qs, true),
                                 {u"met"_qs});
            h.tap(h.find(u"museumRefreshNow"_qs));
            QVERIFY(h.refreshEnds());
            QVERIFY2(h.status().endsWith(u" · The Metropolitan Museum of Art, New York could not be reached"_qs),
                     qPrintable(h.status()));
            QCOMPARE(h.countOf(u"cma"_qs), u"2 paintings downloaded"_qs);
        }
        {
            MuseumPanelHarness h;
            h.metered = true;
            h.tap(h.find<GallerySwitch>(museumName(u"aic"_qs)));
            QVERIFY(h.refreshEnds());
            QVERIFY2(h.status().endsWith(u" · Skipped on a metered connection"_qs), qPrintable(h.status()));
            QVERIFY(h.museums.server.requests.isEmpty());
        }
    }

    void statusLineNamesWhatWentWrong_data() {
        QTest::addColumn<Outcomes>("outcomes");
        QTest::addColumn<QString>("problem");
        using K = SourceOutcome::Kind;
        const auto o = [](K kind) { return SourceOutcome{kind, 0}; };
        const QString met = u"The Metropolitan Museum of Art, New York"_qs;
        QTest::newRow("ok") << Outcomes{{u"met"_qs, o(K::ok)}, {u"cma"_qs, o(K::ok)}} << QString();
        QTest::newRow("every museum offline") << Outcomes{{u"met"_qs, o(K::offline)}, {u"aic"_qs, o(K::offline)}}
                                              << u"No connection to the museums; the paintings already here stay"_qs;
        QTest::newRow("one museum offline")
            << Outcomes{{u"met"_qs, o(K::offline)}, {u"cma"_qs, o(K::ok)}} << met + u" could not be reached"_qs;
        QTest::newRow("two unavailable, in the settings' order")
            << Outcomes{{u"cma"_qs, o(K::unavailable)}, {u"aic"_qs, o(K::unavailable)}, {u"met"_qs, o(K::ok)}}
            << u"Art Institute of Chicago and The Cleveland Museum of Art did not answer as expected; trying again "
               "tomorrow"_qs;
        QTest::newRow("turned away")
            << Outcomes{{u"aic"_qs, o(K::rateLimited)}}
            << u"Art Institute of Chicago is not answering at the moment; trying again later"_qs;
        QTest::newRow("stalled, not paused by a show")
            << Outcomes{{u"met"_qs, o(K::timedOut)}, {u"cma"_qs, o(K::rateLimited)}}
            << met + u" stopped sending part way; trying again later"_qs;
        QTest::newRow("budget full over offline") << Outcomes{{u"met"_qs, o(K::budgetFull)}, {u"cma"_qs, o(K::offline)}}
                                                  << u"The disk space is used up: choose more or remove paintings"_qs;
        QTest::newRow("metered") << Outcomes{{u"met"_qs, o(K::metered)}} << u"Skipped on a metered connection"_qs;
        QTest::newRow("cancelled by the show") << Outcomes{{u"met"_qs, o(K::ok)}, {u"cma"_qs, o(K::cancelled)}}
                                               << u"Paused while Velanto was showing; continues in the tray"_qs;
    }

    // One line: when the last refresh ended and the one thing that went wrong that matters most.
    void statusLineNamesWhatWentWrong() {
        QFETCH(Outcomes, outcomes);
        QFETCH(QString, problem);
        RefreshStatus status;
        status.finishedAt = QDateTime(QDate(2026, 3, 14), QTime(9, 26));
        status.outcomes = outcomes;
        const QString last = u"Last refresh: 3/14/26 9:26 AM"_qs;
        QCOMPARE(refreshStatusLine(AppLocalizationsEn(), status, std::nullopt),
                 problem.isEmpty() ? last : last + u" · "_qs + problem);
    }

    // Before a refresh in this run the line tells when a museum last finished one, or that none did.
    void statusLineBeforeAnyRefresh() {
        const AppLocalizationsEn en;
        QCOMPARE(refreshStatusLine(en, {}, std::nullopt), u"Not refreshed yet"_qs);
        QCOMPARE(refreshStatusLine(en, {}, QDateTime(QDate(2026, 3, 14), QTime(21, 5))),
                 u"Last refresh: 3/14/26 9:05 PM"_qs);
        QCOMPARE(refreshStatusLine(AppLocalizationsDe(), {}, QDateTime(QDate(2026, 3, 14), QTime(21, 5))),
                 u"Letzte Aktualisierung: 14.03.26 21:05"_qs);
    }

    // The welcome card offers the museums with one switch; its "yes" turns every museum on and the first
    // paintings come at once.
    void welcomeCardOffersTheMuseums() {
        MuseumPanelHarness h(std::nullopt, {}, false);
        QVERIFY(h.screen->isWelcomeCardVisible());
        GallerySwitch* offer = h.screen->welcomeMuseumsSwitch();
        QVERIFY(offer && offer->isVisible());
        QVERIFY(!offer->isOn());
        QStringList texts;
        for (const QLabel* label : h.screen->welcomeCard()->findChildren<QLabel*>()) {
            texts.append(label->text());
        }
        QVERIFY2(texts.contains(AppLocalizationsEn().welcomeMuseumsTitle()), qPrintable(texts.join(u'|')));
        h.tap(offer);
        QCOMPARE(h.collections->settings().enabledMuseums, museumIds());
        QVERIFY(offer->isOn());
        const Json stored = readJson(collectionsJson(h.dir));
        for (const QString& museum : museumIds()) {
            QCOMPARE(stored.at("museums").value(museum.toStdString(), false), true);
        }
        QVERIFY(h.collections->isRefreshing());
        QVERIFY(h.refreshEnds());
        QCOMPARE(h.collections->paintingCount(u"met"_qs), 1);
        h.tap(offer);
        QVERIFY(h.collections->settings().enabledMuseums.isEmpty());
        QVERIFY(!offer->isOn());
    }

    // Budget labels follow the language's units.
    void budgetLabelsInTheLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("megabytes");
        QTest::addColumn<QString>("label");
        QTest::newRow("en 512") << u"en"_qs << 512 << u"512 MB"_qs;
        QTest::newRow("en 5120") << u"en"_qs << 5120 << u"5 GB"_qs;
        QTest::newRow("fr 1024") << u"fr"_qs << 1024 << u"1 Go"_qs;
    }
    void budgetLabelsInTheLanguage() {
        QFETCH(QString, lang);
        QFETCH(int, megabytes);
        QFETCH(QString, label);
        QCOMPARE(diskBudgetLabel(*lookupAppLocalizations(QLocale(lang)), megabytes), label);
    }
};

QTEST_MAIN(TestMuseumSettings)
#include "tst_museum_settings.moc"
