// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "l10n/AppLocalizations.h"

#include "l10n/LocaleHelper.h"

#include <QObject>
#include <stdexcept>

namespace velanto {

namespace {

const QString kScopeName = QStringLiteral("velanto.l10n.scope");

// Carries a view tree's table as a child of the tree's root.
class LocalizationScope : public QObject {
public:
    LocalizationScope(QObject* root, std::shared_ptr<const AppLocalizations> table)
        : QObject(root), table(std::move(table)) {
        setObjectName(kScopeName);
    }
    std::shared_ptr<const AppLocalizations> table;
};

LocalizationScope* scopeAt(const QObject* node) {
    return dynamic_cast<LocalizationScope*>(node->findChild<QObject*>(kScopeName, Qt::FindDirectChildrenOnly));
}

template <class Table> std::unique_ptr<AppLocalizations> make() {
    return std::make_unique<Table>();
}

} // namespace

AppLocalizations::AppLocalizations(const QString& languageCode) : _languageCode(languageCode) {
    // The tables are compiled in; an uncompressed resource is read in place, without file access.
    [[maybe_unused]] const bool loaded = _translator.load(QStringLiteral(":/i18n/velanto_%1.qm").arg(languageCode));
    Q_ASSERT_X(loaded, "AppLocalizations", "text table missing from the resources");
}

AppLocalizations::~AppLocalizations() = default;

QString AppLocalizations::_text(Source source) const {
    const QString text = _translator.translate("AppLocalizations", source.text, source.key);
    // A message missing from a table shows the English text rather than nothing.
    return text.isEmpty() ? QString::fromUtf8(source.text) : text;
}

std::shared_ptr<const AppLocalizations> AppLocalizations::of(const QObject* node) {
    for (; node; node = node->parent()) {
        if (const LocalizationScope* scope = scopeAt(node)) {
            return scope->table;
        }
    }
    return nullptr;
}

void AppLocalizations::provide(QObject* root, std::shared_ptr<const AppLocalizations> table) {
    if (LocalizationScope* scope = scopeAt(root)) {
        scope->table = std::move(table);
    } else {
        new LocalizationScope(root, std::move(table));
    }
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale) {
    using Factory = std::unique_ptr<AppLocalizations> (*)();
    static const std::pair<QStringView, Factory> tables[] = {
        {u"de", make<AppLocalizationsDe>}, {u"en", make<AppLocalizationsEn>}, {u"es", make<AppLocalizationsEs>},
        {u"fr", make<AppLocalizationsFr>}, {u"it", make<AppLocalizationsIt>}, {u"ja", make<AppLocalizationsJa>},
        {u"tr", make<AppLocalizationsTr>}, {u"zh", make<AppLocalizationsZh>},
    };
    const QString code = languageCodeOf(locale);
    for (const auto& [tableCode, create] : tables) {
        if (code == tableCode) {
            return create();
        }
    }
    throw std::invalid_argument(
        QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". Supported languages: %2.")
            .arg(locale.name(), supportedLanguageCodes().join(QStringLiteral(", ")))
            .toStdString());
}

bool AppLocalizationsDelegate::isSupported(const QLocale& locale) const {
    return supportedLanguageCodes().contains(languageCodeOf(locale));
}

QFuture<std::shared_ptr<const AppLocalizations>> AppLocalizationsDelegate::load(const QLocale& locale) const {
    return QtFuture::makeReadyFuture(std::shared_ptr<const AppLocalizations>(lookupAppLocalizations(locale)));
}

QString AppLocalizations::addArtworkFilesButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Add Images", "addArtworkFilesButton"));
}

QString AppLocalizations::addArtworkFolderButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Add Folder", "addArtworkFolderButton"));
}

QString AppLocalizations::appTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Velanto", "appTitle"));
}

QString AppLocalizations::appVersionLabel(const QString& version) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Velanto v%1", "appVersionLabel")).arg(version);
}

QString AppLocalizations::bezelMatteWhite() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Gallery White", "bezelMatteWhite"));
}

QString AppLocalizations::bezelMonitorBezel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Monitor Bezel (Shadow)", "bezelMonitorBezel"));
}

