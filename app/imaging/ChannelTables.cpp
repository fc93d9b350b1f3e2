// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "imaging/ChannelTables.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace velanto {

namespace {

// The raster engine's rounding of an aliased fill rectangle: each edge to the nearest pixel.
QRect roundedEdges(const QRectF& r) {
    const int x1 = qRound(r.left()), y1 = qRound(r.top()), x2 = qRound(r.right()), y2 = qRound(r.bottom());
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

} // namespace

ChannelTables::ChannelTables() {
    for (auto& table : _tables) {
        for (int v = 0; v < 256; ++v)
            table[size_t(v)] = uchar(v);
    }
}

void ChannelTables::add(QPainter::CompositionMode mode, const QColor& color) {
    // Every value of every channel once, as opaque pixels, through the raster engine's own fill.
    QImage probe(256, 1, QImage::Format_RGB32);
    auto* line = reinterpret_cast<QRgb*>(probe.scanLine(0));
    for (int v = 0; v < 256; ++v)
        line[v] = qRgb(_tables[0][size_t(v)], _tables[1][size_t(v)], _tables[2][size_t(v)]);
    {
        QPainter p(&probe);
        p.setCompositionMode(mode);
        p.fillRect(probe.rect(), color);
    }
    line = reinterpret_cast<QRgb*>(probe.scanLine(0));
    for (int v = 0; v < 256; ++v) {
        _tables[0][size_t(v)] = uchar(qRed(line[v]));
        _tables[1][size_t(v)] = uchar(qGreen(line[v]));
        _tables[2][size_t(v)] = uchar(qBlue(line[v]));
    }
    _identity = false;
}

void ChannelTables::apply(QImage& image, const QRect& rect) const {
    const QRect area = rect & image.rect();
    if (_identity || area.isEmpty() || image.depth() != 32)
        return;
    const auto& red = _tables[0];
    const auto& green = _tables[1];
    const auto& blue = _tables[2];
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Written in place without detaching: a painter may be drawing into this very buffer.
        auto* line = reinterpret_cast<QRgb*>(const_cast<uchar*>(image.constScanLine(y)));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = line[x];
            line[x] = (c & 0xFF000000u) | (uint(red[qRed(c)]) << 16) | (uint(green[qGreen(c)]) << 8) | blue[qBlue(c)];
        }
    }
}

QRect ChannelTables::fillArea(const QTransform& toDevice, const QRectF& rect) {
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0)
        return {};
    return roundedEdges(toDevice.mapRect(rect));
}

QRect ChannelTables::clipArea(const QTransform& toDevice, const QRectF& rect) {
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0)
        return {};
    // A clip rectangle goes to the device as its corners, so its far edges round from x + w and y + h.
    return roundedEdges(QRectF(toDevice.map(rect.topLeft()), toDevice.map(rect.bottomRight())));
}

void dimAndWash(QPainter& painter, QImage& frame, const std::optional<QColor>& modulate, const QRectF& modulated,
                const QColor& washColor, const QRectF& washed, const QRectF& clip, const QRectF& washClip) {
    // Both fills change each channel of an opaque pixel by its own value alone (the wash darkens, so it cannot
    // live in the cached grain layer): table lookups give the raster engine's own results in one pass.
    const QTransform toDevice = painter.deviceTransform();
    const QRect kept = ChannelTables::clipArea(toDevice, clip) & frame.rect();
    const QRect modulatedArea = modulate ? ChannelTables::fillArea(toDevice, modulated) & kept : QRect();
    QRect washedArea;
    if (!washed.isEmpty()) {
        // Laid with the painter moved to its surface, as the grain layer is.
        washedArea = ChannelTables::fillArea(QTransform::fromTranslate(washed.left(), washed.top()) * toDevice,
                                             QRectF(QPointF(0, 0), washed.size())) &
                     kept;
        if (!washClip.isNull())
            washedArea &= ChannelTables::clipArea(toDevice, washClip);
    }
    ChannelTables dim, wash;
    if (modulate)
        dim.add(QPainter::CompositionMode_Multiply, *modulate);
    if (!washed.isEmpty())
        wash.add(QPainter::CompositionMode_Darken, washColor);
    if (modulatedArea == washedArea) {
        // One pass where both cover the same pixels: always, bar an edge on a half pixel.
        ChannelTables both = dim;
        if (!washed.isEmpty())
            both.add(QPainter::CompositionMode_Darken, washColor);
        both.apply(frame, modulatedArea);
        return;
    }
    dim.apply(frame, modulatedArea);
    wash.apply(frame, washedArea);
}

} // namespace velanto
