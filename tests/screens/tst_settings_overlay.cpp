// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ScreenFixture.h"
#include "core/platform/FilePickerService.h"
#include "l10n/LocaleHelper.h"
#include "presentation/screens/GalleryPanelWidgets.h"
#include "presentation/screens/GalleryWidgets.h"
#include "presentation/screens/ScreensaverScreen.h"
#include "presentation/screens/SettingsLabels.h"
#include "presentation/screens/SettingsOverlay.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace velanto;

namespace {

// Answers every dialog with the next canned result and records the dialogs asked for.
struct CannedDialogs {
    QList<std::optional<ProcessResult>> answers;
    QStringList programs;

    std::unique_ptr<FilePickerService> picker() {
        return std::make_unique<FilePickerService>(
            [this](const QString& program, const QStringList& arguments) {
                programs.append(program + u' ' + arguments.join(u' '));
                std::optional<ProcessResult> answer =
                    answers.isEmpty() ? std::optional<ProcessResult>() : answers.takeFirst();
                return QtFuture::makeReadyFuture(answer);
            },
            std::chrono::seconds(5),
            [](const QString& name) { return name == u"zenity" ? u"/usr/bin/zenity"_qs : QString(); });
    }
};

// The main screen with its panel open, as the user reaches it, on a real controller.
struct PanelHarness {
    ControllerFixture data;
    FakeLifecycle lifecycle;
    CannedDialogs dialogs;
    std::unique_ptr<QWidget> root;
    ScreensaverScreen* screen = nullptr;

    explicit PanelHarness(const FrameSettingsChanges& settings = {}, DesktopAppMode mode = DesktopAppMode::preview,
                          bool followLanguage = false) {
        FrameSettingsChanges stored = settings;
        stored.onboardingCompleted = true;
        data.setSettings(stored);
        lifecycle.currentMode = mode;
        lifecycle.displayList = {DisplayInfo{u"101"_qs, u"DISPLAY1"_qs, 0, 0, 0, 5120, 1440, true},
                                 DisplayInfo{u"202"_qs, u"DISPLAY2"_qs, 1, 5120, 0, 1080, 1920, false}};
        root = makeRootWindow({680, 600});
        if (followLanguage) {
            // As the root view does: the table follows the language setting, ahead of the screen.
            QObject::connect(data.controller.get(), &ScreensaverController::changed, root.get(), [this] {
                const QString code = data.controller->settings().localeCode.value_or(u"en"_qs);
                AppLocalizations::provide(root.get(), lookupAppLocalizations(QLocale(code)));
            });
        }
        auto* layout = new QVBoxLayout(root.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new ScreensaverScreen(*data.controller, lifecycle, false, root.get());
        screen->setFilePickerService(dialogs.picker());
        layout->addWidget(screen);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
        QTRY_VERIFY(screen->hasFocus());
        QTest::keyClick(root->windowHandle(), Qt::Key_S);
        QVERIFY(panel());
    }

    ScreensaverController& controller() { return *data.controller; }
    FrameSettings settings() { return controller().settings(); }
    SettingsOverlay* panel() { return screen->settingsOverlay(); }

    template <typename T = QWidget> T* find(const QString& name) {
        T* widget = panel()->findChild<T*>(name);
        if (!widget) {
            qWarning() << "no widget named" << name;
        }
        return widget;
    }

    GalleryChip* chip(const QString& container, const QString& label) {
        for (GalleryChip* chip : find(container)->findChildren<GalleryChip*>()) {
            if (chip->text() == label) {
                return chip;
            }
        }
        qWarning() << "no chip" << label << "in" << container;
        return nullptr;
    }

    GallerySwitch* toggle(const QString& title) { return find<GallerySwitch>(title); }

    // Scrolls the control into view and clicks it through the window like a person would.
    void tap(QWidget* widget) {
        QVERIFY(widget);
        QVERIFY(widget->isVisible());
        panel()->findChild<QScrollArea*>()->ensureWidgetVisible(widget, 0, 0);
        QTest::mouseClick(root->windowHandle(), Qt::LeftButton, {}, widget->mapTo(root.get(), widget->rect().center()));
    }
    void tapAt(QWidget* widget, QPoint at) {
        panel()->findChild<QScrollArea*>()->ensureWidgetVisible(widget, 0, 0);
        QTest::mouseClick(root->windowHandle(), Qt::LeftButton, {}, widget->mapTo(root.get(), at));
    }

    QStringList selectedChips(const QString& container) {
        QStringList labels;
        for (GalleryChip* chip : find(container)->findChildren<GalleryChip*>()) {
            if (chip->isSelected()) {
                labels.append(chip->text());
            }
        }
        return labels;
    }
};

// The label of every value of an enumeration, in declaration order.
template <typename T>
QStringList labelsOf(QString (*label)(const AppLocalizations&, T), const AppLocalizations& texts) {
    QStringList labels;
    for (int i = 0; i < static_cast<int>(EnumNames<T>::names.size()); ++i) {
        labels.append(label(texts, static_cast<T>(i)));
    }
    return labels;
}

QStringList chipTexts(QWidget* container) {
    QStringList texts;
    for (GalleryChip* chip : container->findChildren<GalleryChip*>()) {
        texts.append(chip->text());
    }
    return texts;
}

void writeImage(const QString& path) {
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path));
}

} // namespace

