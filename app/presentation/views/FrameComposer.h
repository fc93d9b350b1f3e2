// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"
#include "core/models/FrameSettings.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <optional>

namespace velanto {

// The decoded painting a frame shows; a null image means nothing has been decoded yet.
struct FramePicture {
    QImage image;
    QSize naturalSize;
    bool isFallback = false; // the replacement for a missing or broken image: shown without modulation
};

// Everything one composition depends on.
struct FrameLayers {
    Artwork artwork;
    FrameSettings settings;
    FramePicture picture;
    double imageAspectRatio = 1.5;
    int hour = 12;
    QPointF plaqueShift; // from the plaque's usual place, logical pixels (burn-in care moves it)
};

// Fixed geometry of the framed picture, in logical pixels.
namespace frame_geometry {
inline constexpr double matMarginX = 56;
inline constexpr double matMarginY = 42;
inline constexpr double linerInset = 3.5;
inline constexpr double bezelThickness = 24;
inline constexpr double overscan = 1.04;
inline constexpr double plaqueLift = 24;
inline constexpr double textureIntensity = 0.35;
inline constexpr double fallbackScreenRatio = 1.77;
// Bevel line widths inside the liner's outer edge.
inline constexpr double bevelTop = 1.5, bevelRight = 1.5, bevelBottom = 2.0, bevelLeft = 1.5;
} // namespace frame_geometry

// Composes the framed picture into an image at device pixels. The grain, the costly layer that depends on
// nothing but the size, comes from the process-wide cache.
class FrameComposer {
public:
    QImage compose(const FrameLayers& layers, const QSizeF& size, qreal devicePixelRatio);

    struct MatGeometry {
        QRectF liner;
        QRectF painting;
    };
    // The liner box and the painting inside it; an empty natural size gives the bare liner.
    static MatGeometry matGeometry(const QSizeF& canvas, const QSizeF& natural);
    // The image scaled to cover `box`, its overflow placed by `alignment` (-1..1 on each axis).
    static QRectF coverRect(const QSizeF& image, const QRectF& box, const QPointF& alignment);
    // The device-pixel size at which a painting of `natural` size is shown; never more than natural.
    static QSize decodeSize(const QSize& natural, const QSizeF& canvas, qreal devicePixelRatio, ArtworkFitMode mode);
    static QColor matColor(PassepartoutStyle style);
    // The mat's rim: 15 % of the way to black.
    static QColor matRimColor(PassepartoutStyle style);

private:
    static void _paintGrain(QPainter& painter, const QRectF& area, qreal devicePixelRatio);
};

// Decodes the artwork's image synchronously and composes one frame: the entry point of the render tool
// and the benchmarks. `fallbackSource` replaces an image that is missing or cannot be decoded.
QImage renderFramedPainting(const Artwork& artwork, const FrameSettings& settings, const QSize& size,
                            qreal devicePixelRatio, int hour, const QString& fallbackSource = QString());

} // namespace velanto
