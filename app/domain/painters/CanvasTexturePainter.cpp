// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "domain/painters/CanvasTexturePainter.h"

#include <QPainter>

#include <algorithm>
#include <random>

namespace velanto {

namespace {

QColor rgbAt(int r, int g, int b, double opacity) {
    QColor c(r, g, b);
    c.setAlphaF(float(opacity));
    return c;
}

} // namespace

double CanvasTexturePainter::strength() const { return std::clamp(intensity / 0.35, 0.4, 2.0); }

void CanvasTexturePainter::paint(QPainter& painter, const QSizeF& size) const {
    if (size.width() <= 0 || size.height() <= 0)
        return;
    paintWash(painter, size);
    paintThreads(painter, size);
    paintFlecks(painter, size);
}

void CanvasTexturePainter::paintWash(QPainter& painter, const QSizeF& size) const {
    if (size.width() <= 0 || size.height() <= 0)
        return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Darken);
    painter.fillRect(QRectF(QPointF(0, 0), size), QColor::fromRgba(0x07140E08));
    painter.restore();
}

void CanvasTexturePainter::paintThreads(QPainter& painter, const QSizeF& size) const {
    const double w = size.width(), h = size.height();
    if (w <= 0 || h <= 0)
        return;
    const double s = strength();
    const QColor weftDark = rgbAt(12, 8, 4, std::min(0.028 * s, 0.12));
    const QColor weftLight = rgbAt(255, 248, 232, std::min(0.016 * s, 0.08));
    const QColor warp = rgbAt(12, 8, 4, std::min(0.02 * s, 0.1));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A 1-wide butt-capped line is the unit band centred on it; filling the band is the same and far cheaper.
    for (int y = 0; y < h; y += 3) {
        painter.fillRect(QRectF(0, y - 0.5, w, 1.0), weftDark);
        painter.fillRect(QRectF(0, y + 0.5, w, 1.0), weftLight);
    }
    for (int x = 0; x < w; x += 3)
        painter.fillRect(QRectF(x - 0.5, 0, 1.0, h), warp);
    painter.restore();
}

void CanvasTexturePainter::paintFlecks(QPainter& painter, const QSizeF& size) const {
    const double w = size.width(), h = size.height();
    if (w <= 0 || h <= 0)
        return;
    const double s = strength();
    QPen light(rgbAt(255, 246, 225, std::min(0.018 * s, 0.06)), 1.2, Qt::SolidLine, Qt::RoundCap);
    QPen dark(rgbAt(15, 10, 5, std::min(0.022 * s, 0.08)), 1.2, Qt::SolidLine, Qt::RoundCap);
    // A fresh generator on every paint keeps the pattern identical for the same size.
    std::mt19937 generator(42);
    auto uniform = [&generator] { return double(generator() >> 8) / double(1u << 24); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2400; ++i) {
        const double u1 = uniform(), u2 = uniform(), u3 = uniform();
        const double x = u1 * w, y = u2 * h, length = u3 * 3.5 + 1.5;
        if (i % 2 == 0) {
            painter.setPen(light);
            painter.drawLine(QPointF(x, y), QPointF(x + length, y));
        } else {
            painter.setPen(dark);
            painter.drawLine(QPointF(x, y), QPointF(x, y + length));
        }
    }
    painter.restore();
}

} // namespace velanto