class TestSettingsOverlay : public QObject {
    Q_OBJECT

private slots:
    void chipRowsOfferEveryValueInOrder();
    void labelsTellEveryValueApart_data();
    void labelsTellEveryValueApart();
    void labelTexts_data();
    void labelTexts();
    void chipsWriteOneField_data();
    void chipsWriteOneField();
    void switchesWriteOneFieldOrAskTheLifecycle_data();
    void switchesWriteOneFieldOrAskTheLifecycle();
    void launchAtLoginWithoutAutostart();
    void fitModeTilesAndTheSectionsThatDependOnThem();
    void lightLevelSlider_data();
    void lightLevelSlider();
    void lightLevelBetweenStepsAndDimmingOff();
    void unofferedRotationSelectsNoChip();
    void displayChips();
    void importsThroughThePicker();
    void clearAllAndTheCountLine();
    void hiddenPaintingsAreListedWithPicturesAndComeBack();
    void resetKeepsTheLanguage();
    void startAndCloseButtons();
    void lifecycleBlocksFollowItsNotifications();
    void panelFitsTheWindow();
    void languageChosenInThePanelAppliesAtOnce();
};

// Each row of chips lists every value once, in declaration order, under the label the panel's labels give it.
void TestSettingsOverlay::chipRowsOfferEveryValueInOrder() {
    PanelHarness h({.fitMode = ArtworkFitMode::smartMat, .monitorMode = MonitorSelectionMode::allMonitors});
    const AppLocalizationsEn t;
    QStringList rotations;
    for (int seconds : SettingsOverlay::rotationSeconds) {
        rotations.append(rotationLabel(t, seconds));
    }
    QStringList timeouts;
    for (int minutes : allowedIdleTimeoutMinutes) {
        timeouts.append(t.minutesCount(minutes));
    }
    QCOMPARE(chipTexts(h.find(u"idleTimeoutChips"_qs)), timeouts);
    QCOMPARE(chipTexts(h.find(u"rotationChips"_qs)), rotations);
    QCOMPARE(chipTexts(h.find(u"matChips"_qs)), labelsOf(matLabel, t));
    QCOMPARE(chipTexts(h.find(u"bezelChips"_qs)), labelsOf(bezelLabel, t));
    QCOMPARE(chipTexts(h.find(u"orientationChips"_qs)), labelsOf(orientationPrefLabel, t));
    QCOMPARE(chipTexts(h.find(u"monitorModeChips"_qs)), labelsOf(monitorModeLabel, t));
    QCOMPARE(chipTexts(h.find(u"pairingSection"_qs)), labelsOf(pairingLabel, t));
    QCOMPARE(chipTexts(h.find(u"displayChips"_qs)), (QStringList{displayChipLabel(t, h.lifecycle.displayList[0]),
                                                                 displayChipLabel(t, h.lifecycle.displayList[1])}));
}

void TestSettingsOverlay::labelsTellEveryValueApart_data() {
    QTest::addColumn<QString>("lang");
    for (const QString& code : supportedLanguageCodes()) {
        QTest::newRow(qPrintable(code)) << code;
    }
}

// In every language each value of a choice has a text of its own.
void TestSettingsOverlay::labelsTellEveryValueApart() {
    QFETCH(QString, lang);
    const auto texts = lookupAppLocalizations(QLocale(lang));
    const QList<QStringList> choices{labelsOf(bezelLabel, *texts),           labelsOf(matLabel, *texts),
                                     labelsOf(orientationPrefLabel, *texts), labelsOf(orientationBadge, *texts),
                                     labelsOf(pairingLabel, *texts),         labelsOf(monitorModeLabel, *texts)};
    QStringList screenOff;
    for (int minutes : allowedScreenOffMinutes) {
        screenOff.append(screenOffLabel(*texts, minutes));
    }
    QVERIFY2(QSet<QString>(screenOff.begin(), screenOff.end()).size() == screenOff.size(),
             qPrintable(screenOff.join(u" | ")));
    for (const QStringList& labels : choices) {
        for (const QString& label : labels) {
            QVERIFY2(!label.trimmed().isEmpty(), qPrintable(labels.join(u" | ")));
        }
        QVERIFY2(QSet<QString>(labels.begin(), labels.end()).size() == labels.size(), qPrintable(labels.join(u" | ")));
    }
}

