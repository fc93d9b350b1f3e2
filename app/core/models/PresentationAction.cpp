// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/PresentationAction.h"

#include <Qt>

namespace velanto {

const QList<PresentationKey>& presentationKeys() {
    using A = PresentationAction;
    // clang-format off
    static const QList<PresentationKey> keys{
        {Qt::Key_Escape, A::dismiss},
        {Qt::Key_Return, A::dismiss},
        {Qt::Key_Enter, A::dismiss},
        {Qt::Key_Q, A::dismiss},
        {Qt::Key_Right, A::nextArtwork},
        {Qt::Key_Left, A::previousArtwork},
        {Qt::Key_F, A::cycleFrameStyle},
        {Qt::Key_M, A::cycleMatStyle},
        {Qt::Key_C, A::toggleFitMode},
        {Qt::Key_I, A::togglePlaque},
        {Qt::Key_T, A::toggleCanvasTexture},
        {Qt::Key_B, A::cycleBacklightBrightness},
        {Qt::Key_H, A::hideArtwork},
        {Qt::Key_L, A::toggleFavourite},
        {Qt::Key_A, A::showAbout, false},
    };
    // clang-format on
    return keys;
}

std::optional<PresentationKey> presentationKeyFor(int key) {
    for (const PresentationKey& entry : presentationKeys()) {
        if (entry.key == key) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace velanto
