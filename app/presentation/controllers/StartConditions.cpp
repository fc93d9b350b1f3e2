// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/controllers/StartConditions.h"

#include <QTimeZone>
#include <algorithm>
#include <utility>

namespace velanto {

namespace {

// The quiet period's ends, or nothing when it is off or empty.
std::optional<std::pair<QTime, QTime>> quietPeriod(const FrameSettings& settings) {
    if (!settings.quietHoursEnabled) {
        return std::nullopt;
    }
    const QTime from = clockTimeFromText(settings.quietHoursStart).value_or(QTime(23, 0));
    const QTime to = clockTimeFromText(settings.quietHoursEnd).value_or(QTime(7, 0));
    if (from == to) {
        return std::nullopt;
    }
    return std::pair(from, to);
}

// The first time after `local` that the clock shows `time`.
QDateTime nextAt(const QDateTime& local, const QTime& time) {
    QDateTime at(local.date(), time, local.timeZone());
    if (at <= local) {
        at = QDateTime(local.date().addDays(1), time, local.timeZone());
    }
    return at;
}

} // namespace

std::optional<StartHold> quietHoursHold(const FrameSettings& settings, const QDateTime& now) {
    const auto period = quietPeriod(settings);
    if (!period) {
        return std::nullopt;
    }
    const auto [from, to] = *period;
    const QDateTime local = now.toLocalTime();
    const QTime time = local.time();
    const bool quiet = from < to ? (time >= from && time < to) : (time >= from || time < to);
    if (!quiet) {
        return std::nullopt;
    }
    return StartHold{StartHold::Kind::quietHours,
                     QStringLiteral("quiet hours until %1").arg(to.toString(QStringLiteral("HH:mm"))),
                     nextAt(local, to), false};
}

std::optional<QDateTime> nextQuietHoursChange(const FrameSettings& settings, const QDateTime& now) {
    const auto period = quietPeriod(settings);
    if (!period) {
        return std::nullopt;
    }
    const QDateTime local = now.toLocalTime();
    return std::min(nextAt(local, period->first), nextAt(local, period->second));
}

std::optional<StartHold> batteryHold(const FrameSettings& settings, const PowerState& power) {
    if (!power.onBattery) {
        return std::nullopt;
    }
    if (power.batteryPercent && settings.batteryMinimumPercent > 0 &&
        *power.batteryPercent < settings.batteryMinimumPercent) {
        return StartHold{StartHold::Kind::battery,
                         QStringLiteral("on battery at %1 %, below %2 %")
                             .arg(qRound(*power.batteryPercent))
                             .arg(settings.batteryMinimumPercent),
                         std::nullopt, true};
    }
    if (settings.pauseOnBattery) {
        return StartHold{StartHold::Kind::battery, QStringLiteral("on battery"), std::nullopt, false};
    }
    return std::nullopt;
}

std::optional<StartHold> startHold(const FrameSettings& settings, const PowerState& power, const QDateTime& now) {
    if (auto hold = batteryHold(settings, power)) {
        return hold;
    }
    return quietHoursHold(settings, now);
}

} // namespace velanto
