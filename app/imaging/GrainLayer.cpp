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
    QImage threads = bandImage(w), flecked = bandImage(w);
    if (threads.isNull() || flecked.isNull())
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
    for (int top = 0; top < h; top += bandRows) {
        const int rows = std::min(bandRows, h - top);
        // The painter the full-size layer would have, moved up so that device row `top` is the band's first: an
        // integer shift, so every fill and stroke covers the same pixels.
        const QTransform toBand(_scale, 0, 0, _scale, 0, -top);
        const QRectF surface(QPointF(0, 0), size);
        threads.fill(Qt::transparent);
        {
            QPainter p(&threads);
            p.setTransform(toBand);
            p.setClipRect(surface);
            texture.paintThreads(p, size);
        }
        std::memcpy(flecked.bits(), threads.constBits(), size_t(threads.sizeInBytes()));
        {
            QPainter p(&flecked);
            p.setTransform(toBand);
            p.setClipRect(surface);
            texture.paintFlecks(p, size);
        }
        for (int i = 0; i < rows; ++i) {
            const auto* plain = reinterpret_cast<const quint32*>(threads.constScanLine(i));
            const auto* full = reinterpret_cast<const quint32*>(flecked.constScanLine(i));
            _rowOf[size_t(top + i)] = rowIndex(plain);
            for (int x = 0; x < w;) {
                if (plain[x] == full[x]) {
                    ++x;
                    continue;
                }
                // One run across gaps of up to three unchanged pixels: fewer, longer copies.
                int last = x;
                for (int k = x + 1; k < w && k - last <= 3; ++k) {
                    if (plain[k] != full[k])
                        last = k;
                }
                _runs.push_back({top + i, x, last - x + 1, _fleckPixels.size()});
                _fleckPixels.insert(_fleckPixels.end(), full + x, full + last + 1);
                x = last + 1;
            }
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