void TestSettingsOverlay::labelTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const AppLocalizationsEn t;
    QTest::newRow("light level just below full") << lightLevelName(t, 0.979) << "Gallery Matte (98%)";
    QTest::newRow("light level full from 0.98") << lightLevelName(t, 0.98) << "Full Digital (100%)";
    QTest::newRow("light level 0.75 is night") << lightLevelName(t, 0.75) << "Dim Night (75%)";
    QTest::newRow("light level above 0.75") << lightLevelName(t, 0.751) << "Gallery Matte (75%)";
    QTest::newRow("rotation below a minute") << rotationLabel(t, 59) << "59 sec";
    QTest::newRow("rotation of a minute") << rotationLabel(t, 60) << "1 min";
    QTest::newRow("rotation in whole minutes") << rotationLabel(t, 420) << "7 min";
    DisplayInfo portrait{u"7"_qs, u"HDMI-1"_qs, 1, 0, 0, 1080, 1920, false};
    QTest::newRow("display chip") << displayChipLabel(t, portrait) << "HDMI-1 (1080×1920 • Vertical)";
    portrait.isPrimary = true;
    QTest::newRow("primary display chip") << displayChipLabel(t, portrait) << "HDMI-1 (1080×1920 • Vertical • Primary)";
}

void TestSettingsOverlay::labelTexts() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// Each row: a chip to tap, the one field it must write, and whether tapping it again writes once more.
void TestSettingsOverlay::chipsWriteOneField_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("everyTap");
    QTest::newRow("idle timeout") << "idleTimeoutChips"
                                  << "15 min"
                                  << "idleTimeoutMinutes" << false;
    QTest::newRow("rotation") << "rotationChips"
                              << "10 min"
                              << "autoCycleSeconds" << false;
    QTest::newRow("mat") << "matChips"
                         << "Museum Gray"
                         << "matStyle" << false;
    QTest::newRow("bezel") << "bezelChips"
                           << "Walnut"
                           << "bezelStyle" << false;
    QTest::newRow("orientation") << "orientationChips"
                                 << "All"
                                 << "orientationPreference" << false;
    QTest::newRow("monitor mode") << "monitorModeChips"
                                  << "Choose Display"
                                  << "monitorMode" << false;
    QTest::newRow("pairing") << "pairingSection"
                             << "Same Artwork"
                             << "dualMonitorPairing" << false;
    QTest::newRow("language") << "languageChips"
                              << "Deutsch"
                              << "localeCode" << true;
    QTest::newRow("system default") << "languageChips"
                                    << "System Default"
                                    << "localeCode" << true;
}

void TestSettingsOverlay::chipsWriteOneField() {
    QFETCH(QString, container);
    QFETCH(QString, label);
    QFETCH(QString, field);
    QFETCH(bool, everyTap);
    PanelHarness h({.fitMode = ArtworkFitMode::smartMat,
                    .localeCode = u"tr"_qs,
                    .monitorMode = MonitorSelectionMode::allMonitors});
    QSignalSpy notifications(&h.controller(), &ScreensaverController::changed);

    const FrameSettings before = h.settings();
    GalleryChip* chip = h.chip(container, label);
    QVERIFY(chip);
    QVERIFY(!chip->isSelected());
    h.tap(chip);
    QCOMPARE(changedFields(before, h.settings()), QStringList{field});
    QCOMPARE(notifications.count(), 1);
    QVERIFY(h.chip(container, label)->isSelected());
    QCOMPARE(h.selectedChips(container).size(), 1);

    // The selected chip again: select-only chips stay silent, the others write their value once more.
    const FrameSettings chosen = h.settings();
    h.tap(h.chip(container, label));
    QCOMPARE(h.settings(), chosen);
    QCOMPARE(notifications.count(), everyTap ? 2 : 1);
}

void TestSettingsOverlay::switchesWriteOneFieldOrAskTheLifecycle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("field");
    QTest::newRow("plaque") << "Museum Info Plaque"
                            << "showMuseumPlaque";
    QTest::newRow("texture") << "Canvas Texture"
                             << "enableCanvasTexture";
    QTest::newRow("dimming") << "Gallery Matte Backlight Dimming"
                             << "enableAmbientDimming";
    QTest::newRow("burn-in care") << "Protect the screen from burn-in"
                                  << "protectFromBurnIn";
    QTest::newRow("lock") << "Lock Screen on Exit"
                          << "lockOnExit";
    QTest::newRow("pause") << "Pause Auto Activation"
                           << "";
    QTest::newRow("launch at login") << "Launch at Login"
                                     << "";
}