QString AppLocalizations::bezelNone() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Frameless", "bezelNone"));
}

QString AppLocalizations::bezelOak() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Natural Oak", "bezelOak"));
}

QString AppLocalizations::bezelObsidianBlack() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Obsidian Black", "bezelObsidianBlack"));
}

QString AppLocalizations::bezelWalnut() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Walnut", "bezelWalnut"));
}

QString AppLocalizations::checkForUpdatesButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Check for updates", "checkForUpdatesButton"));
}

QString AppLocalizations::clearCustomArtworksButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Clear All", "clearCustomArtworksButton"));
}

QString AppLocalizations::closeButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Close", "closeButton"));
}

QString AppLocalizations::customArtworkMuseumLabel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Personal Collection", "customArtworkMuseumLabel"));
}

QString AppLocalizations::customArtworkRemovedStatus(const QString& title) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Removed from My Artworks: %1", "customArtworkRemovedStatus"))
        .arg(title);
}

QString AppLocalizations::customArtworksNoneFound() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "No new supported images (JPG, PNG, WebP) found.",
                                    "customArtworksNoneFound"));
}

QString AppLocalizations::dualMonitorPairingLabel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Multi-Monitor Artwork Pairing", "dualMonitorPairingLabel"));
}

QString AppLocalizations::dualPairingIndependent() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Independent by Orientation", "dualPairingIndependent"));
}

QString AppLocalizations::dualPairingSameArtwork() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Same Artwork", "dualPairingSameArtwork"));
}

QString AppLocalizations::fitModeEdgeToEdgeDesc() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Fills the display without distorting aspect ratio",
                                    "fitModeEdgeToEdgeDesc"));
}

QString AppLocalizations::fitModeEdgeToEdgeTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Edge-to-Edge", "fitModeEdgeToEdgeTitle"));
}

QString AppLocalizations::fitModeSmartMatDesc() const {
    return _text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Original ratio with mat board & frame", "fitModeSmartMatDesc"));
}

QString AppLocalizations::fitModeSmartMatTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Museum Passepartout", "fitModeSmartMatTitle"));
}

QString AppLocalizations::hoursCount(int hours) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "%1 h", "hoursCount")).arg(hours);
}

QString AppLocalizations::idleDetectionUnsupportedWarning() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                    "Automatic idle detection is unavailable in this desktop session; you can still "
                                    "start Velanto manually from the tray or preview.",
                                    "idleDetectionUnsupportedWarning"));
}

QString AppLocalizations::idleTimeoutOsSleepNote() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                    "Note: If your OS locks or sleeps the display sooner than this interval, Velanto "
                                    "cannot activate or remain visible over the lock screen.",
                                    "idleTimeoutOsSleepNote"));
}

QString AppLocalizations::lightLevelDimNight(int percent) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Dim Night (%1%)", "lightLevelDimNight")).arg(percent);
}

QString AppLocalizations::lightLevelFullDigital() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Full Digital (100%)", "lightLevelFullDigital"));
}

QString AppLocalizations::lightLevelGalleryMatte(int percent) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Gallery Matte (%1%)", "lightLevelGalleryMatte")).arg(percent);
}

QString AppLocalizations::matAntiqueGray() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Museum Gray", "matAntiqueGray"));
}

QString AppLocalizations::matModernWhite() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Modern White", "matModernWhite"));
}

QString AppLocalizations::matNone() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "No Mat", "matNone"));
}

QString AppLocalizations::matteLightLevelLabel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Canvas Matte Light Level:", "matteLightLevelLabel"));
}

QString AppLocalizations::matWarmCream() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Warm Cream", "matWarmCream"));
}

QString AppLocalizations::minutesCount(int minutes) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "%1 min", "minutesCount")).arg(minutes);
}

QString AppLocalizations::monitorAllMonitors() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "All Displays (Dual/Multi)", "monitorAllMonitors"));
}

QString AppLocalizations::monitorModeLabel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Monitor Selection", "monitorModeLabel"));
}

QString AppLocalizations::monitorPrimaryOnly() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Primary Display", "monitorPrimaryOnly"));
}

QString AppLocalizations::monitorSelectedMonitor() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Choose Display", "monitorSelectedMonitor"));
}

