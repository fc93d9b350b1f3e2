// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QFuture>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

class QObject;

namespace velanto {

// Every text the user reads, in one language. The texts live in the Qt Linguist tables under
// l10n/translations; each table object holds its own translator, so the tray and the screens can use
// different languages at the same time. Create one through lookupAppLocalizations or a final subclass.
class AppLocalizations {
public:
    virtual ~AppLocalizations();
    AppLocalizations(const AppLocalizations&) = delete;
    AppLocalizations& operator=(const AppLocalizations&) = delete;

    // "de", "en", "es", "fr", "it", "ja", "tr" or "zh".
    QString languageCode() const { return _languageCode; }

    // The table that the nearest ancestor of `node` (or `node` itself) was given by provide(), or none.
    static std::shared_ptr<const AppLocalizations> of(const QObject* node);
    // Makes `table` what of() finds at `root` and below it; replaces what `root` was given before.
    static void provide(QObject* root, std::shared_ptr<const AppLocalizations> table);

    QString aboutCreditLabel() const;
    QString aboutDateLabel() const;
    QString aboutDimensionsLabel() const;
    QString aboutMediumLabel() const;
    QString aboutMuseumLabel() const;
    QString aboutOpenMuseumPage() const;
    QString aboutPaintingTitle() const;
    QString addArtworkFilesButton() const;
    QString addArtworkFolderButton() const;
    QString appTitle() const;
    QString appVersionLabel(const QString& version) const;
    QString bezelMatteWhite() const;
    QString bezelMonitorBezel() const;
    QString bezelNone() const;
    QString bezelOak() const;
    QString bezelObsidianBlack() const;
    QString bezelWalnut() const;
    QString checkForUpdatesButton() const;
    QString clearCustomArtworksButton() const;
    QString closeButton() const;
    QString customArtworkMuseumLabel() const;
    QString customArtworkRemovedStatus(const QString& title) const;
    QString customArtworksNoneFound() const;
    QString dualMonitorPairingLabel() const;
    QString dualPairingIndependent() const;
    QString dualPairingSameArtwork() const;
    QString edgeToEdgeModeNote() const;
    QString fitModeEdgeToEdgeDesc() const;
    QString fitModeEdgeToEdgeTitle() const;
    QString fitModeSmartMatDesc() const;
    QString fitModeSmartMatTitle() const;
    QString hiddenPaintingsCount(int count) const;
    QString hiddenPaintingsEmpty() const;
    QString hoursCount(int hours) const;
    QString idleDetectionUnsupportedWarning() const;
    QString idleTimeoutOsSleepNote() const;
    QString lightLevelDimNight(int percent) const;
    QString lightLevelFullDigital() const;
    QString lightLevelGalleryMatte(int percent) const;
    QString matAntiqueGray() const;
    QString matModernWhite() const;
    QString matNone() const;
    QString matteLightLevelLabel() const;
    QString matWarmCream() const;
    QString minutesCount(int minutes) const;
    QString monitorAllMonitors() const;
    QString monitorModeLabel() const;
    QString monitorPrimaryOnly() const;
    QString monitorSelectedMonitor() const;
    QString museumBudgetLabel() const;
    QString museumCollectionsIntro() const;
    QString museumCommonsDesc() const;
    QString museumMeteredDesc() const;
    QString museumMeteredTitle() const;
    QString museumPaintingsCount(int count) const;
    QString museumPaintingsNone() const;
    QString museumPaintingsOne() const;
    QString museumRefreshNowButton() const;
    QString museumRemoveDownloadedButton() const;
    QString museumSmkDesc() const;
    QString museumStatusBudgetFull() const;
    QString museumStatusCancelled() const;
    QString museumStatusLastRefresh(const QString& when) const;
    QString museumStatusMetered() const;
    QString museumStatusNever() const;
    QString museumStatusNoConnection() const;
    QString museumStatusOff() const;
    QString museumStatusRateLimited(const QString& museums) const;
    QString museumStatusRunning(int done, int total) const;
    QString museumStatusTimedOut(const QString& museums) const;
    QString museumStatusUnavailable(const QString& museums) const;
    QString museumStatusUnreachable(const QString& museums) const;
    QString myArtworksCount(int count) const;
    QString myArtworksEmpty() const;
    QString nextArtworkButton() const;
    QString onboardingBody() const;
    QString onboardingGotItButton() const;
    QString onboardingOpenSettingsButton() const;
    QString onboardingTitle() const;
    QString orientationAll() const;
    QString orientationAutoMatch() const;
    QString orientationBadgeLandscape() const;
    QString orientationBadgePortrait() const;
    QString orientationBadgeUltrawide() const;
    QString orientationLandscapeOnly() const;
    QString orientationPortraitOnly() const;
    QString orientationPreferenceLabel() const;
    QString previewAboutTooltip() const;
    QString previewFavouriteTooltip() const;
    QString previewHideTooltip() const;
    QString previewSettingsTooltip() const;
    QString previewStartScreensaverTooltip() const;
    QString previousArtworkButton() const;
    QString primaryMonitorBadge() const;
    QString removeCurrentCustomArtworkButton() const;
    QString removeCustomArtworkButton(const QString& title) const;
    QString resetSettingsButton() const;
    QString resetSettingsDone() const;
    QString screenOffNever() const;
    QString screenOffNote() const;
    QString secondsCount(int seconds) const;
    QString sectionArtworkRotation() const;
    QString sectionBezelStyle() const;
    QString sectionDesktopSystem() const;
    QString sectionDisplayMode() const;
    QString sectionDisplayOrientation() const;
    QString sectionHiddenPaintings() const;
    QString sectionIdleTimeout() const;
    QString sectionLanguage() const;
    QString sectionMatStyle() const;
    QString sectionMuseumCollections() const;
    QString sectionMyArtworks() const;
    QString sectionScreenOff() const;
    QString settingsSubtitle() const;
    QString settingsTitle() const;
    QString showAgainButton() const;
    QString startScreensaverNowButton() const;
    QString statusFavouriteAdded(const QString& title) const;
    QString statusFavouriteRemoved(const QString& title) const;
    QString statusHideLastRefused() const;
    QString statusLightDimNight() const;
    QString statusLightFull() const;
    QString statusLightGallery() const;
    QString statusPaintingHidden(const QString& title) const;
    QString systemLanguageLabel() const;
    QString toggleAmbientDimmingDesc() const;
    QString toggleAmbientDimmingTitle() const;
    QString toggleBurnInCareDesc() const;
    QString toggleBurnInCareTitle() const;
    QString toggleCanvasTextureDesc() const;
    QString toggleCanvasTextureTitle() const;
    QString toggleLaunchAtLoginDesc() const;
    QString toggleLaunchAtLoginTitle() const;
    QString toggleLaunchAtLoginUnsupported() const;
    QString toggleLockOnExitDesc() const;
    QString toggleLockOnExitTitle() const;
    QString toggleMuseumPlaqueDesc() const;
    QString toggleMuseumPlaqueTitle() const;
    QString togglePauseAutoDesc() const;
    QString togglePauseAutoTitle() const;
    QString trayAboutPainting() const;
    QString trayFavouritePainting() const;
    QString trayHidePainting() const;
    QString trayLaunchAtLogin() const;
    QString trayOpenPreview() const;
    QString trayPauseAuto() const;
    QString trayQuit() const;
    QString traySettings() const;
    QString trayStartScreensaver() const;
    QString traySupport() const;
    QString trayTooltipActive(int minutes) const;
    QString trayTooltipPaused() const;
    QString trayTooltipRunning() const;
    QString updateAvailableTitle(const QString& version) const;
    QString updateDismissButton() const;
    QString updateDownloadButton() const;
    QString updateForcedBody() const;
    QString updateForcedTitle() const;
    QString upToDateStatus() const;
    QString updateCheckFailedStatus() const;
    QString welcomeMuseumsDesc() const;
    QString welcomeMuseumsTitle() const;

protected:
    explicit AppLocalizations(const QString& languageCode);

private:
    struct Source {
        const char* text;
        const char* key;
    };
    QString _text(Source source) const;

