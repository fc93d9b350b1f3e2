// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "domain/painters/HourClock.h"

#include <QTime>

namespace velanto {

int localHourNow() {
    return QTime::currentTime().hour();
}

} // namespace velanto
