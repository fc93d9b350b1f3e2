// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <cstddef>
#include <vector>

class QPainter;

namespace velanto {

class CanvasTexturePainter;

// The canvas grain of one surface (threads and flecks, not the wash), kept without a full-size image: a 4K layer
// would hold 32 MiB although its thread rows repeat every few rows. It keeps each distinct row of threads once, which
// row every device row shows, and the runs of pixels the flecks change. Drawing it blends, band by band, the same
// pixels as drawing the full-size layer. Immutable once made: any thread may draw it.
class GrainLayer {
public:
    // Paints the threads and flecks of `texture` for a surface of `size` logical pixels at `devicePixelRatio`.
    GrainLayer(const CanvasTexturePainter& texture, const QSizeF& size, qreal devicePixelRatio);

    // Blends the layer with its top left corner at the painter's origin. A painter that only translates the
    // surface's own scale places it at the nearest device pixel.
    void draw(QPainter& painter) const;

    QSize deviceSize() const { return _device; }
    qreal devicePixelRatio() const { return _ratio; }
    // Memory the layer holds.
    size_t bytes() const;

private:
    struct Run {
        int y;
        int x;
        int length;
        size_t offset; // into _fleckPixels
    };

    // Rows [top, top + rows) of the layer, into `band` (device width, at least `rows` high).
    void fillBand(QImage& band, int top, int rows) const;

    QSize _device;
    qreal _ratio = 1;
    qreal _scale = 1;                // of a painter on the full-size layer
    std::vector<quint32> _rowPixels; // the distinct thread rows, one after another
    std::vector<int> _rowOf;         // device row -> index of its thread row
    std::vector<Run> _runs;          // in row order
    std::vector<quint32> _fleckPixels;
};

} // namespace velanto