void TestSettingsOverlay::switchesWriteOneFieldOrAskTheLifecycle() {
    QFETCH(QString, title);
    QFETCH(QString, field);
    PanelHarness h({.fitMode = ArtworkFitMode::smartMat});
    GallerySwitch* toggle = h.toggle(title);
    QVERIFY(toggle);
    const bool wasOn = toggle->isOn();
    const FrameSettings before = h.settings();

    h.tap(toggle);

    if (field.isEmpty()) {
        QCOMPARE(h.settings(), before);
        const QList<bool>& calls = title.startsWith(u"Pause") ? h.lifecycle.pausedCalls : h.lifecycle.launchCalls;
        QCOMPARE(calls, QList<bool>{!wasOn});
        // The switch shows what the lifecycle reports, not what was asked.
        QCOMPARE(h.toggle(title)->isOn(), wasOn);
        h.lifecycle.paused = h.lifecycle.launchAtLogin = true;
        h.lifecycle.notify();
        QVERIFY(h.toggle(title)->isOn());
    } else {
        QCOMPARE(changedFields(before, h.settings()), QStringList{field});
        QCOMPARE(h.toggle(title)->isOn(), !wasOn);
    }
}

void TestSettingsOverlay::launchAtLoginWithoutAutostart() {
    PanelHarness h;
    h.lifecycle.autostartSupported = false;
    h.lifecycle.notify();
    GallerySwitch* toggle = h.toggle(u"Launch at Login"_qs);
    QVERIFY(!toggle->isEnabled());
    const auto descriptions = toggle->parentWidget()->findChildren<QLabel*>();
    QVERIFY(std::any_of(descriptions.begin(), descriptions.end(),
                        [](QLabel* label) { return label->text() == u"Autostart is not supported on this platform"; }));
    h.tap(toggle);
    QVERIFY(h.lifecycle.launchCalls.isEmpty());
}

void TestSettingsOverlay::fitModeTilesAndTheSectionsThatDependOnThem() {
    PanelHarness h({.fitMode = ArtworkFitMode::edgeToEdge});
    QVERIFY(!h.find(u"mattedSection"_qs)->isVisible());
    QVERIFY(h.find<QLabel>(u"edgeToEdgeNote"_qs)->isVisible());
    const auto tiles = h.panel()->findChildren<GallerySegment*>();
    QCOMPARE(tiles.size(), 2);
    QCOMPARE(tiles[0]->text(), u"Edge-to-Edge"_qs);
    QCOMPARE(tiles[1]->text(), u"Museum Passepartout"_qs);
    QVERIFY(tiles[0]->isSelected() && !tiles[1]->isSelected());
    // Equal widths, one row.
    QCOMPARE(tiles[0]->width(), tiles[1]->width());
    QCOMPARE(tiles[0]->y(), tiles[1]->y());

    const FrameSettings before = h.settings();
    h.tap(tiles[1]);
    QCOMPARE(changedFields(before, h.settings()), QStringList{u"fitMode"_qs});
    QVERIFY(tiles[1]->isSelected() && !tiles[0]->isSelected());
    QVERIFY(h.find(u"mattedSection"_qs)->isVisible());
    QVERIFY(!h.find<QLabel>(u"edgeToEdgeNote"_qs)->isVisible());

    // A tap on the selected tile is still reported and written.
    QSignalSpy notifications(&h.controller(), &ScreensaverController::changed);
    h.tap(tiles[1]);
    QCOMPARE(notifications.count(), 1);
    QCOMPARE(h.settings().fitMode, ArtworkFitMode::smartMat);
}

void TestSettingsOverlay::lightLevelSlider_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("name");
    QTest::newRow("lowest") << 0 << 0.65 << "Dim Night (65%)";
    QTest::newRow("0.75 is still night") << 2 << 0.75 << "Dim Night (75%)";
    QTest::newRow("0.80") << 3 << 0.80 << "Gallery Matte (80%)";
    QTest::newRow("0.95") << 6 << 0.95 << "Gallery Matte (95%)";
    QTest::newRow("full") << 7 << 1.0 << "Full Digital (100%)";
}

