// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ScreenFixture.h"
#include "presentation/screens/AboutCard.h"
#include "presentation/screens/GalleryWidgets.h"
#include "presentation/screens/ScreensaverScreen.h"
#include "presentation/screens/SettingsOverlay.h"
#include "presentation/views/CrossFadeFrameView.h"
#include "presentation/views/FrameCanvas.h"
#include "presentation/views/PaintingCache.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace velanto;

namespace {

// The screen inside a root window that gives it texts, on a real controller and a stand-in lifecycle.
struct Harness {
    ControllerFixture data;
    FakeLifecycle lifecycle;
    std::unique_ptr<QWidget> root;
    ScreensaverScreen* screen = nullptr;

    explicit Harness(DesktopAppMode mode = DesktopAppMode::preview, bool onboardingDone = true,
                     bool suppressOnboarding = false, bool withTexts = true, bool initialize = true,
                     QSize size = {640, 400})
        : data(initialize) {
        if (initialize) {
            data.setSettings({.onboardingCompleted = onboardingDone});
        }
        lifecycle.currentMode = mode;
        root = makeRootWindow(size, withTexts);
        auto* layout = new QVBoxLayout(root.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new ScreensaverScreen(*data.controller, lifecycle, suppressOnboarding, root.get());
        layout->addWidget(screen);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
        QTRY_VERIFY(screen->hasFocus());
    }

    ScreensaverController& controller() { return *data.controller; }
    QWindow* window() { return root->windowHandle(); }
    FrameSettings settings() { return controller().settings(); }

    // A real key press and release through the window, delivered to whatever holds the focus.
    void key(Qt::Key key) { QTest::keyClick(window(), key); }
    void clickAt(Qt::MouseButton button, QPoint at) { QTest::mouseClick(window(), button, {}, at); }
    void moveTo(QPoint at) { QTest::mouseMove(window(), at); }

    void startShow() {
        lifecycle.setMode(DesktopAppMode::screensaver);
        QTRY_VERIFY(screen->hasFocus());
    }
};

QAbstractButton* button(QWidget* in, const char* name) {
    return in->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// A left click on a widget, through the window like a real one.
void clickWidget(QWidget* widget) {
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(widget->window(), widget->rect().center()));
}

} // namespace

class TestScreensaverScreen : public QObject {
    Q_OBJECT

private slots:
    void previewButtonsFavouriteAndHideThePainting();
    void aboutThisPaintingInThePreviewAndTheShow();
    void keyTable_data();
    void keyTable();
    void keysActOnceAndIgnoreRepeatsAndReleases();
    void keysFollowTheLayoutMeaning();
    void escapeClosesThePanelBeforeEndingTheShow();
    void exitIsRequestedOncePerShow();
    void pointerMovementThreshold_data();
    void pointerMovementThreshold();
    void pointerButtons_data();
    void pointerButtons();
    void rightClickInTheShowOpensPanelAndScrimClosesIt();
    void welcomeCard_data();
    void welcomeCard();
    void welcomeCardComesBackAfterReset();
    void suppressedOnboardingIsNeverCompleted();
    void updateBannerAndForcedUpdate();
    void withoutTextsOnlyThePaintingAndKeysRemain();
    void inputWhileLoading_data();
    void inputWhileLoading();
    void settingsRequestsFromTheLifecycle();
    void cursorIsHiddenOnlyInTheShowWithThePanelClosed();
    void paintingChangesCrossFadeAndStyleChangesDoNot();
    void nextFrameIsComposedAheadOfTheAutomaticChange();
    void orientationFollowsTheScreenShape();
};

// Each row: a key in a mode (panel open or not); what it does to the settings, the painting, the panel and
// the show. The onboarding card is completed, so only the table's own rules act.
// Beside the arrows: the heart marks the painting a favourite (and fills), the struck eye hides it for good.
void TestScreensaverScreen::previewButtonsFavouriteAndHideThePainting() {
    Harness h;
    const QString first = h.controller().currentArtwork().id;
    QCOMPARE(h.screen->favouriteButton()->glyph(), Glyph::heart);
    clickWidget(h.screen->favouriteButton());
    QVERIFY(h.controller().isFavourite(first));
    QCOMPARE(h.screen->favouriteButton()->glyph(), Glyph::heartFilled);
    QVERIFY(h.screen->statusLine()->isVisible());
    QVERIFY(h.screen->statusLine()->text().contains(h.controller().currentArtwork().title));

    clickWidget(h.screen->hideButton());
    QVERIFY(h.controller().currentArtwork().id != first);
    QCOMPARE(h.controller().hiddenArtworks().size(), 1);
    QCOMPARE(h.controller().hiddenArtworks().first().id, first);
    QCOMPARE(h.screen->favouriteButton()->glyph(), Glyph::heart);
    QCOMPARE(h.screen->hideButton()->toolTip(), u"Hide this painting for good (H)"_qs);
}

// "About this painting": the preview's button or A in the show opens the card over the painting; while it is open
// the pointer does not end the show, Escape closes it first, and the museum's page ends the show so the browser can
// be seen.
void TestScreensaverScreen::aboutThisPaintingInThePreviewAndTheShow() {
    Harness h;
    const Artwork painting = h.controller().currentArtwork();
    const ArtworkDetails details = *builtInDetails(painting.id);
    clickWidget(h.screen->aboutButton());
    QVERIFY(h.screen->isAboutOpen());
    AboutCard* card = h.screen->aboutCard();
    QVERIFY(card->isVisible());
    QVERIFY(!h.screen->navigationArrows()->isVisible());
    QCOMPARE(card->titleLabel()->text(), painting.title);
    QCOMPARE(card->artistLabel()->text(), painting.artist + u" ("_qs + details.artistLife + u')');
    for (const QString& fact : {painting.year, painting.medium, painting.museum}) {
        QVERIFY2(card->factsLabel()->text().contains(fact.toHtmlEscaped()), qPrintable(fact));
    }
    QVERIFY(card->pageButton()->isVisible());
    clickWidget(card->pageButton());
    QCOMPARE(h.lifecycle.openedPages, QList<QUrl>{details.pageUrl});
    QVERIFY(!h.screen->isAboutOpen());
    QCOMPARE(h.lifecycle.dismissCalls, 0);

    h.startShow();
    h.key(Qt::Key_A);
    QVERIFY(h.screen->isAboutOpen());
    QCOMPARE(h.screen->cursor().shape(), Qt::ArrowCursor);
    h.moveTo({10, 10});
    h.moveTo({300, 300});
    h.clickAt(Qt::LeftButton, {5, 5}); // on the darkened area: closes the card, the show goes on
    QVERIFY(!h.screen->isAboutOpen());
    QCOMPARE(h.lifecycle.dismissCalls, 0);
    h.key(Qt::Key_A);
    h.key(Qt::Key_Escape);
    QVERIFY(!h.screen->isAboutOpen());
    QCOMPARE(h.lifecycle.dismissCalls, 0);
    h.key(Qt::Key_A);
    clickWidget(h.screen->aboutCard()->pageButton());
    QCOMPARE(h.lifecycle.openedPages.size(), 2);
    QCOMPARE(h.lifecycle.dismissCalls, 1);

    // A personal image has no page; the card says what there is and offers none.
    h.lifecycle.setMode(DesktopAppMode::preview);
    Artwork own = painting;
    own.id = u"custom-1"_qs;
    own.assetPath.reset();
    h.screen->aboutCard()->setPainting(own, h.controller().detailsFor(own), AppLocalizationsEn());
    QVERIFY(!h.screen->aboutCard()->pageButton()->isVisibleTo(h.screen->aboutCard()));
    QCOMPARE(h.screen->aboutCard()->artistLabel()->text(), painting.artist);
}

void TestScreensaverScreen::keyTable_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("paintingChanges");
    QTest::addColumn<bool>("panelAfter");
    QTest::addColumn<int>("dismissals");

