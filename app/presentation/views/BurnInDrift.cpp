// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/views/BurnInDrift.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace velanto::burn_in {

namespace {

using std::chrono::milliseconds;

// Places in halves of the reach, starting where the composition belongs. Each step is a knight's move, so both
// coordinates change and by different amounts, which stays so once the halves are scaled and truncated.
constexpr std::array<QPoint, 12> places{
    {{0, 0}, {-1, 2}, {1, -1}, {0, 1}, {2, 2}, {0, -1}, {-1, 1}, {2, 0}, {-2, 2}, {-1, 0}, {2, 1}, {-2, -1}}};

QPoint place(qint64 index, int reach) {
    const QPoint halves = places[std::size_t(index % qint64(places.size()))];
    return {halves.x() * reach / 2, halves.y() * reach / 2};
}

// Pixels of a glide of `distance` covered `into` the glide: each pixel at the middle of its share of the time.
int covered(int distance, qint64 into) {
    const qint64 glide = glideDuration.count();
    const qint64 steps = (2 * std::abs(distance) * into + glide) / (2 * glide);
    return int(distance < 0 ? -steps : steps);
}

// The moment, from the glide's start, at which the glide of `distance` takes its `step`-th pixel (1-based).
qint64 stepTime(int distance, int step) {
    const qint64 glide = glideDuration.count();
    const qint64 twice = 2 * std::abs(distance);
    return ((2 * step - 1) * glide + twice - 1) / twice;
}

} // namespace

int driftReach(int shorterSide) {
    return std::max(1, int(shorterSide * 0.003));
}

QPoint driftOffset(milliseconds elapsed, int reach) {
    const qint64 t = std::max<qint64>(0, elapsed.count());
    const qint64 period = driftPeriod.count();
    const qint64 index = t / period;
    const qint64 into = t % period - (period - glideDuration.count());
    const QPoint from = place(index, reach);
    if (into < 0)
        return from;
    const QPoint to = place(index + 1, reach);
    return from + QPoint(covered(to.x() - from.x(), into), covered(to.y() - from.y(), into));
}

milliseconds nextDriftStep(milliseconds elapsed, int reach) {
    const qint64 t = std::max<qint64>(0, elapsed.count());
    const qint64 period = driftPeriod.count();
    for (qint64 index = t / period;; ++index) {
        const qint64 glideStart = index * period + period - glideDuration.count();
        const QPoint from = place(index, reach), to = place(index + 1, reach);
        qint64 next = -1;
        for (const int distance : {to.x() - from.x(), to.y() - from.y()}) {
            for (int step = 1; step <= std::abs(distance); ++step) {
                const qint64 at = glideStart + stepTime(distance, step);
                if (at > t && (next < 0 || at < next))
                    next = at;
            }
        }
        if (next >= 0)
            return milliseconds(next);
    }
}

QPointF plaqueShift(int index, const QSizeF& canvas) {
    if (index <= 0)
        return {};
    // Along the bottom by up to 4 % of the width, and up or down by up to 0.8 % of the height.
    const QPoint halves = places[std::size_t(index % int(places.size()))];
    return {std::round(halves.x() * 0.02 * canvas.width()), std::round(halves.y() * 0.004 * canvas.height())};
}

} // namespace velanto::burn_in