void TestSettingsOverlay::lightLevelSlider() {
    QFETCH(int, step);
    QFETCH(double, factor);
    QFETCH(QString, name);
    PanelHarness h({.matteDimmingFactor = 0.9});
    auto* slider = h.panel()->findChild<LightLevelSlider*>();
    QVERIFY(slider && slider->isVisible());
    const FrameSettings before = h.settings();
    // A click a little off the step still lands on it.
    const double x = slider->positionOf((65 + 5 * step) / 100.0) + 3;
    h.tapAt(slider, QPoint(int(x), slider->height() - 16));
    QCOMPARE(h.settings().matteDimmingFactor, factor);
    QCOMPARE(changedFields(before, h.settings()), QStringList{u"matteDimmingFactor"_qs});
    QCOMPARE(h.find<QLabel>(u"lightLevelName"_qs)->text(), name);
}

void TestSettingsOverlay::lightLevelBetweenStepsAndDimmingOff() {
    PanelHarness h({.matteDimmingFactor = 0.72});
    auto* slider = h.panel()->findChild<LightLevelSlider*>();
    QCOMPARE(h.find<QLabel>(u"lightLevelName"_qs)->text(), u"Dim Night (72%)"_qs);
    QCOMPARE(slider->value(), 0.72);
    QVERIFY(slider->positionOf(0.72) > slider->positionOf(0.70));
    QVERIFY(slider->positionOf(0.72) < slider->positionOf(0.75));

    // Dragging across the track writes each step it passes once.
    QSignalSpy chosen(slider, &LightLevelSlider::valueChosen);
    QWindow* window = h.root->windowHandle();
    h.panel()->findChild<QScrollArea*>()->ensureWidgetVisible(slider, 0, 0);
    const int y = slider->height() - 16;
    QTest::mousePress(window, Qt::LeftButton, {},
                      slider->mapTo(h.root.get(), QPoint(int(slider->positionOf(0.70)), y)));
    for (double v : {0.71, 0.75, 0.76, 0.80}) {
        QTest::mouseMove(window, slider->mapTo(h.root.get(), QPoint(int(slider->positionOf(v)), y)));
    }
    QTest::mouseRelease(window, Qt::LeftButton, {},
                        slider->mapTo(h.root.get(), QPoint(int(slider->positionOf(0.80)), y)));
    QCOMPARE(chosen.count(), 3);
    QCOMPARE(h.settings().matteDimmingFactor, 0.80);

    h.tap(h.toggle(u"Gallery Matte Backlight Dimming"_qs));
    QVERIFY(!h.settings().enableAmbientDimming);
    QVERIFY(!h.find(u"lightLevelSection"_qs)->isVisible());
    QCOMPARE(h.settings().matteDimmingFactor, 0.80);
}

void TestSettingsOverlay::unofferedRotationSelectsNoChip() {
    PanelHarness h({.autoCycleSeconds = 420});
    QCOMPARE(h.selectedChips(u"rotationChips"_qs), QStringList());
    QCOMPARE(h.selectedChips(u"idleTimeoutChips"_qs), QStringList{u"3 min"_qs});
}

void TestSettingsOverlay::displayChips() {
    PanelHarness h({.monitorMode = MonitorSelectionMode::primaryOnly});
    const auto chips = h.find(u"displayChips"_qs)->findChildren<GalleryChip*>();
    QCOMPARE(chips.size(), 2);
    QCOMPARE(chips[0]->text(), u"DISPLAY1 (5120×1440 • Ultrawide • Primary)"_qs);
    QCOMPARE(chips[1]->text(), u"DISPLAY2 (1080×1920 • Vertical)"_qs);
    QVERIFY(!h.find(u"pairingSection"_qs)->isVisible());

    // Listed but not choosable outside the chosen-display mode.
    QVERIFY(!chips[0]->isInteractive() && !chips[0]->isSelected());
    const FrameSettings before = h.settings();
    h.tap(chips[1]);
    QCOMPARE(h.settings(), before);

    h.tap(h.chip(u"monitorModeChips"_qs, u"Choose Display"_qs));
    QCOMPARE(h.selectedChips(u"displayChips"_qs), QStringList{chips[0]->text()});
    const FrameSettings choosing = h.settings();
    h.tap(chips[1]);
    QCOMPARE(changedFields(choosing, h.settings()), QStringList{u"selectedDisplayId"_qs});
    QCOMPARE(h.settings().selectedDisplayId, u"202"_qs);
    QCOMPARE(h.selectedChips(u"displayChips"_qs), QStringList{chips[1]->text()});
    // Every tap writes, also on the chosen chip.
    QSignalSpy notifications(&h.controller(), &ScreensaverController::changed);
    h.tap(chips[1]);
    QCOMPARE(notifications.count(), 1);

    h.tap(h.chip(u"monitorModeChips"_qs, u"All Displays (Dual/Multi)"_qs));
    QVERIFY(h.find(u"pairingSection"_qs)->isVisible());
    QCOMPARE(h.selectedChips(u"displayChips"_qs), QStringList());

    // A display list that goes empty takes the chips away.
    h.lifecycle.displayList.clear();
    h.lifecycle.notify();
    QVERIFY(!h.find(u"displayChips"_qs)->isVisible());
}

