// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "LifecycleFixture.h"
#include "l10n/AppLocalizations.h"
#include "l10n/LocaleHelper.h"
#include "main/RootView.h"
#include "presentation/screens/GalleryWidgets.h"
#include "presentation/screens/ScreensaverScreen.h"
#include "presentation/screens/SettingsOverlay.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

using namespace velanto;
using namespace velanto::testing;

namespace {

// The root view in a window of its own, as the host shows it, over a real lifecycle controller.
struct ShownRoot {
    explicit ShownRoot(Lifecycle& app) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        root = new RootView(app.screensaver, *app.controller, false, &window);
        layout->addWidget(root);
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        screen = qobject_cast<ScreensaverScreen*>(root->mainScreen());
        QVERIFY(screen);
        QTRY_VERIFY(screen->hasFocus());
    }
    QWindow* handle() { return window.windowHandle(); }

    QWidget window;
    RootView* root = nullptr;
    ScreensaverScreen* screen = nullptr;
};

FrameSettings englishAndWelcomed() {
    return FrameSettings::defaults().copyWith({.localeCode = QStringLiteral("en"), .onboardingCompleted = true});
}

} // namespace

class TestRootView : public QObject {
    Q_OBJECT

private slots:
    void languageAndTitleFollowTheSetting();
    void smokeRunWrapsTheScreenInACaptureBoundary();
    void languageChosenInThePanelAppliesAtOnce();
    void pointerOriginStartsAfreshWhenThePanelCloses();
    void tooltipsWearTheGalleryColours();
};