    const QStringList none;
    QTest::newRow("escape in the preview does nothing")
        << int(Qt::Key_Escape) << false << false << none << false << false << 0;
    QTest::newRow("escape in the show exits") << int(Qt::Key_Escape) << true << false << none << false << false << 1;
    QTest::newRow("escape closes the panel") << int(Qt::Key_Escape) << true << true << none << false << false << 0;
    QTest::newRow("enter in the show exits") << int(Qt::Key_Return) << true << false << none << false << false << 1;
    QTest::newRow("keypad enter in the show exits")
        << int(Qt::Key_Enter) << true << false << none << false << false << 1;
    QTest::newRow("enter with the panel open") << int(Qt::Key_Return) << true << true << none << false << true << 0;
    QTest::newRow("enter in the preview") << int(Qt::Key_Return) << false << false << none << false << false << 0;
    QTest::newRow("q in the show exits") << int(Qt::Key_Q) << true << false << none << false << false << 1;
    QTest::newRow("q in the preview") << int(Qt::Key_Q) << false << false << none << false << false << 0;
    QTest::newRow("s opens the panel") << int(Qt::Key_S) << false << false << none << false << true << 0;
    QTest::newRow("s closes the panel") << int(Qt::Key_S) << false << true << none << false << false << 0;
    QTest::newRow("s in the show opens it") << int(Qt::Key_S) << true << false << none << false << true << 0;
    QTest::newRow("c") << int(Qt::Key_C) << false << false << QStringList{"fitMode"} << false << false << 0;
    QTest::newRow("c in the show") << int(Qt::Key_C) << true << false << QStringList{"fitMode"} << false << false << 0;
    QTest::newRow("f") << int(Qt::Key_F) << false << false << QStringList{"bezelStyle"} << false << false << 0;
    QTest::newRow("f with the panel open")
        << int(Qt::Key_F) << false << true << QStringList{"bezelStyle"} << false << true << 0;
    QTest::newRow("m") << int(Qt::Key_M) << true << false << QStringList{"matStyle"} << false << false << 0;
    QTest::newRow("i") << int(Qt::Key_I) << false << false << QStringList{"showMuseumPlaque"} << false << false << 0;
    QTest::newRow("t") << int(Qt::Key_T) << true << false << QStringList{"enableCanvasTexture"} << false << false << 0;
    QTest::newRow("b") << int(Qt::Key_B) << false << false << QStringList{"matteDimmingFactor"} << false << false << 0;
    QTest::newRow("right arrow") << int(Qt::Key_Right) << false << false << none << true << false << 0;
    QTest::newRow("right arrow in the show") << int(Qt::Key_Right) << true << false << none << true << false << 0;
    QTest::newRow("right arrow with the panel open")
        << int(Qt::Key_Right) << false << true << none << true << true << 0;
    QTest::newRow("h hides the painting in the show") << int(Qt::Key_H) << true << false << none << true << false << 0;
    QTest::newRow("another key") << int(Qt::Key_X) << true << false << none << false << false << 0;
    QTest::newRow("space") << int(Qt::Key_Space) << true << false << none << false << false << 0;
}