void TestSettingsOverlay::importsThroughThePicker() {
    PanelHarness h;
    QTemporaryDir images;
    QStringList existing;
    for (int i = 0; i < 5; ++i) {
        existing.append(images.filePath(u"old_%1.png"_qs.arg(i)));
        writeImage(existing.last());
    }
    auto seeded = h.controller().importCustomFiles(existing, u"Personal Collection"_qs);
    QTRY_VERIFY(seeded.isFinished());
    QCOMPARE(h.controller().customArtworkCount(), 5);

    const QString newImages = images.filePath(u"new"_qs);
    QVERIFY(QDir().mkpath(newImages));
    QStringList fresh;
    for (int i = 0; i < 3; ++i) {
        fresh.append(newImages + u"/new_%1.png"_qs.arg(i));
        writeImage(fresh.last());
    }
    h.dialogs.answers = {ProcessResult{0, fresh.join(u'\n') + u'\n', {}}};
    h.tap(h.find(u"addImages"_qs));
    // The total now present, not the three just added.
    QTRY_COMPARE(h.controller().transientStatus(), u"8 custom artworks active"_qs);
    QVERIFY(h.dialogs.programs.last().startsWith(u"/usr/bin/zenity --file-selection --multiple"));
    QCOMPARE(h.controller().customArtworks().last().museum, u"Personal Collection"_qs);
    QTRY_COMPARE(h.find<QLabel>(u"customCount"_qs)->text(), u"8 custom artworks active"_qs);

    // A cancelled dialog changes nothing and says nothing.
    h.controller().showTransientStatus(std::nullopt);
    h.dialogs.answers = {ProcessResult{1, {}, {}}};
    h.tap(h.find(u"addImages"_qs));
    QTRY_VERIFY(h.dialogs.answers.isEmpty());
    QTest::qWait(20);
    QCOMPARE(h.controller().transientStatus(), std::nullopt);
    QCOMPARE(h.controller().customArtworkCount(), 8);

    // Nothing usable in the chosen files.
    const QString text = images.filePath(u"notes.txt"_qs);
    QFile(text).open(QIODevice::WriteOnly);
    h.dialogs.answers = {ProcessResult{0, text + u'\n', {}}};
    h.tap(h.find(u"addImages"_qs));
    QTRY_COMPARE(h.controller().transientStatus(), u"No new supported images (JPG, PNG, WebP) found."_qs);

    // A folder: its images not yet known are added.
    writeImage(newImages + u"/another.png"_qs);
    h.controller().showTransientStatus(std::nullopt);
    h.dialogs.answers = {ProcessResult{0, newImages + u'\n', {}}};
    h.tap(h.find(u"addFolder"_qs));
    QTRY_COMPARE(h.controller().transientStatus(), u"9 custom artworks active"_qs);
    QVERIFY(h.dialogs.programs.last().contains(u"--directory"));
    // A cancelled folder dialog: nothing.
    h.controller().showTransientStatus(std::nullopt);
    h.dialogs.answers = {ProcessResult{1, {}, {}}};
    h.tap(h.find(u"addFolder"_qs));
    QTRY_VERIFY(h.dialogs.answers.isEmpty());
    QTest::qWait(20);
    QCOMPARE(h.controller().transientStatus(), std::nullopt);
}

void TestSettingsOverlay::clearAllAndTheCountLine() {
    PanelHarness h;
    QVERIFY(h.find<QLabel>(u"customEmpty"_qs)->isVisible());
    QVERIFY(!h.find<QLabel>(u"customCount"_qs)->isVisible());
    QTemporaryDir images;
    const QStringList paths{images.filePath(u"a.png"_qs), images.filePath(u"b.png"_qs)};
    for (const QString& path : paths) {
        writeImage(path);
    }
    auto added = h.controller().importCustomFiles(paths, u"Personal Collection"_qs);
    QTRY_VERIFY(added.isFinished());
    QTRY_VERIFY(h.find<QLabel>(u"customCount"_qs)->isVisible());
    QCOMPARE(h.find<QLabel>(u"customCount"_qs)->text(), u"2 custom artworks active"_qs);
    QVERIFY(!h.find<QLabel>(u"customEmpty"_qs)->isVisible());

    h.tap(h.find(u"clearAll"_qs));
    QCOMPARE(h.controller().customArtworkCount(), 0);
    QVERIFY(h.find<QLabel>(u"customEmpty"_qs)->isVisible());
    QCOMPARE(h.find<QLabel>(u"customEmpty"_qs)->text(), u"No custom artworks added yet."_qs);
    QVERIFY(!h.find<QLabel>(u"customCount"_qs)->isVisible());
}

