// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/controllers/PresentationActionRunner.h"

#include "l10n/AppLocalizations.h"
#include "presentation/controllers/ScreensaverController.h"

namespace velanto {

QString fitModeStatusText(ArtworkFitMode current, const AppLocalizations* texts) {
    const bool toMat = current == ArtworkFitMode::edgeToEdge;
    if (texts) {
        return toMat ? texts->fitModeSmartMatTitle() : texts->fitModeEdgeToEdgeTitle();
    }
    return toMat ? QStringLiteral("Museum Passepartout") : QStringLiteral("Edge-to-Edge");
}

bool runPresentationAction(ScreensaverController& controller, PresentationAction action,
                           const AppLocalizations* texts) {
    using A = PresentationAction;
    switch (action) {
    case A::dismiss:
        return false;
    case A::nextArtwork:
        controller.nextArtwork();
        return true;
    case A::previousArtwork:
        controller.previousArtwork();
        return true;
    case A::cycleFrameStyle:
        controller.cycleFrameStyle();
        return true;
    case A::cycleMatStyle:
        controller.cycleMatStyle();
        return true;
    case A::toggleFitMode:
        controller.toggleFitMode(fitModeStatusText(controller.settings().fitMode, texts));
        return true;
    case A::togglePlaque:
        controller.togglePlaque();
        return true;
    case A::toggleCanvasTexture:
        controller.toggleCanvasTexture();
        return true;
    case A::cycleBacklightBrightness:
        if (texts) {
            controller.cycleBacklightBrightness(texts->statusLightFull(), texts->statusLightGallery(),
                                                texts->statusLightDimNight());
        } else {
            controller.cycleBacklightBrightness();
        }
        return true;
    }
    return false;
}

} // namespace velanto