void TestScreensaverScreen::keyTable() {
    QFETCH(int, key);
    QFETCH(bool, show);
    QFETCH(bool, panelOpen);
    QFETCH(QStringList, fields);
    QFETCH(bool, paintingChanges);
    QFETCH(bool, panelAfter);
    QFETCH(int, dismissals);

    Harness h;
    if (show) {
        h.startShow();
    }
    if (panelOpen) {
        h.key(Qt::Key_S);
        QVERIFY(h.screen->isSettingsOpen());
    }
    const FrameSettings before = h.settings();
    const QString painting = h.controller().currentArtwork().id;

    h.key(Qt::Key(key));

    QCOMPARE(changedFields(before, h.settings()), fields);
    QCOMPARE(h.controller().currentArtwork().id != painting, paintingChanges);
    QCOMPARE(h.screen->isSettingsOpen(), panelAfter);
    QCOMPARE(h.lifecycle.dismissCalls, dismissals);
}

void TestScreensaverScreen::keysActOnceAndIgnoreRepeatsAndReleases() {
    Harness h;
    const FrameBezelStyle start = h.settings().bezelStyle;
    QTest::keyPress(h.window(), Qt::Key_F);
    QCOMPARE(h.settings().bezelStyle, FrameBezelStyle(int(start) + 1));

    // A held key: the system repeats the press; only the first one counts.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"), true);
        QApplication::sendEvent(h.screen, &repeat);
    }
    QTest::keyRelease(h.window(), Qt::Key_F);
    QCOMPARE(h.settings().bezelStyle, FrameBezelStyle(int(start) + 1));

    // A repeated S must not flicker the panel either.
    QTest::keyPress(h.window(), Qt::Key_S);
    QKeyEvent heldS(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"), true);
    QApplication::sendEvent(h.screen, &heldS);
    QVERIFY(h.screen->isSettingsOpen());
}