// The hidden paintings, newest first, each with its picture where there still is one, and "Show again".
void TestSettingsOverlay::hiddenPaintingsAreListedWithPicturesAndComeBack() {
    PanelHarness h;
    QVERIFY(h.find<QLabel>(u"hiddenEmpty"_qs)->isVisible());
    QVERIFY(!h.find<QLabel>(u"hiddenCount"_qs)->isVisible());
    QTemporaryDir images;
    const QString own = images.filePath(u"harbour.png"_qs);
    writeImage(own);
    auto added = h.controller().importCustomFiles({own}, u"Personal Collection"_qs);
    QTRY_VERIFY(added.isFinished());
    const QString builtIn = builtInCatalogue().at(2).id;
    const QString personal = h.controller().customArtworks().first().id;
    QVERIFY(h.controller().hideArtwork(builtIn));
    QVERIFY(h.controller().hideArtwork(personal));

    QTRY_VERIFY(h.find<QLabel>(u"hiddenCount"_qs)->isVisible());
    QCOMPARE(h.find<QLabel>(u"hiddenCount"_qs)->text(), u"Hidden paintings: 2"_qs);
    QVERIFY(!h.find<QLabel>(u"hiddenEmpty"_qs)->isVisible());
    const auto rows = [&h] {
        QStringList names;
        for (QWidget* row : h.find(u"hiddenList"_qs)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (row->isVisible()) {
                names.append(row->objectName());
            }
        }
        return names;
    };
    QTRY_COMPARE(rows(), (QStringList{u"hidden-"_qs + personal, u"hidden-"_qs + builtIn}));
    QWidget* personalRow = h.find(u"hidden-"_qs + personal);
    QVERIFY(personalRow->findChild<QLabel*>(u"hiddenTitle"_qs)->text().startsWith(u"harbour\n"_qs));
    // The personal image's own picture, read on a worker.
    QWidget* thumbnail = personalRow->findChild<QWidget*>(u"hiddenPicture"_qs);
    QTRY_COMPARE(thumbnail->grab().toImage().pixelColor(thumbnail->width() / 2, thumbnail->height() / 2),
                 QColor(Qt::darkCyan));

    h.tap(h.find(u"hidden-"_qs + builtIn)->findChild<QWidget*>(u"showAgain"_qs));
    QTRY_COMPARE(h.find<QLabel>(u"hiddenCount"_qs)->text(), u"Hidden paintings: 1"_qs);
    QCOMPARE(h.controller().hiddenArtworks().size(), 1);
    const auto playable = h.controller().playableArtworks();
    QVERIFY(std::any_of(playable.cbegin(), playable.cend(), [&](const Artwork& a) { return a.id == builtIn; }));
    QTRY_COMPARE(rows(), QStringList{u"hidden-"_qs + personal});
}

void TestSettingsOverlay::resetKeepsTheLanguage() {
    PanelHarness h({.bezelStyle = FrameBezelStyle::walnut, .idleTimeoutMinutes = 30, .localeCode = u"de"_qs});
    h.tap(h.find(u"resetSettings"_qs));
    FrameSettings expected = FrameSettings::defaults();
    expected.localeCode = u"de"_qs;
    QCOMPARE(h.settings(), expected);
    QCOMPARE(h.controller().transientStatus(), u"Settings reset to defaults."_qs);
    QCOMPARE(h.selectedChips(u"idleTimeoutChips"_qs), QStringList{u"3 min"_qs});
    QCOMPARE(h.selectedChips(u"languageChips"_qs), QStringList{u"Deutsch"_qs});
}

void TestSettingsOverlay::startAndCloseButtons() {
    PanelHarness h;
    h.tap(h.find(u"startNow"_qs));
    QVERIFY(!h.screen->isSettingsOpen());
    QCOMPARE(h.lifecycle.enterCalls, 1);

    QTest::keyClick(h.root->windowHandle(), Qt::Key_S);
    h.tap(h.find(u"closeButton"_qs));
    QVERIFY(!h.screen->isSettingsOpen());
    QTest::keyClick(h.root->windowHandle(), Qt::Key_S);
    h.tap(h.find(u"closeCross"_qs));
    QVERIFY(!h.screen->isSettingsOpen());

    // In the show (panel opened by a right click) there is nothing to start.
    PanelHarness show({}, DesktopAppMode::screensaver);
    QVERIFY(!show.find(u"startNow"_qs)->isVisible());
    QVERIFY(show.find(u"closeButton"_qs)->isVisible());
}

