// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/FrameSettings.h"
#include "core/platform/PlatformService.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace velanto {

// Why the show may not start by itself just now, beyond the session's own state (locked, inhibited, in use).
struct StartHold {
    enum class Kind { quietHours, battery };
    Kind kind;
    QString reason;                 // for the log
    std::optional<QDateTime> until; // when it ends by time alone; none: when the system announces a change
    bool endsShow = false;          // a show already running ends as well
};

// Quiet hours: a daily period in local time, from `quietHoursStart` up to (not including) `quietHoursEnd`, across
// midnight when the end comes first. The same time at both ends makes no period.
std::optional<StartHold> quietHoursHold(const FrameSettings& settings, const QDateTime& now);
// On battery below the chosen charge, or on battery at all when so chosen; running on mains power never holds.
std::optional<StartHold> batteryHold(const FrameSettings& settings, const PowerState& power);

// The next moment the quiet hours begin or end; nothing when they are off.
std::optional<QDateTime> nextQuietHoursChange(const FrameSettings& settings, const QDateTime& now);

// Every condition in turn, the first that holds: adding a condition is adding its line here.
std::optional<StartHold> startHold(const FrameSettings& settings, const PowerState& power, const QDateTime& now);

} // namespace velanto