void TestScreensaverScreen::keysFollowTheLayoutMeaning() {
    // On a French layout the key at the Q position types A and the key at the A position types Q.
    constexpr quint32 scanCodeOfQPosition = 24;
    constexpr quint32 scanCodeOfAPosition = 38;
    Harness h(DesktopAppMode::screensaver);
    QKeyEvent typedA(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, scanCodeOfQPosition, 'a', 0, QStringLiteral("a"));
    QApplication::sendEvent(h.screen, &typedA);
    QCOMPARE(h.lifecycle.dismissCalls, 0);
    QKeyEvent typedQ(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, scanCodeOfAPosition, 'q', 0, QStringLiteral("q"));
    QApplication::sendEvent(h.screen, &typedQ);
    QCOMPARE(h.lifecycle.dismissCalls, 1);
}

void TestScreensaverScreen::escapeClosesThePanelBeforeEndingTheShow() {
    Harness h(DesktopAppMode::screensaver);
    h.key(Qt::Key_S);
    QVERIFY(h.screen->isSettingsOpen());
    h.key(Qt::Key_Escape);
    QVERIFY(!h.screen->isSettingsOpen());
    QCOMPARE(h.lifecycle.dismissCalls, 0);
    // The panel's close hands the keys back to the screen.
    QTRY_VERIFY(h.screen->hasFocus());
    h.key(Qt::Key_Escape);
    QCOMPARE(h.lifecycle.dismissCalls, 1);
}

void TestScreensaverScreen::exitIsRequestedOncePerShow() {
    Harness h;
    h.startShow();
    h.key(Qt::Key_Escape);
    h.key(Qt::Key_Return);
    h.key(Qt::Key_Q);
    h.clickAt(Qt::LeftButton, {300, 150});
    h.moveTo({10, 10});
    h.moveTo({400, 300});
    QCOMPARE(h.lifecycle.dismissCalls, 1);

    // The next show may be ended again, and its pointer origin starts afresh.
    h.lifecycle.setMode(DesktopAppMode::hiddenInTray);
    h.startShow();
    h.moveTo({400, 300});
    QCOMPARE(h.lifecycle.dismissCalls, 1);
    h.key(Qt::Key_Q);
    QCOMPARE(h.lifecycle.dismissCalls, 2);
}

void TestScreensaverScreen::pointerMovementThreshold_data() {
    QTest::addColumn<bool>("show");
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<int>("dismissals");
    const QPoint origin(300, 200);
    QTest::newRow("first move alone") << true << QList<QPoint>{origin} << 0;
    QTest::newRow("44 px") << true << QList<QPoint>{origin, origin + QPoint(44, 0)} << 0;
    QTest::newRow("46 px") << true << QList<QPoint>{origin, origin + QPoint(46, 0)} << 1;
    QTest::newRow("45 px is not beyond") << true << QList<QPoint>{origin, origin + QPoint(27, 36)} << 0;
    QTest::newRow("diagonal beyond") << true << QList<QPoint>{origin, origin + QPoint(33, 33)} << 1;
    QTest::newRow("slow drift adds up") << true
                                        << QList<QPoint>{origin, origin + QPoint(15, 0), origin + QPoint(30, 0),
                                                         origin + QPoint(46, 0)}
                                        << 1;
    QTest::newRow("wandering back stays")
        << true << QList<QPoint>{origin, origin + QPoint(40, 0), origin, origin + QPoint(0, 44)} << 0;
    QTest::newRow("the preview ignores moves") << false << QList<QPoint>{origin, origin + QPoint(200, 100)} << 0;
}

void TestScreensaverScreen::pointerMovementThreshold() {
    QFETCH(bool, show);
    QFETCH(QList<QPoint>, path);
    QFETCH(int, dismissals);
    Harness h(show ? DesktopAppMode::screensaver : DesktopAppMode::preview);
    for (const QPoint& point : path) {
        h.moveTo(point);
    }
    QCOMPARE(h.lifecycle.dismissCalls, dismissals);
}

