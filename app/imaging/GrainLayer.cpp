// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "imaging/GrainLayer.h"

#include "domain/painters/CanvasTexturePainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace velanto {

namespace {

// Rows painted or blended at a time: a band of a 4K layer is 1 MiB, small enough to stay in the cache between
// being filled and being blended.
constexpr int bandRows = 64;

// The scale of a painter on an image of this ratio (the device reports its ratio in steps of 1/65536).
qreal painterScale(qreal ratio) {
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(ratio);
    QPainter p(&probe);
    return p.deviceTransform().m11();
}

QImage bandImage(int width) {
    return QImage(width, bandRows, QImage::Format_ARGB32_Premultiplied);
}

} // namespace

GrainLayer::GrainLayer(const CanvasTexturePainter& texture, const QSizeF& size, qreal devicePixelRatio)
    : _device(QSize(int(std::ceil(size.width() * devicePixelRatio)), int(std::ceil(size.height() * devicePixelRatio)))
                  .expandedTo(QSize(1, 1))),
      _ratio(devicePixelRatio), _scale(painterScale(devicePixelRatio)) {
    const int w = _device.width(), h = _device.height();
    _rowOf.resize(size_t(h));
    // Taller bands than for blending: each band repeats the painter's per-surface set-up.
    const int paintRows = 2 * bandRows;
    QImage band(w, paintRows, QImage::Format_ARGB32_Premultiplied);
    if (band.isNull())
        return;
    const size_t rowBytes = size_t(w) * sizeof(quint32);
    auto rowIndex = [&](const quint32* row) {
        const size_t count = _rowPixels.size() / size_t(w);
        for (size_t i = 0; i < count; ++i) {
            if (std::memcmp(_rowPixels.data() + i * size_t(w), row, rowBytes) == 0)
                return int(i);
        }
        _rowPixels.insert(_rowPixels.end(), row, row + w);
        return int(count);
    };
    const QRectF surface(QPointF(0, 0), size);
    for (int top = 0; top < h; top += paintRows) {
        const int rows = std::min(paintRows, h - top);
        // The painter the full-size layer would have, moved up so that device row `top` is the band's first: an
        // integer shift, so every fill and stroke covers the same pixels.
        const QTransform toBand(_scale, 0, 0, _scale, 0, -top);
        band.fill(Qt::transparent);
        QPainter p(&band);
        p.setTransform(toBand);
        p.setClipRect(surface);
        texture.paintThreads(p, size);
        for (int i = 0; i < rows; ++i)
            _rowOf[size_t(top + i)] = rowIndex(reinterpret_cast<const quint32*>(band.constScanLine(i)));
        texture.paintFlecks(p, size);
        p.end();
        for (int i = 0; i < rows; ++i) {
            const quint32* plain = _rowPixels.data() + size_t(_rowOf[size_t(top + i)]) * size_t(w);
            const auto* full = reinterpret_cast<const quint32*>(band.constScanLine(i));
            // Flecks touch a few pixels of a row: compare in blocks and look closer only where a block differs.
            int start = -1, last = -1;
            auto flush = [&] {
                _runs.push_back({top + i, start, last - start + 1, _fleckPixels.size()});
                _fleckPixels.insert(_fleckPixels.end(), full + start, full + last + 1);
            };
            for (int block = 0; block < w; block += 16) {
                const int end = std::min(w, block + 16);
                if (std::memcmp(plain + block, full + block, size_t(end - block) * sizeof(quint32)) == 0)
                    continue;
                for (int x = block; x < end; ++x) {
                    if (plain[x] == full[x])
                        continue;
                    // One run across gaps of up to three unchanged pixels: fewer, longer copies.
                    if (start >= 0 && x - last > 4) {
                        flush();
                        start = -1;
                    }
                    if (start < 0)
                        start = x;
                    last = x;
                }
            }
            if (start >= 0)
                flush();
        }
    }
    _rowPixels.shrink_to_fit();
    _runs.shrink_to_fit();
    _fleckPixels.shrink_to_fit();
}

size_t GrainLayer::bytes() const {
    return sizeof(*this) + _rowPixels.capacity() * sizeof(quint32) + _rowOf.capacity() * sizeof(int) +
           _runs.capacity() * sizeof(Run) + _fleckPixels.capacity() * sizeof(quint32);
}

void GrainLayer::fillBand(QImage& band, int top, int rows) const {
    const int w = _device.width();
    const size_t rowBytes = size_t(w) * sizeof(quint32);
    for (int i = 0; i < rows; ++i)
        std::memcpy(band.scanLine(i), _rowPixels.data() + size_t(_rowOf[size_t(top + i)]) * size_t(w), rowBytes);
    auto run = std::lower_bound(_runs.begin(), _runs.end(), top, [](const Run& r, int y) { return r.y < y; });
    for (; run != _runs.end() && run->y < top + rows; ++run) {
        std::memcpy(reinterpret_cast<quint32*>(band.scanLine(run->y - top)) + run->x, _fleckPixels.data() + run->offset,
                    size_t(run->length) * sizeof(quint32));
    }
}

void GrainLayer::draw(QPainter& painter) const {
    if (_rowPixels.empty())
        return;
    QImage band = bandImage(_device.width());
    if (band.isNull())
        return;
    const int w = _device.width(), h = _device.height();
    const QTransform t = painter.deviceTransform();
    painter.save();
    // At the layer's own scale the layer lands on whole device pixels: blend it in device coordinates, so each band
    // sits exactly below the one before (the ratio in logical coordinates is not exact for every scale).
    bool inDevice = false;
    QPoint origin;
    if (t.type() <= QTransform::TxScale && std::abs(t.m11() - _scale) < 1e-9 && std::abs(t.m22() - _scale) < 1e-9) {
        const QPointF at = t.map(QPointF(0, 0));
        origin = QPoint(int(std::floor(at.x() + 0.5)), int(std::floor(at.y() + 0.5)));
        painter.resetTransform();
        const qreal deviceScale = painter.deviceTransform().m11();
        painter.setWorldTransform(QTransform::fromScale(1 / deviceScale, 1 / deviceScale));
        inDevice = painter.deviceTransform().type() == QTransform::TxNone;
        if (!inDevice) {
            painter.restore();
            painter.save();
        }
    }
    for (int top = 0; top < h; top += bandRows) {
        const int rows = std::min(bandRows, h - top);
        fillBand(band, top, rows);
        const QImage part(band.constBits(), w, rows, band.bytesPerLine(), band.format());
        if (inDevice)
            painter.drawImage(origin + QPoint(0, top), part);
        else
            painter.drawImage(QRectF(0, top / _ratio, w / _ratio, rows / _ratio), part);
    }
    painter.restore();
}

} // namespace velanto
