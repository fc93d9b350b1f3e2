// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "domain/painters/CanvasTexturePainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <random>

namespace velanto {

namespace {

QColor rgbAt(int r, int g, int b, double opacity) {
    QColor c(r, g, b);
    c.setAlphaF(float(opacity));
    return c;
}

// Calls fill(k, weighted) for each device row or column k that [d0, d1) touches, with `color` weighted by the
// share of k that it covers.
template <typename Fill> void forEachCovered(double d0, double d1, const QColor& color, Fill fill) {
    for (int k = int(std::floor(d0)); k < int(std::ceil(d1)); ++k) {
        const double share = std::min(d1, k + 1.0) - std::max(d0, double(k));
        if (share <= 0)
            continue;
        QColor c = color;
        c.setAlphaF(float(color.alphaF() * share));
        fill(k, c);
    }
}

// A 1-wide butt-capped line, starting `from` across the axis and `length` along it. The antialiasing
// rasteriser is very slow for thousands of long lines, so each device row or column it touches is filled
// whole with the colour weighted by the share it covers, which gives the same pixels.
void fillBand(QPainter& painter, Qt::Orientation orientation, double from, double length, const QColor& color) {
    const QTransform t = painter.deviceTransform();
    const QTransform back = t.inverted();
    const bool rows = orientation == Qt::Horizontal;
    const QPointF start = t.map(rows ? QPointF(0, from) : QPointF(from, 0));
    const QPointF end = t.map(rows ? QPointF(length, from + 1) : QPointF(from + 1, length));
    const double d0 = rows ? start.y() : start.x(), d1 = rows ? end.y() : end.x();
    forEachCovered(d0, d1, color, [&](int k, const QColor& c) {
        const QRectF device = rows ? QRectF(QPointF(start.x(), k), QPointF(end.x(), k + 1))
                                   : QRectF(QPointF(k, start.y()), QPointF(k + 1, end.y()));
        painter.fillRect(back.mapRect(device), c);
    });
}

// The warp as one row of column coverages repeated down the surface: a single tiled fill in place of
// one one-pixel-wide fill per thread, with the same pixels as drawing each thread with fillBand.
void fillWarp(QPainter& painter, double w, double h, const QColor& color) {
    const QTransform t = painter.deviceTransform();
    // Below half a device pixel per logical pixel two threads could share a column; tilted or mirrored
    // surfaces are not tiled either.
    if (t.type() > QTransform::TxScale || t.m11() < 0.5 || t.m22() <= 0) {
        for (int x = 0; x < w; x += 3)
            fillBand(painter, Qt::Vertical, x - 0.5, h, color);
        return;
    }
    const int lastThread = (int(std::ceil(w)) - 1) / 3 * 3;
    const int k0 = int(std::floor(t.map(QPointF(-0.5, 0)).x()));
    const int k1 = int(std::ceil(t.map(QPointF(lastThread + 0.5, 0)).x()));
    QImage row(k1 - k0, 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    {
        // Let the raster engine turn each weighted colour into the pixel a solid fill would blend.
        QPainter rp(&row);
        rp.setCompositionMode(QPainter::CompositionMode_Source);
        for (int x = 0; x < w; x += 3) {
            const double d0 = t.map(QPointF(x - 0.5, 0)).x(), d1 = t.map(QPointF(x + 0.5, 0)).x();
            forEachCovered(d0, d1, color, [&](int k, const QColor& c) { rp.fillRect(k - k0, 0, 1, 1, c); });
        }
    }
    const QTransform back = t.inverted();
    QBrush tiled(row);
    // Pattern pixel i lands on device column k0 + i whatever the painter's scale.
    tiled.setTransform(QTransform::fromTranslate(k0, 0) * back);
    const double top = t.map(QPointF(0, 0)).y(), bottom = t.map(QPointF(0, h)).y();
    painter.fillRect(back.mapRect(QRectF(QPointF(k0, top), QPointF(k1, bottom))), tiled);
}

// What the painter can still change, in its own coordinates, with a margin wider than any thread or fleck: those
// wholly outside are skipped, so a surface painted band by band costs no more than painted whole. Unbounded for
// devices whose pixel size is not known here.
QRectF reachableArea(const QPainter& painter) {
    const double huge = 1e9;
    QRectF area(QPointF(-huge, -huge), QPointF(huge, huge));
    const QTransform t = painter.deviceTransform();
    const QPaintDevice* device = painter.device();
    if (device && device->devType() == QInternal::Image && t.isInvertible()) {
        const auto* image = static_cast<const QImage*>(device);
        area = t.inverted().mapRect(QRectF(image->rect()).adjusted(-2, -2, 2, 2));
    }
    if (painter.hasClipping())
        area &= painter.clipBoundingRect();
    return area.adjusted(-2, -2, 2, 2);
}

} // namespace

double CanvasTexturePainter::strength() const {
    return std::clamp(intensity / 0.35, 0.4, 2.0);
}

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
    painter.fillRect(QRectF(QPointF(0, 0), size), washColor());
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
    const QRectF reach = reachableArea(painter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A weft thread at y touches [y - 0.5, y + 1.5).
    const int first = std::max(0, int(std::floor((reach.top() - 1.5) / 3)) * 3);
    const double last = std::min(h, reach.bottom() + 0.5);
    for (int y = first; y < last; y += 3) {
        fillBand(painter, Qt::Horizontal, y - 0.5, w, weftDark);
        fillBand(painter, Qt::Horizontal, y + 0.5, w, weftLight);
    }
    fillWarp(painter, w, h, warp);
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
    const QRectF reach = reachableArea(painter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2400; ++i) {
        const double u1 = uniform(), u2 = uniform(), u3 = uniform();
        const double x = u1 * w, y = u2 * h, length = u3 * 3.5 + 1.5;
        if (!reach.intersects(QRectF(x, y, i % 2 == 0 ? length : 0, i % 2 == 0 ? 0 : length).adjusted(-1, -1, 1, 1)))
            continue;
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