QString AppLocalizations::museumBudgetLabel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Disk space for downloaded paintings", "museumBudgetLabel"));
}

QString AppLocalizations::museumCollectionsIntro() const {
    return _text(
        QT_TRANSLATE_NOOP3("AppLocalizations",
                           "Public-domain paintings from open-access collections, each large enough to look sharp on "
                           "your screen, downloaded while Velanto waits in the tray. Nothing is downloaded until you "
                           "turn a collection on.",
                           "museumCollectionsIntro"));
}

QString AppLocalizations::museumCommonsDesc() const {
    return _text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Photographs of paintings chosen as the best on Wikimedia Commons; public domain and CC0 only",
        "museumCommonsDesc"));
}

QString AppLocalizations::museumMeteredDesc() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                    "Otherwise scheduled downloads wait for a network without a data cap",
                                    "museumMeteredDesc"));
}

QString AppLocalizations::museumMeteredTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Download on Metered Connections", "museumMeteredTitle"));
}

QString AppLocalizations::museumPaintingsCount(int count) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "%1 paintings downloaded", "museumPaintingsCount")).arg(count);
}

QString AppLocalizations::museumPaintingsNone() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "No paintings downloaded yet", "museumPaintingsNone"));
}

QString AppLocalizations::museumPaintingsOne() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "1 painting downloaded", "museumPaintingsOne"));
}

QString AppLocalizations::museumRefreshNowButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Refresh now", "museumRefreshNowButton"));
}

QString AppLocalizations::museumRemoveDownloadedButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Remove downloaded paintings", "museumRemoveDownloadedButton"));
}

QString AppLocalizations::museumSmkDesc() const {
    return _text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Danish and European paintings from the National Gallery of Denmark, at the size of your screen",
        "museumSmkDesc"));
}

QString AppLocalizations::museumStatusBudgetFull() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "The disk space is used up: choose more or remove paintings",
                                    "museumStatusBudgetFull"));
}

QString AppLocalizations::museumStatusCancelled() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Paused while Velanto was showing; continues in the tray",
                                    "museumStatusCancelled"));
}

QString AppLocalizations::museumStatusLastRefresh(const QString& when) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Last refresh: %1", "museumStatusLastRefresh")).arg(when);
}

QString AppLocalizations::museumStatusMetered() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Skipped on a metered connection", "museumStatusMetered"));
}

QString AppLocalizations::museumStatusNever() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Not refreshed yet", "museumStatusNever"));
}

QString AppLocalizations::museumStatusNoConnection() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "No connection to the museums; the paintings already here stay",
                                    "museumStatusNoConnection"));
}

QString AppLocalizations::museumStatusOff() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Turn on a museum to bring its paintings to the wall",
                                    "museumStatusOff"));
}

QString AppLocalizations::museumStatusRateLimited(const QString& museums) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "%1 is not answering at the moment; trying again later",
                                    "museumStatusRateLimited"))
        .arg(museums);
}

QString AppLocalizations::museumStatusRunning(int done, int total) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Downloading paintings: %1 of %2", "museumStatusRunning"))
        .arg(done)
        .arg(total);
}

QString AppLocalizations::museumStatusTimedOut(const QString& museums) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "%1 stopped sending part way; trying again later",
                                    "museumStatusTimedOut"))
        .arg(museums);
}

QString AppLocalizations::museumStatusUnavailable(const QString& museums) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "%1 did not answer as expected; trying again tomorrow",
                                    "museumStatusUnavailable"))
        .arg(museums);
}

QString AppLocalizations::museumStatusUnreachable(const QString& museums) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "%1 could not be reached", "museumStatusUnreachable"))
        .arg(museums);
}

QString AppLocalizations::myArtworksCount(int count) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "%1 custom artworks active", "myArtworksCount")).arg(count);
}

QString AppLocalizations::myArtworksEmpty() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "No custom artworks added yet.", "myArtworksEmpty"));
}

QString AppLocalizations::nextArtworkButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Next painting", "nextArtworkButton"));
}

