// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/screens/SettingsLabels.h"

#include <cmath>

namespace velanto {

QString bezelLabel(const AppLocalizations& t, FrameBezelStyle style) {
    switch (style) {
    case FrameBezelStyle::none:
        return t.bezelNone();
    case FrameBezelStyle::monitorBezel:
        return t.bezelMonitorBezel();
    case FrameBezelStyle::walnut:
        return t.bezelWalnut();
    case FrameBezelStyle::oak:
        return t.bezelOak();
    case FrameBezelStyle::matteWhite:
        return t.bezelMatteWhite();
    case FrameBezelStyle::obsidianBlack:
        return t.bezelObsidianBlack();
    }
    return {};
}

QString matLabel(const AppLocalizations& t, PassepartoutStyle style) {
    switch (style) {
    case PassepartoutStyle::warmCream:
        return t.matWarmCream();
    case PassepartoutStyle::modernWhite:
        return t.matModernWhite();
    case PassepartoutStyle::antiqueGray:
        return t.matAntiqueGray();
    case PassepartoutStyle::none:
        return t.matNone();
    }
    return {};
}

QString orientationPrefLabel(const AppLocalizations& t, ArtworkOrientationPreference preference) {
    switch (preference) {
    case ArtworkOrientationPreference::autoMatchScreen:
        return t.orientationAutoMatch();
    case ArtworkOrientationPreference::landscapeOnly:
        return t.orientationLandscapeOnly();
    case ArtworkOrientationPreference::portraitOnly:
        return t.orientationPortraitOnly();
    case ArtworkOrientationPreference::all:
        return t.orientationAll();
    }
    return {};
}

QString orientationBadge(const AppLocalizations& t, ScreenOrientation orientation) {
    switch (orientation) {
    case ScreenOrientation::landscape:
        return t.orientationBadgeLandscape();
    case ScreenOrientation::portrait:
        return t.orientationBadgePortrait();
    case ScreenOrientation::ultrawide:
        return t.orientationBadgeUltrawide();
    }
    return {};
}

QString pairingLabel(const AppLocalizations& t, DualMonitorPairingMode mode) {
    return mode == DualMonitorPairingMode::sameArtwork ? t.dualPairingSameArtwork() : t.dualPairingIndependent();
}

QString monitorModeLabel(const AppLocalizations& t, MonitorSelectionMode mode) {
    switch (mode) {
    case MonitorSelectionMode::primaryOnly:
        return t.monitorPrimaryOnly();
    case MonitorSelectionMode::selectedMonitor:
        return t.monitorSelectedMonitor();
    case MonitorSelectionMode::allMonitors:
        return t.monitorAllMonitors();
    }
    return {};
}

QString rotationLabel(const AppLocalizations& t, int seconds) {
    return seconds >= 60 ? t.minutesCount(seconds / 60) : t.secondsCount(seconds);
}

QString displayChipLabel(const AppLocalizations& t, const DisplayInfo& display) {
    QString label =
        display.name + u" ("_qs + display.resolutionLabel() + u" • "_qs + orientationBadge(t, display.orientation());
    if (display.isPrimary) {
        label += u" • "_qs + t.primaryMonitorBadge();
    }
    return label + u')';
}

QString lightLevelName(const AppLocalizations& t, double factor) {
    const int percent = static_cast<int>(std::lround(factor * 100));
    if (factor >= 0.98) {
        return t.lightLevelFullDigital();
    }
    return factor > 0.75 ? t.lightLevelGalleryMatte(percent) : t.lightLevelDimNight(percent);
}

} // namespace velanto