void TestSettingsOverlay::lifecycleBlocksFollowItsNotifications() {
    PanelHarness h;
    QVERIFY(!h.find(u"idleUnsupportedWarning"_qs)->isVisible());
    QVERIFY(!h.find(u"updateBox"_qs)->isVisible());
    QVERIFY(!h.find(u"upToDate"_qs)->isVisible());

    h.lifecycle.idleUnsupported = true;
    h.lifecycle.checking = true;
    h.lifecycle.notify();
    QVERIFY(h.find(u"idleUnsupportedWarning"_qs)->isVisible());
    auto* check = h.find<GalleryButton>(u"checkForUpdates"_qs);
    QVERIFY(check->isBusy());
    QVERIFY(!check->isEnabled());
    h.tap(check);
    QCOMPARE(h.lifecycle.checkCalls, 0);

    h.lifecycle.checking = false;
    h.lifecycle.checked = true;
    h.lifecycle.notify();
    QVERIFY(!check->isBusy() && check->isEnabled());
    QVERIFY(h.find(u"upToDate"_qs)->isVisible());
    QCOMPARE(h.find<QLabel>(u"upToDate"_qs)->text(), u"Up to date"_qs);
    h.tap(check);
    QCOMPARE(h.lifecycle.checkCalls, 1);

    // A check without an answer never reads as up to date.
    h.lifecycle.checkFailed = true;
    h.lifecycle.notify();
    QCOMPARE(h.find<QLabel>(u"upToDate"_qs)->text(), u"Could not check for updates"_qs);
    h.lifecycle.checkFailed = false;
    h.lifecycle.notify();
    QCOMPARE(h.find<QLabel>(u"upToDate"_qs)->text(), u"Up to date"_qs);

    h.lifecycle.update = UpdateInfo{u"1.4.0"_qs, {}, u"https://example.org/get"_qs, false};
    h.lifecycle.notify();
    QVERIFY(!h.find(u"upToDate"_qs)->isVisible());
    QVERIFY(h.find(u"updateBox"_qs)->isVisible());
    QCOMPARE(h.find<QLabel>(u"updateTitle"_qs)->text(), u"Update available: v1.4.0"_qs);
    h.tap(h.find(u"updateDownload"_qs));
    QCOMPARE(h.lifecycle.downloadCalls, 1);
}

void TestSettingsOverlay::panelFitsTheWindow() {
    PanelHarness h;
    const QRect panel = h.panel()->geometry();
    QVERIFY(panel.width() <= SettingsOverlay::maxPanelWidth);
    QVERIFY(panel.height() <= SettingsOverlay::maxPanelHeight);
    QVERIFY(QRect(24, 24, 680 - 48, 600 - 48).contains(panel));
    QCOMPARE(panel.center().x(), h.screen->rect().center().x());

    // A small window: the panel keeps its margin and scrolls.
    h.root->resize(500, 420);
    QTRY_COMPARE(h.panel()->geometry(), QRect(24, 24, 500 - 48, 420 - 48));
    QVERIFY(h.panel()->findChild<QScrollArea*>()->verticalScrollBar()->maximum() > 0);
}

void TestSettingsOverlay::languageChosenInThePanelAppliesAtOnce() {
    PanelHarness h({}, DesktopAppMode::preview, true);
    QCOMPARE(h.find<QLabel>(u"settingsTitle"_qs)->text(), u"VELANTO — SETTINGS"_qs);
    // The chip that asks for the change is inside the panel the change replaces.
    h.tap(h.chip(u"languageChips"_qs, u"Deutsch"_qs));
    QVERIFY(h.screen->isSettingsOpen());
    QTRY_VERIFY(h.panel() && h.panel()->isVisible());
    const QString german = lookupAppLocalizations(QLocale(u"de"_qs))->settingsTitle();
    QCOMPARE(h.find<QLabel>(u"settingsTitle"_qs)->text(), german);
    QCOMPARE(h.selectedChips(u"languageChips"_qs), QStringList{u"Deutsch"_qs});

    // Another notification in the same language keeps the same panel.
    QPointer<SettingsOverlay> panel = h.panel();
    h.tap(h.toggle(lookupAppLocalizations(QLocale(u"de"_qs))->toggleCanvasTextureTitle()));
    QCOMPARE(h.panel(), panel.data());
}

QTEST_MAIN(TestSettingsOverlay)
#include "tst_settings_overlay.moc"