void TestScreensaverScreen::pointerButtons_data() {
    QTest::addColumn<bool>("show");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("dismissals");
    QTest::addColumn<bool>("panelAfter");
    QTest::newRow("left in the show") << true << int(Qt::LeftButton) << 1 << false;
    QTest::newRow("middle in the show") << true << int(Qt::MiddleButton) << 0 << false;
    QTest::newRow("right in the show") << true << int(Qt::RightButton) << 0 << true;
    QTest::newRow("left in the preview") << false << int(Qt::LeftButton) << 0 << false;
    QTest::newRow("right in the preview") << false << int(Qt::RightButton) << 0 << true;
}

void TestScreensaverScreen::pointerButtons() {
    QFETCH(bool, show);
    QFETCH(int, button);
    QFETCH(int, dismissals);
    QFETCH(bool, panelAfter);
    Harness h(show ? DesktopAppMode::screensaver : DesktopAppMode::preview);
    h.clickAt(Qt::MouseButton(button), {320, 200});
    QCOMPARE(h.lifecycle.dismissCalls, dismissals);
    QCOMPARE(h.screen->isSettingsOpen(), panelAfter);
}

void TestScreensaverScreen::rightClickInTheShowOpensPanelAndScrimClosesIt() {
    Harness h(DesktopAppMode::screensaver);
    h.clickAt(Qt::RightButton, {320, 200});
    QVERIFY(h.screen->isSettingsOpen());
    QVERIFY(h.screen->settingsOverlay()->isVisible());
    QCOMPARE(h.screen->cursor().shape(), Qt::ArrowCursor);
    // Moving while the panel is open never ends the show.
    h.moveTo({10, 10});
    h.moveTo({600, 380});

    // The darkened area beside the panel.
    const QRect panel = h.screen->settingsOverlay()->geometry();
    QVERIFY(panel.left() > 10);
    h.clickAt(Qt::LeftButton, {panel.left() / 2, 200});
    QVERIFY(!h.screen->isSettingsOpen());
    QCOMPARE(h.lifecycle.dismissCalls, 0);
    QCOMPARE(h.screen->cursor().shape(), Qt::BlankCursor);

    // A right click toggles it closed as well.
    h.clickAt(Qt::RightButton, {320, 200});
    h.clickAt(Qt::RightButton, {panel.left() / 2, 200});
    QVERIFY(!h.screen->isSettingsOpen());
}

// How each way of completing the welcome card ends: completion stored, panel open or not.
void TestScreensaverScreen::welcomeCard_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("panelAfter");
    QTest::newRow("S") << "S" << true;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("got it") << "gotIt" << false;
    QTest::newRow("open settings") << "openSettings" << true;
    QTest::newRow("gear") << "gear" << true;
}

void TestScreensaverScreen::welcomeCard() {
    QFETCH(QString, action);
    QFETCH(bool, panelAfter);
    Harness h(DesktopAppMode::preview, false);
    QVERIFY(h.screen->welcomeCard()->isVisible());
    QCOMPARE(h.screen->welcomeCard()->title(), QStringLiteral("Welcome to Velanto"));
    QVERIFY(h.screen->welcomeCard()->geometry().width() <= ScreensaverScreen::welcomeCardMaxWidth);
    // Bottom left, clear of the arrows even in a small window.
    const QRect card = h.screen->welcomeCard()->geometry();
    QCOMPARE(card.left(), 20);
    QVERIFY(card.bottom() > h.screen->height() / 2);
    QVERIFY(!card.intersects(h.screen->navigationArrows()->geometry()));
    const FrameSettings before = h.settings();

    if (action == "S") {
        h.key(Qt::Key_S);
    } else if (action == "Escape") {
        h.key(Qt::Key_Escape);
    } else if (action == "gotIt") {
        clickWidget(h.screen->welcomeCard()->primaryButton());
    } else if (action == "openSettings") {
        clickWidget(h.screen->welcomeCard()->secondaryButton());
    } else {
        clickWidget(button(h.screen, "settingsButton"));
    }

    QCOMPARE(changedFields(before, h.settings()), QStringList{"onboardingCompleted"});
    QVERIFY(h.settings().onboardingCompleted);
    QCOMPARE(h.screen->isSettingsOpen(), panelAfter);
    QVERIFY(!h.screen->welcomeCard()->isVisible());
    // Stored for the next start.
    QTRY_VERIFY(h.data.repository->loadSettings().onboardingCompleted);
}