QString AppLocalizations::onboardingBody() const {
    return _text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Velanto activates automatically when your computer is idle and lives quietly in your system tray when closed. "
        "Open Settings anytime with the gear icon, right-click, or the S key.",
        "onboardingBody"));
}

QString AppLocalizations::onboardingGotItButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Got it", "onboardingGotItButton"));
}

QString AppLocalizations::onboardingOpenSettingsButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Open Settings", "onboardingOpenSettingsButton"));
}

QString AppLocalizations::onboardingTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Welcome to Velanto", "onboardingTitle"));
}

QString AppLocalizations::orientationAll() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "All", "orientationAll"));
}

QString AppLocalizations::orientationAutoMatch() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Auto Match Screen", "orientationAutoMatch"));
}

QString AppLocalizations::orientationBadgeLandscape() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Wide", "orientationBadgeLandscape"));
}

QString AppLocalizations::orientationBadgePortrait() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Vertical", "orientationBadgePortrait"));
}

QString AppLocalizations::orientationBadgeUltrawide() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Ultrawide", "orientationBadgeUltrawide"));
}

QString AppLocalizations::orientationLandscapeOnly() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Wide", "orientationLandscapeOnly"));
}

QString AppLocalizations::orientationPortraitOnly() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Vertical", "orientationPortraitOnly"));
}

QString AppLocalizations::orientationPreferenceLabel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Artwork Orientation", "orientationPreferenceLabel"));
}

QString AppLocalizations::previousArtworkButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Previous painting", "previousArtworkButton"));
}

QString AppLocalizations::removeCustomArtworkButton(const QString& title) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Remove %1", "removeCustomArtworkButton")).arg(title);
}

QString AppLocalizations::removeCurrentCustomArtworkButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Remove this image", "removeCurrentCustomArtworkButton"));
}

QString AppLocalizations::previewSettingsTooltip() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Settings (S)", "previewSettingsTooltip"));
}

QString AppLocalizations::previewStartScreensaverTooltip() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Start Art Frame", "previewStartScreensaverTooltip"));
}

QString AppLocalizations::primaryMonitorBadge() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Primary", "primaryMonitorBadge"));
}

QString AppLocalizations::resetSettingsButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Reset settings", "resetSettingsButton"));
}

QString AppLocalizations::resetSettingsDone() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Settings reset to defaults.", "resetSettingsDone"));
}

QString AppLocalizations::edgeToEdgeModeNote() const {
    return _text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Edge-to-Edge Mode: Aspect ratio is strictly preserved while focusing on the focal point full-bleed.",
        "edgeToEdgeModeNote"));
}

QString AppLocalizations::screenOffNever() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Never", "screenOffNever"));
}

QString AppLocalizations::screenOffNote() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                    "Counted from the start of the show. The painting stays while the screen sleeps; "
                                    "any key or mouse movement wakes it and ends the show.",
                                    "screenOffNote"));
}

QString AppLocalizations::secondsCount(int seconds) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "%1 sec", "secondsCount")).arg(seconds);
}

QString AppLocalizations::sectionArtworkRotation() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "ARTWORK ROTATION INTERVAL", "sectionArtworkRotation"));
}

QString AppLocalizations::sectionBezelStyle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "FRAME BEZEL", "sectionBezelStyle"));
}

QString AppLocalizations::sectionDesktopSystem() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "DESKTOP & SYSTEM", "sectionDesktopSystem"));
}

QString AppLocalizations::sectionDisplayMode() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "DISPLAY MODE", "sectionDisplayMode"));
}

QString AppLocalizations::sectionDisplayOrientation() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "DISPLAY & ORIENTATION", "sectionDisplayOrientation"));
}

QString AppLocalizations::sectionIdleTimeout() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "ART FRAME IDLE TIMEOUT", "sectionIdleTimeout"));
}

QString AppLocalizations::sectionLanguage() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "LANGUAGE", "sectionLanguage"));
}

QString AppLocalizations::sectionMatStyle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "MAT (PASSEPARTOUT) STYLE", "sectionMatStyle"));
}

QString AppLocalizations::sectionMuseumCollections() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "MUSEUM COLLECTIONS", "sectionMuseumCollections"));
}

