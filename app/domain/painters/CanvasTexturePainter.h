// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;

namespace velanto {

// A faint woven grain with scattered flecks, so that a screen image reads like oil on canvas.
// Deterministic: the same size always gives the same pixels.
class CanvasTexturePainter {
public:
    explicit CanvasTexturePainter(double intensity = 0.35) : intensity(intensity) {}

    // Wash, threads and flecks.
    void paint(QPainter& painter, const QSizeF& size) const;
    // The wash darkens what lies below, so a cached grain layer leaves it out and applies it when composing.
    void paintWash(QPainter& painter, const QSizeF& size) const;
    void paintThreads(QPainter& painter, const QSizeF& size) const;
    void paintFlecks(QPainter& painter, const QSizeF& size) const;

    // The grain depends on nothing but the size, so a layer of unchanged size is never redrawn.
    bool shouldRepaint(const CanvasTexturePainter&) const { return false; }

    double strength() const;
    // The wash, laid in Darken mode.
    static QColor washColor() { return QColor::fromRgba(0x07140E08); }

    double intensity;
};

} // namespace velanto
