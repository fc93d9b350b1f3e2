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

namespace {

QString titleOf(const ScreensaverController& controller, const QString& artworkId) {
    for (const Artwork& artwork : controller.playableArtworks()) {
        if (artwork.id == artworkId) {
            return artwork.title;
        }
    }
    return {};
}

} // namespace

bool hideArtworkWithStatus(ScreensaverController& controller, const QString& artworkId, const AppLocalizations* texts) {
    const QString title = titleOf(controller, artworkId);
    if (!controller.hideArtwork(artworkId)) {
        controller.showTransientStatus(texts ? texts->statusHideLastRefused()
                                             : QStringLiteral("The last painting on the wall cannot be hidden"));
        return false;
    }
    controller.showTransientStatus(texts ? texts->statusPaintingHidden(title)
                                         : QStringLiteral("Hidden: \u201C%1\u201D will not be shown again").arg(title));
    return true;
}

void toggleFavouriteWithStatus(ScreensaverController& controller, const QString& artworkId,
                               const AppLocalizations* texts) {
    const bool favourite = !controller.isFavourite(artworkId);
    if (!controller.setFavourite(artworkId, favourite)) {
        return;
    }
    const QString title = titleOf(controller, artworkId);
    if (favourite) {
        controller.showTransientStatus(texts ? texts->statusFavouriteAdded(title)
                                             : QStringLiteral("\u2665 Added to favourites: %1").arg(title));
    } else {
        controller.showTransientStatus(texts ? texts->statusFavouriteRemoved(title)
                                             : QStringLiteral("Removed from favourites: %1").arg(title));
    }
}

bool runPresentationAction(ScreensaverController& controller, PresentationAction action, const AppLocalizations* texts,
                           const std::optional<QString>& artworkId) {
    using A = PresentationAction;
    switch (action) {
    case A::dismiss:
    case A::showAbout:
        return false;
    case A::hideArtwork:
        hideArtworkWithStatus(controller, artworkId.value_or(controller.currentArtwork().id), texts);
        return true;
    case A::toggleFavourite:
        toggleFavouriteWithStatus(controller, artworkId.value_or(controller.currentArtwork().id), texts);
        return true;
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