QString AppLocalizations::sectionMyArtworks() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "MY ARTWORKS", "sectionMyArtworks"));
}

QString AppLocalizations::sectionScreenOff() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "TURN THE SCREEN OFF AFTER", "sectionScreenOff"));
}

QString AppLocalizations::settingsSubtitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Click to change settings; right-click or press Esc to close.",
                                    "settingsSubtitle"));
}

QString AppLocalizations::settingsTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "VELANTO — SETTINGS", "settingsTitle"));
}

QString AppLocalizations::startScreensaverNowButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Start Velanto Now", "startScreensaverNowButton"));
}

QString AppLocalizations::statusLightDimNight() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Dim Gallery Night Light (72%)", "statusLightDimNight"));
}

QString AppLocalizations::statusLightFull() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Full Digital Monitor Brightness (100%)", "statusLightFull"));
}

QString AppLocalizations::statusLightGallery() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Gallery Matte Canvas Light (85% - Natural Gallery)",
                                    "statusLightGallery"));
}

QString AppLocalizations::systemLanguageLabel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "System Default", "systemLanguageLabel"));
}

QString AppLocalizations::toggleAmbientDimmingDesc() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Softens harsh LED glare for a natural gallery canvas look",
                                    "toggleAmbientDimmingDesc"));
}

QString AppLocalizations::toggleAmbientDimmingTitle() const {
    return _text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Gallery Matte Backlight Dimming", "toggleAmbientDimmingTitle"));
}

QString AppLocalizations::toggleBurnInCareDesc() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                    "Every few minutes the whole picture glides a few pixels, too slowly to notice, "
                                    "and the plaque takes a new place with each painting.",
                                    "toggleBurnInCareDesc"));
}

QString AppLocalizations::toggleBurnInCareTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Protect the screen from burn-in", "toggleBurnInCareTitle"));
}

QString AppLocalizations::toggleCanvasTextureDesc() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Adds subtle physical oil-on-canvas matte grain",
                                    "toggleCanvasTextureDesc"));
}

QString AppLocalizations::toggleCanvasTextureTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Canvas Texture", "toggleCanvasTextureTitle"));
}

QString AppLocalizations::toggleLaunchAtLoginDesc() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Starts silently in the system tray at login",
                                    "toggleLaunchAtLoginDesc"));
}

QString AppLocalizations::toggleLaunchAtLoginTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Launch at Login", "toggleLaunchAtLoginTitle"));
}

QString AppLocalizations::toggleLaunchAtLoginUnsupported() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Autostart is not supported on this platform",
                                    "toggleLaunchAtLoginUnsupported"));
}

QString AppLocalizations::toggleLockOnExitDesc() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Triggers the OS lock screen when exiting the art frame",
                                    "toggleLockOnExitDesc"));
}

QString AppLocalizations::toggleLockOnExitTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Lock Screen on Exit", "toggleLockOnExitTitle"));
}

QString AppLocalizations::toggleMuseumPlaqueDesc() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Displays artwork title and museum at the bottom",
                                    "toggleMuseumPlaqueDesc"));
}

QString AppLocalizations::toggleMuseumPlaqueTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Museum Info Plaque", "toggleMuseumPlaqueTitle"));
}

QString AppLocalizations::togglePauseAutoDesc() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Temporarily pauses automatic activation on idle",
                                    "togglePauseAutoDesc"));
}

QString AppLocalizations::togglePauseAutoTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Pause Auto Activation", "togglePauseAutoTitle"));
}

QString AppLocalizations::trayLaunchAtLogin() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Launch at Login", "trayLaunchAtLogin"));
}

QString AppLocalizations::trayOpenPreview() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Open Preview Window", "trayOpenPreview"));
}

QString AppLocalizations::trayPauseAuto() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Pause Auto Activation", "trayPauseAuto"));
}

QString AppLocalizations::trayQuit() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Quit", "trayQuit"));
}

QString AppLocalizations::traySettings() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Settings…", "traySettings"));
}

QString AppLocalizations::trayStartScreensaver() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Start Velanto", "trayStartScreensaver"));
}

QString AppLocalizations::traySupport() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Support / Feedback", "traySupport"));
}

