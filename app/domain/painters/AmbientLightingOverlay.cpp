// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "domain/painters/AmbientLightingOverlay.h"

#include <QPainter>

namespace velanto {

AmbientLightingOverlay::AmbientLightingOverlay(const HourClock& clock) : _hour(clock ? clock() : localHourNow()) {}

QColor AmbientLightingOverlay::color() const {
    return QColor::fromRgba(_isEveningOrNight() ? 0x14080604u : 0x0A080604u);
}

void AmbientLightingOverlay::paint(QPainter& painter, const QRectF& area) const {
    painter.fillRect(area, color());
}

} // namespace velanto