    QString _languageCode;
    QTranslator _translator;
};

class AppLocalizationsDe final : public AppLocalizations {
public:
    AppLocalizationsDe() : AppLocalizations(QStringLiteral("de")) {}
};
class AppLocalizationsEn final : public AppLocalizations {
public:
    AppLocalizationsEn() : AppLocalizations(QStringLiteral("en")) {}
};
class AppLocalizationsEs final : public AppLocalizations {
public:
    AppLocalizationsEs() : AppLocalizations(QStringLiteral("es")) {}
};
class AppLocalizationsFr final : public AppLocalizations {
public:
    AppLocalizationsFr() : AppLocalizations(QStringLiteral("fr")) {}
};
class AppLocalizationsIt final : public AppLocalizations {
public:
    AppLocalizationsIt() : AppLocalizations(QStringLiteral("it")) {}
};
class AppLocalizationsJa final : public AppLocalizations {
public:
    AppLocalizationsJa() : AppLocalizations(QStringLiteral("ja")) {}
};
class AppLocalizationsTr final : public AppLocalizations {
public:
    AppLocalizationsTr() : AppLocalizations(QStringLiteral("tr")) {}
};
class AppLocalizationsZh final : public AppLocalizations {
public:
    AppLocalizationsZh() : AppLocalizations(QStringLiteral("zh")) {}
};

// A new table for the locale's language. Any language outside the supported set is a programming error:
// throws std::invalid_argument, whose message begins
// "AppLocalizations.delegate failed to load unsupported locale" followed by the locale in double quotes.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale);

// What the view tree asks for its table.
class AppLocalizationsDelegate {
public:
    bool isSupported(const QLocale& locale) const;
    // Already finished: the table is there in the same frame.
    QFuture<std::shared_ptr<const AppLocalizations>> load(const QLocale& locale) const;
    // A language change rebuilds the view tree with another locale instead.
    bool shouldReload(const AppLocalizationsDelegate&) const { return false; }
};

} // namespace velanto