void TestScreensaverScreen::welcomeCardComesBackAfterReset() {
    Harness h(DesktopAppMode::preview, true);
    QVERIFY(!h.screen->welcomeCard()->isVisible());
    h.controller().resetSettings();
    QVERIFY(h.screen->welcomeCard()->isVisible());
    // Not in the show.
    h.startShow();
    QVERIFY(!h.screen->welcomeCard()->isVisible());
}

void TestScreensaverScreen::suppressedOnboardingIsNeverCompleted() {
    Harness h(DesktopAppMode::preview, false, true);
    QVERIFY(!h.screen->welcomeCard()->isVisible());
    h.key(Qt::Key_S);
    QVERIFY(h.screen->isSettingsOpen());
    h.key(Qt::Key_S);
    h.key(Qt::Key_Escape);
    QVERIFY(!h.settings().onboardingCompleted);

    // In the show S opens the panel without completing the card either.
    Harness show(DesktopAppMode::screensaver, false);
    show.key(Qt::Key_S);
    QVERIFY(show.screen->isSettingsOpen());
    QVERIFY(!show.settings().onboardingCompleted);
}

void TestScreensaverScreen::updateBannerAndForcedUpdate() {
    Harness h;
    QVERIFY(!h.screen->updateBanner()->isVisible());
    h.lifecycle.update = UpdateInfo{u"2.0.0"_qs, u"Faster start."_qs, u"https://example.org/d"_qs, false};
    h.lifecycle.notify();
    GalleryNoticeCard* banner = h.screen->updateBanner();
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->title(), QStringLiteral("Update available: v2.0.0"));
    QCOMPARE(banner->body(), QStringLiteral("Faster start."));
    QVERIFY(banner->geometry().width() <= ScreensaverScreen::updateBannerMaxWidth);
    clickWidget(banner->primaryButton());
    QCOMPARE(h.lifecycle.downloadCalls, 1);
    clickWidget(banner->secondaryButton());
    QCOMPARE(h.lifecycle.dismissUpdateCalls, 1);

    // Empty notes read the fixed text; a banner the lifecycle does not want stays away, also in the show.
    h.lifecycle.update->notes.clear();
    h.lifecycle.notify();
    QCOMPARE(banner->body(), QStringLiteral("You must update Velanto to continue."));
    h.lifecycle.bannerWanted = false;
    h.lifecycle.notify();
    QVERIFY(!banner->isVisible());

    // Forced: covers the painting in the preview and in the show, with one way out: download.
    h.lifecycle.update->forceUpdate = true;
    h.lifecycle.notify();
    QVERIFY(h.screen->forcedUpdateScreen()->isVisible());
    QVERIFY(!banner->isVisible());
    GalleryNoticeCard* card = h.screen->forcedUpdateCard();
    QCOMPARE(card->title(), QStringLiteral("Update Required"));
    QVERIFY(!card->secondaryButton()->isVisible());
    QVERIFY(card->primaryButton()->isVisible());
    QCOMPARE(card->primaryButton()->text(), QStringLiteral("Download"));
    clickWidget(card->primaryButton());
    QCOMPARE(h.lifecycle.downloadCalls, 2);
    h.key(Qt::Key_Escape);
    QVERIFY(h.screen->forcedUpdateScreen()->isVisible());
    h.startShow();
    QVERIFY(h.screen->forcedUpdateScreen()->isVisible());
    QCOMPARE(h.screen->forcedUpdateScreen()->geometry(), h.screen->rect());
}

void TestScreensaverScreen::withoutTextsOnlyThePaintingAndKeysRemain() {
    Harness h(DesktopAppMode::preview, false, false, false);
    h.lifecycle.update = UpdateInfo{u"2.0.0"_qs, {}, u"https://example.org/d"_qs, true};
    h.lifecycle.notify();
    QVERIFY(!h.screen->previewBar()->isVisible());
    QVERIFY(!h.screen->welcomeCard()->isVisible());
    QVERIFY(!h.screen->forcedUpdateScreen()->isVisible());
    QVERIFY(h.screen->navigationArrows()->isVisible());
    QVERIFY(h.screen->frameView()->isVisible());

    h.key(Qt::Key_C);
    QCOMPARE(h.settings().fitMode, ArtworkFitMode::smartMat);
    QCOMPARE(h.controller().transientStatus(), u"Museum Passepartout"_qs);
    QVERIFY(h.screen->statusLine()->isVisible());
    QCOMPARE(h.screen->statusLine()->text(), u"Museum Passepartout"_qs);
    h.key(Qt::Key_C);
    QCOMPARE(h.controller().transientStatus(), u"Edge-to-Edge"_qs);
    h.key(Qt::Key_B);
    QCOMPARE(h.controller().transientStatus(), ScreensaverController::builtInNightLightText());
}

