// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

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
// Whole minutes from 60 seconds on, seconds below.
QString rotationLabel(const AppLocalizations& texts, int seconds);
// Name, resolution, shape and, for the primary one, its badge: "DISPLAY1 (5120×1440 • Ultrawide • Primary)".
QString displayChipLabel(const AppLocalizations& texts, const DisplayInfo& display);
// The name of a matte light level: full from 0.98, gallery matte above 0.75, dim night below, with the percent.
QString lightLevelName(const AppLocalizations& texts, double factor);

} // namespace velanto
