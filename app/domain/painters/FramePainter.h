// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/FrameSettings.h"

#include <QColor>
#include <QSizeF>
#include <array>
#include <optional>

class QPainter;

namespace velanto {

// The frame around the picture: a wooden or lacquered band, or the soft shadow of a monitor bezel.
class FramePainter {
public:
    FramePainter(FrameBezelStyle style, double thickness) : style(style), thickness(thickness) {}

    void paint(QPainter& painter, const QSizeF& size) const;
    // Only a new style changes the drawing; the thickness alone does not.
    bool shouldRepaint(const FramePainter& oldPainter) const { return oldPainter.style != style; }

    // Band colours at the stops 0, 0.35, 0.7 and 1; none for styles without a band.
    static std::optional<std::array<QColor, 4>> bandColors(FrameBezelStyle style);
    // The monitor bezel grows with the surface: shorter side / 720, kept within 0.55..1.35.
    static double monitorBezelScale(const QSizeF& size);

    FrameBezelStyle style;
    double thickness;

private:
    void _paintMonitorBezelShadow(QPainter& painter, const QSizeF& size) const;
};

} // namespace velanto