void TestRootView::languageAndTitleFollowTheSetting() {
    Lifecycle app;
    app.initialize(DesktopAppMode::preview);
    QWidget window;
    auto* root = new RootView(app.screensaver, *app.controller, false, &window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Velanto"));
    QCOMPARE(root->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(root->font().family(), QStringLiteral("serif"));
    QVERIFY(root->screenshotBoundary() == nullptr);
    QVERIFY(root->isAncestorOf(root->mainScreen()));

    app.updateSettings({.localeCode = QStringLiteral("ja")});
    QCOMPARE(root->viewLocale().language(), QLocale::Japanese);
    const auto table = AppLocalizations::of(root->mainScreen());
    QVERIFY(table);
    QCOMPARE(table->languageCode(), QStringLiteral("ja"));
    QCOMPARE(window.windowTitle(), table->appTitle());

    // A language the program does not have is ignored: the system's choice decides.
    app.updateSettings({.localeCode = QStringLiteral("pt")});
    QCOMPARE(root->viewLocale(), resolveViewTreeLocale(std::nullopt));
    QCOMPARE(AppLocalizations::of(root->mainScreen())->languageCode(),
             languageCodeOf(resolveViewTreeLocale(std::nullopt)));
}

void TestRootView::smokeRunWrapsTheScreenInACaptureBoundary() {
    Lifecycle app;
    app.initialize(DesktopAppMode::preview);
    RootView root(app.screensaver, *app.controller, true);
    QVERIFY(root.isSmokeTest());
    QWidget* boundary = root.screenshotBoundary();
    QVERIFY(boundary);
    QVERIFY(boundary->isAncestorOf(root.mainScreen()));
    root.resize(320, 200);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    QCOMPARE(boundary->size(), QSize(320, 200));
}

void TestRootView::languageChosenInThePanelAppliesAtOnce() {
    Lifecycle app(englishAndWelcomed());
    app.initialize(DesktopAppMode::preview);
    ShownRoot shown(app);
    QTest::keyClick(shown.handle(), Qt::Key_S);
    QVERIFY(shown.screen->settingsOverlay());

    GalleryChip* french = nullptr;
    for (GalleryChip* chip : shown.screen->settingsOverlay()->findChildren<GalleryChip*>()) {
        if (chip->text() == u"Français") {
            french = chip;
        }
    }
    QVERIFY(french);
    shown.screen->settingsOverlay()->findChild<QScrollArea*>()->ensureWidgetVisible(french, 0, 0);
    QTest::mouseClick(shown.handle(), Qt::LeftButton, {}, french->mapTo(&shown.window, french->rect().center()));
    QCOMPARE(app.screensaver.settings().localeCode, std::optional<QString>(QStringLiteral("fr")));

    // At once: no later notification is needed for the panel, the screen or the window title.
    const auto texts = lookupAppLocalizations(QLocale(QStringLiteral("fr")));
    QVERIFY(shown.screen->settingsOverlay());
    QCOMPARE(shown.screen->settingsOverlay()->findChild<QLabel*>(QStringLiteral("settingsTitle"))->text(),
             texts->settingsTitle());
    QCOMPARE(shown.screen->findChild<QWidget*>(QStringLiteral("startButton"))->toolTip(),
             texts->previewStartScreensaverTooltip());
    QCOMPARE(shown.window.windowTitle(), texts->appTitle());
}

void TestRootView::pointerOriginStartsAfreshWhenThePanelCloses() {
    Lifecycle app(englishAndWelcomed());
    app.initialize(DesktopAppMode::preview);
    ShownRoot shown(app);
    QVERIFY(settle(app.controller->enterScreensaverMode()));
    QTRY_VERIFY(shown.screen->hasFocus());

    QTest::mouseMove(shown.handle(), {100, 100}); // where the show's pointer rests
    QTest::mouseClick(shown.handle(), Qt::RightButton, {}, {100, 100});
    QVERIFY(shown.screen->isSettingsOpen());
    QTest::mouseMove(shown.handle(), {700, 500}); // to the panel and about it
    QTest::keyClick(shown.handle(), Qt::Key_Escape);
    QVERIFY(!shown.screen->isSettingsOpen());
    QCOMPARE(app.controller->mode(), DesktopAppMode::screensaver);

    // Measured from where the pointer is once the panel has closed, not from the start of the show.
    QTest::mouseMove(shown.handle(), {701, 500});
    QTest::mouseMove(shown.handle(), {701, 540});
    QCOMPARE(app.controller->mode(), DesktopAppMode::screensaver);
    QTest::mouseMove(shown.handle(), {701, 547});
    QCOMPARE(app.controller->mode(), DesktopAppMode::hiddenInTray);
}

void TestRootView::tooltipsWearTheGalleryColours() {
    Lifecycle app(englishAndWelcomed());
    app.initialize(DesktopAppMode::preview);
    ShownRoot shown(app);
    QWidget* start = shown.screen->findChild<QWidget*>(QStringLiteral("startButton"));
    QVERIFY(start && !start->toolTip().isEmpty());
    QToolTip::showText(start->mapToGlobal(start->rect().center()), start->toolTip(), start);

    QWidget* tip = nullptr;
    QTRY_VERIFY((tip = [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"qtooltip_label" && w->isVisible()) {
                return w;
            }
        }
        return static_cast<QWidget*>(nullptr);
    }()));
    const QImage image = tip->grab().toImage();
    const auto rgb = [](const QColor& c) { return c.rgb() & 0xFFFFFF; };
    // A thin brass outline around an opaque charcoal panel, ivory serif text inside: no pale yellow.
    QCOMPARE(rgb(image.pixelColor(0, image.height() / 2)), rgb(gallery::brass));
    QCOMPARE(rgb(image.pixelColor(image.width() / 2, 0)), rgb(gallery::brass));
    QCOMPARE(rgb(image.pixelColor(3, 3)), rgb(gallery::charcoal));
    int light = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            light += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
        }
    }
    QVERIFY2(light > 10, "no ivory text");
    QVERIFY(light < image.width() * image.height() / 4);
    QCOMPARE(QToolTip::font().family(), QStringLiteral("serif"));
    QToolTip::hideText();
}

QTEST_MAIN(TestRootView)
#include "tst_root_view.moc"
