// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <array>
#include <optional>

namespace velanto {

// Fills whose result on an opaque pixel depends on nothing but each channel's own value (a colour multiplied in, or
// darkened with), gathered as one lookup table per channel: several such full-frame fills then cost one pass of
// lookups instead of one slow blend each. The tables hold what the raster engine itself computes for every value.
class ChannelTables {
public:
    ChannelTables();

    // Adds a fill of `color` in `mode` after those already added. Only separable modes qualify: Multiply, Darken,
    // Lighten, Screen, SourceOver.
    void add(QPainter::CompositionMode mode, const QColor& color);
    bool isIdentity() const { return _identity; }

    // Applies the tables to `rect` (device pixels, clipped to the image) of an opaque 32-bit image.
    void apply(QImage& image, const QRect& rect) const;

    // The device pixels an aliased fill of `rect` covers under `toDevice`, and those a clip to `rect` keeps, as the
    // raster engine rounds them: each edge to the nearest pixel. Empty for transforms that rotate or mirror.
    static QRect fillArea(const QTransform& toDevice, const QRectF& rect);
    static QRect clipArea(const QTransform& toDevice, const QRectF& rect);

private:
    std::array<std::array<uchar, 256>, 3> _tables; // red, green, blue
    bool _identity = true;
};

// Multiplies `modulate` into `modulated` and darkens `washed` with `washColor` (laid with the painter moved to its
// corner, as the grain layer is), as those two fills by `painter` on the opaque `frame` would under a clip to `clip`,
// the wash further clipped to `washClip` when it is not null. One pass of lookups where both cover the same pixels;
// only the painter's transform is read. Either part is skipped: `modulate` empty, or `washed` empty.
void dimAndWash(QPainter& painter, QImage& frame, const std::optional<QColor>& modulate, const QRectF& modulated,
                const QColor& washColor, const QRectF& washed, const QRectF& clip, const QRectF& washClip = QRectF());

} // namespace velanto