// While the controller loads, nothing can be changed, but a show still loading ends as any other: by Escape,
// Enter, Q, a left click or a larger movement. The preview ignores everything until it has loaded.
void TestScreensaverScreen::inputWhileLoading_data() {
    QTest::addColumn<bool>("show");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("dismissals");
    for (const QString input : {u"escape"_qs, u"enter"_qs, u"q"_qs, u"left click"_qs, u"movement"_qs}) {
        QTest::newRow(qPrintable(u"show, "_qs + input)) << true << input << 1;
        QTest::newRow(qPrintable(u"preview, "_qs + input)) << false << input << 0;
    }
    for (const QString input : {u"f"_qs, u"s"_qs, u"right click"_qs, u"small movement"_qs}) {
        QTest::newRow(qPrintable(u"show, "_qs + input)) << true << input << 0;
    }
}

void TestScreensaverScreen::inputWhileLoading() {
    QFETCH(bool, show);
    QFETCH(QString, input);
    QFETCH(int, dismissals);
    Harness h(show ? DesktopAppMode::screensaver : DesktopAppMode::preview, true, false, true, false);
    QVERIFY(h.controller().isLoading());
    QVERIFY(h.screen->loadingView()->isVisible());
    const FrameSettings before = h.settings();
    const QHash<QString, Qt::Key> keys{{u"escape"_qs, Qt::Key_Escape},
                                       {u"enter"_qs, Qt::Key_Return},
                                       {u"q"_qs, Qt::Key_Q},
                                       {u"f"_qs, Qt::Key_F},
                                       {u"s"_qs, Qt::Key_S}};
    if (keys.contains(input)) {
        h.key(keys.value(input));
    } else if (input == u"left click"_qs) {
        h.clickAt(Qt::LeftButton, {100, 100});
    } else if (input == u"right click"_qs) {
        h.clickAt(Qt::RightButton, {100, 100});
    } else {
        h.moveTo({10, 10});
        h.moveTo(input == u"movement"_qs ? QPoint(600, 380) : QPoint(40, 30));
    }
    QCOMPARE(h.lifecycle.dismissCalls, dismissals);
    QVERIFY(!h.screen->isSettingsOpen());
    QCOMPARE(h.settings(), before);

    h.controller().initialize();
    QVERIFY(!h.screen->loadingView()->isVisible());
}

void TestScreensaverScreen::settingsRequestsFromTheLifecycle() {
    Harness h;
    // A request that arrives while the screen lives.
    h.lifecycle.pendingSettings = true;
    h.lifecycle.notify();
    QVERIFY(h.screen->isSettingsOpen());
    QVERIFY(!h.lifecycle.pendingSettings);
    // Entering the show closes the panel.
    h.startShow();
    QVERIFY(!h.screen->isSettingsOpen());
    QVERIFY(!h.screen->navigationArrows()->isVisible());
    QVERIFY(!h.screen->previewBar()->isVisible());

    // A request pending when the screen is made.
    ControllerFixture data;
    FakeLifecycle lifecycle;
    lifecycle.pendingSettings = true;
    auto root = makeRootWindow({800, 600});
    ScreensaverScreen screen(*data.controller, lifecycle, false, root.get());
    QVERIFY(screen.isSettingsOpen());
    QVERIFY(!lifecycle.pendingSettings);
}

void TestScreensaverScreen::cursorIsHiddenOnlyInTheShowWithThePanelClosed() {
    Harness h;
    QCOMPARE(h.screen->cursor().shape(), Qt::ArrowCursor);
    h.startShow();
    QCOMPARE(h.screen->cursor().shape(), Qt::BlankCursor);
    h.key(Qt::Key_S);
    QCOMPARE(h.screen->cursor().shape(), Qt::ArrowCursor);
    h.key(Qt::Key_S);
    h.lifecycle.setMode(DesktopAppMode::hiddenInTray);
    QCOMPARE(h.screen->cursor().shape(), Qt::ArrowCursor);
}

