// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "domain/painters/FramePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace velanto {

namespace {

QColor argb(quint32 v) {
    return QColor::fromRgba(v);
}

using Stops = std::initializer_list<std::pair<double, quint32>>;

// A rectangle shaded from `from` to `to`.
void fillShade(QPainter& p, const QRectF& rect, QPointF from, QPointF to, Stops stops) {
    QLinearGradient g(from, to);
    for (const auto& [at, color] : stops)
        g.setColorAt(at, argb(color));
    p.fillRect(rect, g);
}

} // namespace

std::optional<std::array<QColor, 4>> FramePainter::bandColors(FrameBezelStyle style) {
    auto set = [](quint32 a, quint32 b, quint32 c, quint32 d) {
        return std::array<QColor, 4>{argb(a), argb(b), argb(c), argb(d)};
    };
    switch (style) {
    case FrameBezelStyle::walnut:
        return set(0xFF2E1A11, 0xFF4A2A1A, 0xFF381F13, 0xFF1E0E08);
    case FrameBezelStyle::oak:
        return set(0xFF8A6235, 0xFFC49F6E, 0xFF9E7440, 0xFF6B4B23);
    case FrameBezelStyle::matteWhite:
        return set(0xFFF0F0F0, 0xFFFFFFFF, 0xFFE8E8E8, 0xFFDDDDDD);
    case FrameBezelStyle::obsidianBlack:
        return set(0xFF151515, 0xFF262626, 0xFF1C1C1C, 0xFF101010);
    case FrameBezelStyle::none:
    case FrameBezelStyle::monitorBezel:
        break;
    }
    return std::nullopt;
}

double FramePainter::monitorBezelScale(const QSizeF& size) {
    return std::clamp(std::min(size.width(), size.height()) / 720.0, 0.55, 1.35);
}

void FramePainter::paint(QPainter& painter, const QSizeF& size) const {
    if (style == FrameBezelStyle::monitorBezel) {
        _paintMonitorBezelShadow(painter, size);
        return;
    }
    const auto colors = bandColors(style);
    if (thickness <= 0 || !colors)
        return;
    const double w = size.width(), h = size.height(), t = thickness;
    const QRectF outer(0, 0, w, h);
    const QRectF inner = outer.adjusted(t, t, -t, -t);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addRect(outer);
    band.addRect(inner);
    QLinearGradient sheen(outer.topLeft(), outer.bottomRight());
    const double stops[] = {0.0, 0.35, 0.7, 1.0};
    for (int i = 0; i < 4; ++i)
        sheen.setColorAt(stops[i], (*colors)[i]);
    painter.fillPath(band, sheen);

    // Light from the top left: highlight on the outer top and left, shade on the bottom and right.
    painter.setPen(QPen(argb(0x35FFFFFF), 1.5));
    painter.drawLine(QPointF(0, 0), QPointF(w, 0));
    painter.drawLine(QPointF(0, 0), QPointF(0, h));
    painter.setPen(QPen(argb(0x40000000), 1.5));
    painter.drawLine(QPointF(0, h), QPointF(w, h));
    painter.drawLine(QPointF(w, 0), QPointF(w, h));

    const QRectF topShadow(inner.left(), inner.top(), inner.width(), 8);
    fillShade(painter, topShadow, topShadow.topLeft(), topShadow.bottomLeft(), {{0, 0x60000000}, {1, 0x00000000}});
    const QRectF leftShadow(inner.left(), inner.top(), 6, inner.height());
    fillShade(painter, leftShadow, leftShadow.topLeft(), leftShadow.topRight(), {{0, 0x40000000}, {1, 0x00000000}});
    painter.restore();
}

void FramePainter::_paintMonitorBezelShadow(QPainter& painter, const QSizeF& size) const {
    const double w = size.width(), h = size.height();
    if (w <= 0 || h <= 0)
        return;
    const double s = monitorBezelScale(size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Soft bands, heaviest at the top as if lit from above.
    fillShade(painter, QRectF(0, 0, w, 36 * s), {0, 0}, {0, 36 * s},
              {{0.0, 0x5A000000}, {0.28, 0x28000000}, {0.65, 0x0C000000}, {1.0, 0x00000000}});
    fillShade(painter, QRectF(0, 0, 22 * s, h), {0, 0}, {22 * s, 0},
              {{0.0, 0x3C000000}, {0.42, 0x16000000}, {1.0, 0x00000000}});
    fillShade(painter, QRectF(w - 22 * s, 0, 22 * s, h), {w, 0}, {w - 22 * s, 0},
              {{0.0, 0x38000000}, {0.42, 0x14000000}, {1.0, 0x00000000}});
    fillShade(painter, QRectF(0, h - 14 * s, w, 14 * s), {0, h}, {0, h - 14 * s},
              {{0.0, 0x2A000000}, {0.45, 0x0D000000}, {1.0, 0x00000000}});

    // Crisp edge lines.
    fillShade(painter, QRectF(0, 0, w, 4 * s), {0, 0}, {0, 4 * s}, {{0, 0x66000000}, {1, 0x00000000}});
    fillShade(painter, QRectF(0, 0, 3 * s, h), {0, 0}, {3 * s, 0}, {{0, 0x4D000000}, {1, 0x00000000}});
    fillShade(painter, QRectF(w - 3 * s, 0, 3 * s, h), {w, 0}, {w - 3 * s, 0}, {{0, 0x4D000000}, {1, 0x00000000}});
    fillShade(painter, QRectF(0, h - 3 * s, w, 3 * s), {0, h}, {0, h - 3 * s}, {{0, 0x3D000000}, {1, 0x00000000}});

    // Corner darkening: a quarter disc at each corner.
    const QRectF surface(0, 0, w, h);
    const std::pair<QPointF, quint32> corners[] = {
        {{0, 0}, 0x30000000}, {{w, 0}, 0x30000000}, {{0, h}, 0x1C000000}, {{w, h}, 0x1C000000}};
    const double radius = 44 * s;
    for (const auto& [corner, color] : corners) {
        QRadialGradient g(corner, radius);
        g.setColorAt(0, argb(color));
        g.setColorAt(1, argb(0x00000000));
        const QRectF square(corner.x() - radius, corner.y() - radius, 2 * radius, 2 * radius);
        painter.fillRect(square & surface, g);
    }
    painter.restore();
}

} // namespace velanto
