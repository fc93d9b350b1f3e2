// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/FrameSettings.h"
#include "core/models/PresentationAction.h"

#include <QString>
#include <optional>

namespace velanto {

class AppLocalizations;
class ScreensaverController;

// The status line for switching away from the fit mode `current`: the title of the mode being switched to, in the
// language of `texts`, or in English when there is no text table.
QString fitModeStatusText(ArtworkFitMode current, const AppLocalizations* texts);

// Carries out `action` on the playback controller, the one way for the main screen's keys and for the commands of
// secondary monitors. Hiding and favourites act on `artworkId` (the painting on the monitor the key was pressed
// on), else on the current painting. Status lines come from `texts` (built-in English ones when none). Returns
// false for an action that is not the controller's to carry out (dismiss and showAbout belong to a screen).
bool runPresentationAction(ScreensaverController& controller, PresentationAction action, const AppLocalizations* texts,
                           const std::optional<QString>& artworkId = std::nullopt);

// Hides the painting and says so on the status line; false when it stays (the last painting on the wall).
bool hideArtworkWithStatus(ScreensaverController& controller, const QString& artworkId, const AppLocalizations* texts);
// Marks or unmarks the painting as a favourite and says so on the status line.
void toggleFavouriteWithStatus(ScreensaverController& controller, const QString& artworkId,
                               const AppLocalizations* texts);

} // namespace velanto