void TestScreensaverScreen::paintingChangesCrossFadeAndStyleChangesDoNot() {
    Harness h;
    CrossFadeFrameView* view = h.screen->frameView();
    QTRY_VERIFY_WITH_TIMEOUT(!view->isFading(), 30000);
    h.key(Qt::Key_F);
    h.key(Qt::Key_T);
    h.key(Qt::Key_I);
    QVERIFY(!view->isFading());
    QCOMPARE(view->currentCanvas()->settings(), h.settings());

    h.key(Qt::Key_C);
    QVERIFY(view->isFading());
    QCOMPARE(view->fadeAnimation().duration(), 1800);
    QCOMPARE(view->fadeAnimation().easingCurve().type(), QEasingCurve::InOutSine);
    view->fadeAnimation().setCurrentTime(1800);
    QTRY_VERIFY_WITH_TIMEOUT(!view->isFading(), 30000);

    clickWidget(button(h.screen, "nextArrow"));
    QVERIFY(view->isFading());
    QCOMPARE(view->currentCanvas()->artwork().id, h.controller().currentArtwork().id);
}

// A little before the painting changes by itself, the next frame is composed; the canvas made at the change takes it
// (it never decodes: a small painting it decoded itself would stay with it) and fades in at once. Paused, nothing is
// composed ahead.
void TestScreensaverScreen::nextFrameIsComposedAheadOfTheAutomaticChange() {
    Harness h;
    PaintingCache& cache = PaintingCache::instance();
    CrossFadeFrameView* view = h.screen->frameView();
    h.data.setSettings({.autoCycleSeconds = 4});
    h.startShow();
    QTRY_VERIFY_WITH_TIMEOUT(!view->isFading(), 30000);
    const std::optional<Artwork> upcoming = h.controller().upcomingArtwork();
    QVERIFY(upcoming);
    QVERIFY(upcoming->id != h.controller().currentArtwork().id);
    // Composed three seconds ahead, not at once: the painting up now stands alone first.
    QVERIFY(!cache.hasUpcomingFrame());
    QTRY_VERIFY_WITH_TIMEOUT(cache.hasUpcomingFrame(), 4000);
    QVERIFY(h.controller().currentArtwork().id != upcoming->id);

    QTRY_COMPARE_WITH_TIMEOUT(h.controller().currentArtwork().id, upcoming->id, 5000);
    QCOMPARE(view->currentCanvas()->artwork().id, upcoming->id);
    QVERIFY(!cache.hasUpcomingFrame());
    QVERIFY(view->currentCanvas()->isImageReady());
    QVERIFY(!view->currentCanvas()->holdsDecodedPicture());
    QTRY_VERIFY_WITH_TIMEOUT(view->fadeAnimation().state() == QAbstractAnimation::Running || !view->isFading(), 1000);

    // Paused: the painting changes only when asked, and nothing waits composed for it.
    h.controller().setAutoCyclePaused(true);
    QTRY_VERIFY_WITH_TIMEOUT(!view->isFading(), 30000);
    QTest::qWait(1500);
    QVERIFY(!cache.hasUpcomingFrame());
}

void TestScreensaverScreen::orientationFollowsTheScreenShape() {
    Harness h;
    QTRY_COMPARE(h.controller().screenOrientation(), ScreenOrientation::landscape);
    h.root->resize(300, 500);
    QTRY_COMPARE(h.controller().screenOrientation(), ScreenOrientation::portrait);
    h.root->resize(1000, 380);
    QTRY_COMPARE(h.controller().screenOrientation(), ScreenOrientation::ultrawide);

    // The screen uses the one shape rule of the models.
    QCOMPARE(orientationForSize(100, 0), ScreenOrientation::landscape);
    QCOMPARE(orientationForSize(89, 100), ScreenOrientation::portrait);
    QCOMPARE(orientationForSize(90, 100), ScreenOrientation::landscape);
    QCOMPARE(orientationForSize(250, 100), ScreenOrientation::ultrawide);
}

QTEST_MAIN(TestScreensaverScreen)
#include "tst_screensaver_screen.moc"
