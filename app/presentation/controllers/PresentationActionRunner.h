// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/FrameSettings.h"
#include "core/models/PresentationAction.h"

#include <QString>

namespace velanto {

class AppLocalizations;
class ScreensaverController;

// The status line for switching away from the fit mode `current`: the title of the mode being switched to, in the
// language of `texts`, or in English when there is no text table.
QString fitModeStatusText(ArtworkFitMode current, const AppLocalizations* texts);

// Carries out `action` on the playback controller, the one way for the main screen's keys and for the commands of
// secondary monitors. Status lines come from `texts` (built-in ones when none). Returns false for an action that
// is not the controller's to carry out (dismiss: ending the show belongs to whoever asks for it).
bool runPresentationAction(ScreensaverController& controller, PresentationAction action, const AppLocalizations* texts);

} // namespace velanto
