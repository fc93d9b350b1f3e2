// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <chrono>

namespace velanto::burn_in {

// The composition rests in one place for a while, then glides to the next in single device pixels, so that no
// edge of the frame, mat or plaque sits on the same pixels for longer than one period; consecutive places differ
// on both axes, and never by the same distance on both (a 45 degree edge would otherwise slide along itself).
inline constexpr std::chrono::milliseconds driftPeriod = std::chrono::minutes(3);
// The end of each period spent gliding; one pixel every few seconds is too slow to see.
inline constexpr std::chrono::milliseconds glideDuration = std::chrono::seconds(60);

// How far, in device pixels, the composition may move from its own place on a screen whose shorter side has
// `shorterSide` device pixels: 0.3 % of it, at least one pixel.
int driftReach(int shorterSide);
// Where the composition sits, in device pixels from its own place, `elapsed` after the show began.
QPoint driftOffset(std::chrono::milliseconds elapsed, int reach);
// The first moment after `elapsed` at which driftOffset() changes.
std::chrono::milliseconds nextDriftStep(std::chrono::milliseconds elapsed, int reach);

// The plaque's place within its corner for the show's `index`-th painting (0 for the first), in logical pixels
// from its usual place on a canvas of `canvas` size. A new place comes with a new painting, inside its fade.
QPointF plaqueShift(int index, const QSizeF& canvas);

} // namespace velanto::burn_in
