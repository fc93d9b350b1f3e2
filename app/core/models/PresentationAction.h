// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Json.h"

#include <QList>
#include <optional>

namespace velanto {

// What a key of the show does, wherever it is pressed. The main screen carries it out on the playback
// controller; a secondary monitor sends it to the main process as a command of the same name, which the
// lifecycle controller carries out the same way. The names are the commands' names on the line protocol.
enum class PresentationAction {
    dismiss,
    nextArtwork,
    previousArtwork,
    cycleFrameStyle,
    cycleMatStyle,
    toggleFitMode,
    togglePlaque,
    toggleCanvasTexture,
    cycleBacklightBrightness,
    hideArtwork,     // "not this one": the painting leaves the rotation for good
    toggleFavourite, // marks or unmarks the painting as a favourite
    showAbout,       // the story behind the painting; the main screen's own
};

template <> struct EnumNames<PresentationAction> {
    static constexpr std::array<std::string_view, 12> names{
        "dismiss",         "nextArtwork",  "previousArtwork",     "cycleFrameStyle",          "cycleMatStyle",
        "toggleFitMode",   "togglePlaque", "toggleCanvasTexture", "cycleBacklightBrightness", "hideArtwork",
        "toggleFavourite", "showAbout"};
};

// One key of the show: the key by its meaning in the keyboard layout (a Qt::Key), its action, and whether a
// secondary monitor sends it on (the story of a painting opens on the main screen only).
struct PresentationKey {
    int key;
    PresentationAction action;
    bool onSecondaryMonitors = true;
};

// Every key of the show, in one table. The main screen gives Escape and Enter a meaning of its own first
// (closing the settings panel, the welcome card) and ends the show with them only where that allows.
const QList<PresentationKey>& presentationKeys();

// The entry of `key`, or none for a key the show does not use.
std::optional<PresentationKey> presentationKeyFor(int key);

} // namespace velanto