QString AppLocalizations::trayTooltipActive(int minutes) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Velanto — Active (%1 min)", "trayTooltipActive")).arg(minutes);
}

QString AppLocalizations::trayTooltipPaused() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Velanto — Paused", "trayTooltipPaused"));
}

QString AppLocalizations::trayTooltipRunning() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Velanto — Art Frame Active", "trayTooltipRunning"));
}

QString AppLocalizations::updateAvailableTitle(const QString& version) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Update available: v%1", "updateAvailableTitle")).arg(version);
}

QString AppLocalizations::updateDismissButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Skip this version", "updateDismissButton"));
}

QString AppLocalizations::updateDownloadButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Download", "updateDownloadButton"));
}

QString AppLocalizations::updateForcedBody() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "You must update Velanto to continue.", "updateForcedBody"));
}

QString AppLocalizations::updateForcedTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Update Required", "updateForcedTitle"));
}

QString AppLocalizations::upToDateStatus() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Up to date", "upToDateStatus"));
}

QString AppLocalizations::updateCheckFailedStatus() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Could not check for updates", "updateCheckFailedStatus"));
}

QString AppLocalizations::welcomeMuseumsDesc() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                    "Public-domain paintings from open collections, each one sharp on your screen",
                                    "welcomeMuseumsDesc"));
}

QString AppLocalizations::welcomeMuseumsTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Paintings from Great Museums", "welcomeMuseumsTitle"));
}

QString AppLocalizations::aboutCreditLabel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Credit", "aboutCreditLabel"));
}

QString AppLocalizations::aboutDateLabel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Date", "aboutDateLabel"));
}

QString AppLocalizations::aboutDimensionsLabel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Dimensions", "aboutDimensionsLabel"));
}

QString AppLocalizations::aboutMediumLabel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Medium", "aboutMediumLabel"));
}

QString AppLocalizations::aboutMuseumLabel() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Museum", "aboutMuseumLabel"));
}

QString AppLocalizations::aboutOpenMuseumPage() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Open the museum's page", "aboutOpenMuseumPage"));
}

QString AppLocalizations::aboutPaintingTitle() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "About This Painting", "aboutPaintingTitle"));
}

QString AppLocalizations::hiddenPaintingsCount(int count) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Hidden paintings: %1", "hiddenPaintingsCount")).arg(count);
}

QString AppLocalizations::hiddenPaintingsEmpty() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                    "No hidden paintings. Press H during the show, or use the preview or the tray "
                                    "menu, to hide one you never want to see again.",
                                    "hiddenPaintingsEmpty"));
}

QString AppLocalizations::previewAboutTooltip() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "About this painting (A)", "previewAboutTooltip"));
}

QString AppLocalizations::previewFavouriteTooltip() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Favourite (L)", "previewFavouriteTooltip"));
}

QString AppLocalizations::previewHideTooltip() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Hide this painting for good (H)", "previewHideTooltip"));
}

QString AppLocalizations::sectionHiddenPaintings() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "HIDDEN PAINTINGS", "sectionHiddenPaintings"));
}

QString AppLocalizations::showAgainButton() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Show again", "showAgainButton"));
}

QString AppLocalizations::statusFavouriteAdded(const QString& title) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "♥ Added to favourites: %1", "statusFavouriteAdded"))
        .arg(title);
}

QString AppLocalizations::statusFavouriteRemoved(const QString& title) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Removed from favourites: %1", "statusFavouriteRemoved"))
        .arg(title);
}

QString AppLocalizations::statusHideLastRefused() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "The last painting on the wall cannot be hidden",
                                    "statusHideLastRefused"));
}

QString AppLocalizations::statusPaintingHidden(const QString& title) const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Hidden: “%1” will not be shown again", "statusPaintingHidden"))
        .arg(title);
}

QString AppLocalizations::trayAboutPainting() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "About This Painting…", "trayAboutPainting"));
}

QString AppLocalizations::trayFavouritePainting() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Favourite This Painting", "trayFavouritePainting"));
}

QString AppLocalizations::trayHidePainting() const {
    return _text(QT_TRANSLATE_NOOP3("AppLocalizations", "Hide This Painting", "trayHidePainting"));
}

} // namespace velanto
