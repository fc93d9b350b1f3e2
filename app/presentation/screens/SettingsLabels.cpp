// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/screens/SettingsLabels.h"

#include <QLocale>
#include <algorithm>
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

QString screenOffLabel(const AppLocalizations& texts, int minutes) {
    if (minutes <= 0) {
        return texts.screenOffNever();
    }
    return minutes % 60 == 0 ? texts.hoursCount(minutes / 60) : texts.minutesCount(minutes);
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

QString diskBudgetLabel(const AppLocalizations& t, int megabytes) {
    return QLocale(t.languageCode())
        .formattedDataSize(qint64(megabytes) * 1024 * 1024, 0, QLocale::DataSizeTraditionalFormat);
}

QString museumPaintingsLabel(const AppLocalizations& t, int count) {
    if (count <= 0) {
        return t.museumPaintingsNone();
    }
    return count == 1 ? t.museumPaintingsOne() : t.museumPaintingsCount(count);
}

QString museumSourceDesc(const AppLocalizations& t, const QString& museum) {
    if (museum == u"smk") {
        return t.museumSmkDesc();
    }
    if (museum == u"commons") {
        return t.museumCommonsDesc();
    }
    return {};
}

QString refreshStatusLine(const AppLocalizations& t, const RefreshStatus& status,
                          const std::optional<QDateTime>& lastRefreshAt) {
    const QLocale locale(t.languageCode());
    const QDateTime when = status.finishedAt.isValid() ? status.finishedAt : lastRefreshAt.value_or(QDateTime());
    if (!when.isValid()) {
        return t.museumStatusNever();
    }
    const QString last = t.museumStatusLastRefresh(locale.toString(when.toLocalTime(), QLocale::ShortFormat));

    // The museums whose part ended this way, in the settings' order.
    const auto museumsWith = [&status](SourceOutcome::Kind kind) {
        QStringList names;
        for (const QString& museum : museumIds()) {
            if (status.outcomes.contains(museum) && status.outcomes.value(museum).kind == kind) {
                names.append(museumName(museum));
            }
        }
        return names;
    };
    using Kind = SourceOutcome::Kind;
    QString problem;
    if (!museumsWith(Kind::metered).isEmpty()) {
        problem = t.museumStatusMetered();
    } else if (!museumsWith(Kind::cancelled).isEmpty()) {
        problem = t.museumStatusCancelled();
    } else if (!museumsWith(Kind::budgetFull).isEmpty()) {
        problem = t.museumStatusBudgetFull();
    } else if (const QStringList offline = museumsWith(Kind::offline); !offline.isEmpty()) {
        problem = offline.size() == status.outcomes.size()
                      ? t.museumStatusNoConnection()
                      : t.museumStatusUnreachable(locale.createSeparatedList(offline));
    } else if (const QStringList stalled = museumsWith(Kind::timedOut); !stalled.isEmpty()) {
        problem = t.museumStatusTimedOut(locale.createSeparatedList(stalled));
    } else if (const QStringList limited = museumsWith(Kind::rateLimited); !limited.isEmpty()) {
        problem = t.museumStatusRateLimited(locale.createSeparatedList(limited));
    } else if (const QStringList failed = museumsWith(Kind::unavailable); !failed.isEmpty()) {
        problem = t.museumStatusUnavailable(locale.createSeparatedList(failed));
    }
    return problem.isEmpty() ? last : last + u" · "_qs + problem;
}

QString collectionStatusLine(const AppLocalizations& t, const CollectionManager& collections) {
    if (collections.isRefreshing()) {
        return t.museumStatusRunning(collections.progressValue(), collections.progressMaximum());
    }
    const CollectionSettings& settings = collections.settings();
    if (!settings.anyEnabled()) {
        return t.museumStatusOff();
    }
    std::optional<QDateTime> latest;
    for (const QString& museum : settings.enabledMuseums) {
        const std::optional<QDateTime> at = collections.lastRefreshAt(museum);
        if (at && (!latest || *at > *latest)) {
            latest = at;
        }
    }
    return refreshStatusLine(t, collections.lastStatus(), latest);
}

} // namespace velanto
