// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace velanto {

// The local wall-clock hour (0..23). Views take one of these so that tests can pin day or night.
using HourClock = std::function<int()>;

int localHourNow();

// Evening and night: before 7 or from 18 on.
inline bool isEveningOrNightHour(int hour) {
    return hour < 7 || hour >= 18;
}

} // namespace velanto
