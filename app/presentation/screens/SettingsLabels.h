// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "collections/CollectionManager.h"
#include "core/models/DisplayInfo.h"
#include "core/models/FrameSettings.h"
#include "core/models/Orientation.h"
#include "l10n/AppLocalizations.h"

#include <QString>

namespace velanto {

// The texts of the settings panel's choices, in the table's language.
QString bezelLabel(const AppLocalizations& texts, FrameBezelStyle style);
QString matLabel(const AppLocalizations& texts, PassepartoutStyle style);
QString orientationPrefLabel(const AppLocalizations& texts, ArtworkOrientationPreference preference);
// The short word for a monitor's shape on its chip.
QString orientationBadge(const AppLocalizations& texts, ScreenOrientation orientation);
QString pairingLabel(const AppLocalizations& texts, DualMonitorPairingMode mode);
QString monitorModeLabel(const AppLocalizations& texts, MonitorSelectionMode mode);
// "Never", minutes below an hour, else hours.
QString screenOffLabel(const AppLocalizations& texts, int minutes);
// Whole minutes from 60 seconds on, seconds below.
QString rotationLabel(const AppLocalizations& texts, int seconds);
// Name, resolution, shape and, for the primary one, its badge: "DISPLAY1 (5120×1440 • Ultrawide • Primary)".
QString displayChipLabel(const AppLocalizations& texts, const DisplayInfo& display);
// The name of a matte light level: full from 0.98, gallery matte above 0.75, dim night below, with the percent.
QString lightLevelName(const AppLocalizations& texts, double factor);
// A disk budget in the language's units: "512 MB", "1 GB", "5 Go".
QString diskBudgetLabel(const AppLocalizations& texts, int megabytes);
// How many paintings a museum holds: none, one, or the number.
QString museumPaintingsLabel(const AppLocalizations& texts, int count);
// The line under a source's switch where its name alone does not say what it brings; empty for the museums.
QString museumSourceDesc(const AppLocalizations& texts, const QString& museum);
// After a refresh: when it ended (or, before any in this run, when a museum that is on last finished one) and,
// in words, the one thing that went wrong that matters most.
QString refreshStatusLine(const AppLocalizations& texts, const RefreshStatus& status,
                          const std::optional<QDateTime>& lastRefreshAt);
// The collections' one status line: the running refresh's progress, a hint while no museum is on, else
// refreshStatusLine.
QString collectionStatusLine(const AppLocalizations& texts, const CollectionManager& collections);

} // namespace velanto
