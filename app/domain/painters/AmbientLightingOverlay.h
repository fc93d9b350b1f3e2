// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "domain/painters/HourClock.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace velanto {

// A faint warm-dark veil over the whole canvas, a little deeper in the evening.
// The hour is read once, when the overlay is built.
class AmbientLightingOverlay {
public:
    explicit AmbientLightingOverlay(const HourClock& clock = localHourNow);

    QColor color() const;
    void paint(QPainter& painter, const QRectF& area) const;

private:
    bool _isEveningOrNight() const { return isEveningOrNightHour(_hour); }
    int _hour;
};

} // namespace velanto
