// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ScreenFixture.h"
#include "presentation/screens/GalleryPanelWidgets.h"
#include "presentation/screens/GalleryWidgets.h"
#include "presentation/screens/ScreensaverScreen.h"
#include "presentation/screens/SettingsOverlay.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace velanto;

namespace {

// The screen in a window that gives it texts, on a real controller; keys go through the window to the focus.
struct Keyboard {
    ControllerFixture data;
    FakeLifecycle lifecycle;
    std::unique_ptr<QWidget> root;
    ScreensaverScreen* screen = nullptr;

    explicit Keyboard(bool onboardingDone = true, DesktopAppMode mode = DesktopAppMode::preview) {
        data.setSettings({.onboardingCompleted = onboardingDone});
        lifecycle.currentMode = mode;
        root = makeRootWindow({900, 700});
        auto* layout = new QVBoxLayout(root.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new ScreensaverScreen(*data.controller, lifecycle, false, root.get());
        layout->addWidget(screen);
        root->show();
        QVERIFY(QTest::qWaitForWindowActive(root.get()));
        QTRY_VERIFY(screen->hasFocus());
    }

    FrameSettings settings() const { return data.controller->settings(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(root->windowHandle(), key, modifiers);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    QString focusName() const { return focus() ? focus()->objectName() : QString(); }
    SettingsOverlay* panel() const { return screen->settingsOverlay(); }

    void openPanel() {
        key(Qt::Key_S);
        QTRY_VERIFY(panel() && panel()->isVisible());
    }
    // Tabs through the panel until the focus reaches a control that `found` accepts; null after a full round.
    QWidget* tabTo(const std::function<bool(QWidget*)>& found) {
        for (int i = 0; i < 200; ++i) {
            key(Qt::Key_Tab);
            if (focus() && found(focus())) {
                return focus();
            }
        }
        return nullptr;
    }
    GalleryChip* chipIn(const char* group, const QString& text) const {
        for (GalleryChip* chip :
             panel()->findChild<QWidget*>(QString::fromLatin1(group))->findChildren<GalleryChip*>()) {
            if (chip->text() == text) {
                return chip;
            }
        }
        return nullptr;
    }
};

// The gallery's focus ring is a bright brass line along the edge: some pixel of the edge turns bright brass.
bool hasRing(QWidget* control) {
    const QImage image = control->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRgb ring = gallery::brassBright.rgb();
    for (int x = 0; x < image.width(); ++x) {
        for (const int y : {int(1.5 * ratio), image.height() - 1 - int(1.5 * ratio)}) {
            const QRgb c = image.pixel(x, y);
            if (std::abs(qRed(c) - qRed(ring)) < 24 && std::abs(qGreen(c) - qGreen(ring)) < 24 &&
                std::abs(qBlue(c) - qBlue(ring)) < 24) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestScreenKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Tab goes round the preview's controls in reading order and Shift+Tab back; each one draws its ring.
    void tabGoesRoundThePreview() {
        Keyboard k(false);
        GalleryNoticeCard* card = k.screen->welcomeCard();
        QVERIFY(card->isVisible());
        const QList<QWidget*> expected{k.screen->previewBar()->findChild<QWidget*>(u"startButton"_qs),
                                       k.screen->previewBar()->findChild<QWidget*>(u"settingsButton"_qs),
                                       card->secondaryButton(),
                                       card->primaryButton(),
                                       k.screen->hideButton(),
                                       k.screen->navigationArrows()->findChild<QWidget*>(u"previousArrow"_qs),
                                       k.screen->navigationArrows()->findChild<QWidget*>(u"nextArrow"_qs),
                                       k.screen->favouriteButton(),
                                       k.screen->aboutButton()};
        for (QWidget* control : expected) {
            QVERIFY(!hasRing(control));
            k.key(Qt::Key_Tab);
            QCOMPARE(k.focus(), control);
            QVERIFY2(hasRing(control), qPrintable(control->objectName()));
        }
        k.key(Qt::Key_Tab);
        QCOMPARE(k.focus(), expected.first());
        QVERIFY(!hasRing(expected.last()));
        k.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(k.focus(), expected.last());

        // A click hands the keys back to the screen, and the ring goes.
        QTest::mouseClick(k.root->windowHandle(), Qt::LeftButton, {},
                          expected.at(5)->mapTo(k.root.get(), expected.at(5)->rect().center()));
        QVERIFY(k.screen->hasFocus());
        QVERIFY(!hasRing(expected.last()));
    }

    // Space and Enter use the control with the focus; keys the control has no use for still reach the screen.
    void spaceAndEnterActivateAndTheScreenKeysStay() {
        Keyboard k(false);
        const QString first = k.data.controller->currentArtwork().id;
        k.key(Qt::Key_Tab);
        QCOMPARE(k.focusName(), u"startButton"_qs);
        // The arrows step through the paintings, the letters act, Q and Enter do nothing more in the preview.
        k.key(Qt::Key_Right);
        QVERIFY(k.data.controller->currentArtwork().id != first);
        QCOMPARE(k.focusName(), u"startButton"_qs);
        k.key(Qt::Key_F);
        QVERIFY(k.settings().bezelStyle != FrameSettings::defaults().bezelStyle);

        // "Got it" with Space.
        k.key(Qt::Key_Tab);
        k.key(Qt::Key_Tab);
        k.key(Qt::Key_Tab);
        QCOMPARE(k.focus(), k.screen->welcomeCard()->primaryButton());
        k.key(Qt::Key_Space);
        QVERIFY(k.settings().onboardingCompleted);
        QTRY_VERIFY(!k.screen->welcomeCard()->isVisible());

        // The gear with Enter opens the panel; Escape closes it and the keys are the screen's again.
        k.key(Qt::Key_Tab);
        QVERIFY(k.focusName() == u"startButton"_qs || k.focusName() == u"settingsButton"_qs);
        if (k.focusName() == u"startButton"_qs) {
            k.key(Qt::Key_Tab);
        }
        k.key(Qt::Key_Return);
        QVERIFY(k.screen->isSettingsOpen());
        QCOMPARE(k.lifecycle.enterCalls, 0);
        k.key(Qt::Key_Escape);
        QVERIFY(!k.screen->isSettingsOpen());
        QTRY_VERIFY(k.screen->hasFocus());
    }

    // In the panel a group of chips is one Tab stop, at the chosen chip; the arrows move inside the group without
    // choosing, Enter chooses, and the show's letter keys and Escape keep working.
    void chipsAreOneStopWithArrowsInside() {
        Keyboard k;
        k.openPanel();
        const FrameSettings before = k.settings();
        GalleryChip* chosen = k.chipIn("orientationChips", u"Auto Match Screen"_qs);
        QVERIFY(chosen && chosen->isSelected());

        QList<GalleryChip*> reachedInGroup;
        QWidget* reached = k.tabTo([&](QWidget* w) {
            auto* chip = qobject_cast<GalleryChip*>(w);
            if (chip && chip->parentWidget()->objectName() == u"orientationChips"_qs) {
                reachedInGroup.append(chip);
            }
            return w == chosen;
        });
        QCOMPARE(reached, chosen);
        QCOMPARE(reachedInGroup.size(), 1);
        QVERIFY(hasRing(chosen));

        const QList<GalleryChip*> group =
            k.panel()->findChild<QWidget*>(u"orientationChips"_qs)->findChildren<GalleryChip*>();
        QCOMPARE(group.first(), chosen);
        k.key(Qt::Key_Right);
        QCOMPARE(k.focus(), group.at(1));
        QCOMPARE(k.settings(), before);
        k.key(Qt::Key_Left);
        k.key(Qt::Key_Left);
        QCOMPARE(k.focus(), group.last());
        k.key(Qt::Key_Return);
        QCOMPARE(k.settings().orientationPreference, ArtworkOrientationPreference::all);

        // Tab leaves the group at once.
        k.key(Qt::Key_Tab);
        QVERIFY(!group.contains(qobject_cast<GalleryChip*>(k.focus())));
        k.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(group.contains(qobject_cast<GalleryChip*>(k.focus())));

        k.key(Qt::Key_F);
        QVERIFY(k.settings().bezelStyle != before.bezelStyle);
        k.key(Qt::Key_Escape);
        QVERIFY(!k.screen->isSettingsOpen());
        QTRY_VERIFY(k.screen->hasFocus());
    }

    // Switches turn with Space, the light level steps with the arrows, and Tab never leaves the open panel.
    void switchesAndTheLightLevelAnswerTheKeys() {
        Keyboard k;
        k.openPanel();
        const FrameSettings before = k.settings();
        QWidget* texture = k.tabTo([](QWidget* w) { return w->objectName() == u"Canvas Texture"_qs; });
        QVERIFY(texture);
        QVERIFY(hasRing(texture));
        k.key(Qt::Key_Space);
        QCOMPARE(k.settings().enableCanvasTexture, !before.enableCanvasTexture);
        QCOMPARE(static_cast<GallerySwitch*>(texture)->isOn(), !before.enableCanvasTexture);

        k.data.setSettings({.enableAmbientDimming = true, .matteDimmingFactor = 0.85});
        QWidget* slider = k.tabTo([](QWidget* w) { return qobject_cast<LightLevelSlider*>(w) != nullptr; });
        QVERIFY(slider);
        k.key(Qt::Key_Right);
        QCOMPARE(k.settings().matteDimmingFactor, 0.9);
        k.key(Qt::Key_Home);
        QCOMPARE(k.settings().matteDimmingFactor, 0.65);

        // A whole round of Tab stays inside the panel.
        for (int i = 0; i < 120; ++i) {
            k.key(Qt::Key_Tab);
            QVERIFY(k.panel()->isAncestorOf(k.focus()));
        }
    }

    // A new interface language rebuilds the panel; the keyboard stays on the language chips.
    void aNewLanguageKeepsTheFocusInThePanel() {
        Keyboard k;
        k.openPanel();
        GalleryChip* german = k.chipIn("languageChips", u"Deutsch"_qs);
        QVERIFY(german);
        german->setFocus(Qt::TabFocusReason);
        AppLocalizations::provide(k.root.get(), std::make_shared<AppLocalizationsDe>());
        k.key(Qt::Key_Return);
        QCOMPARE(k.settings().localeCode, std::optional<QString>(u"de"_qs));
        QTRY_VERIFY(k.panel() && k.panel()->isVisible() && k.panel()->isAncestorOf(k.focus()));
        auto* chip = qobject_cast<GalleryChip*>(k.focus());
        QVERIFY(chip);
        QCOMPARE(chip->text(), u"Deutsch"_qs);
        QVERIFY(chip->isSelected());
    }

    // In the show with the panel closed nothing but the screen takes the keys: Tab changes nothing, Enter ends it.
    void theShowKeepsItsKeys() {
        Keyboard k(true, DesktopAppMode::screensaver);
        k.key(Qt::Key_Tab);
        QVERIFY(k.screen->hasFocus());
        k.key(Qt::Key_Return);
        QCOMPARE(k.lifecycle.dismissCalls, 1);
    }
};

QTEST_MAIN(TestScreenKeyboard)
#include "tst_screen_keyboard.moc"
