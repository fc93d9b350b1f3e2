// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/views/FrameComposer.h"

#include "domain/painters/AmbientLightingOverlay.h"
#include "domain/painters/CanvasTexturePainter.h"
#include "domain/painters/FramePainter.h"
#include "domain/painters/MuseumPlaque.h"
#include "domain/painters/Shadows.h"
#include "imaging/ChannelTables.h"
#include "imaging/FrameMemory.h"
#include "imaging/GrainLayer.h"
#include "imaging/ImageSource.h"
#include "presentation/views/FrameCanvas.h"
#include "presentation/views/PaintingCache.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace velanto {

namespace fg = frame_geometry;

namespace {

// Space the mat leaves for the painting: margins plus the liner's inset and bevel lines.
QSizeF matOpening(const QSizeF& canvas) {
    const double sideX = fg::matMarginX + fg::bevelLeft + fg::linerInset;
    const double top = fg::matMarginY + fg::bevelTop + fg::linerInset;
    const double bottom = fg::matMarginY + fg::bevelBottom + fg::linerInset;
    return {canvas.width() - 2 * sideX, canvas.height() - top - bottom};
}

double matScale(const QSizeF& natural, const QSizeF& canvas) {
    const QSizeF room = matOpening(canvas);
    if (natural.isEmpty() || room.width() <= 0 || room.height() <= 0)
        return 0;
    return std::min({1.0, room.width() / natural.width(), room.height() / natural.height()});
}

void paintBevel(QPainter& p, const QRectF& r) {
    const double l = fg::bevelLeft, t = fg::bevelTop, rt = fg::bevelRight, b = fg::bevelBottom;
    auto side = [&](QColor c, std::initializer_list<QPointF> pts) {
        p.setBrush(c);
        p.drawPolygon(QPolygonF(pts));
    };
    p.save();
    p.setPen(Qt::NoPen);
    p.setRenderHint(QPainter::Antialiasing);
    const double x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
    side(QColor::fromRgba(0xFFD2C7B4), {{x0, y0}, {x1, y0}, {x1 - rt, y0 + t}, {x0 + l, y0 + t}});
    side(QColor::fromRgba(0xFFFFFDF8), {{x1, y0}, {x1, y1}, {x1 - rt, y1 - b}, {x1 - rt, y0 + t}});
    side(QColor::fromRgba(0xFFFFFFFF), {{x1, y1}, {x0, y1}, {x0 + l, y1 - b}, {x1 - rt, y1 - b}});
    side(QColor::fromRgba(0xFFDAD0BE), {{x0, y1}, {x0, y0}, {x0 + l, y0 + t}, {x0 + l, y1 - b}});
    p.restore();
}

// Draws `image` over `target`. A decoded painting is already at its shown size, so when the target covers the image's
// own pixels within one pixel it is copied unscaled at the nearest whole-pixel position: a smooth transform at a
// scale of 0.9999 costs many times a copy and shows nothing a half-pixel shift does not.
void drawPicture(QPainter& p, const QRectF& target, const QImage& image) {
    const QTransform toDevice = p.deviceTransform();
    const QRectF device = toDevice.mapRect(target);
    const qreal ratio = p.device()->devicePixelRatio();
    if (toDevice.type() <= QTransform::TxScale && std::abs(device.width() - image.width()) < 1 &&
        std::abs(device.height() - image.height()) < 1) {
        p.save();
        p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        if (p.deviceTransform().type() == QTransform::TxNone) {
            p.drawImage(QPoint(int(std::lround(device.left())), int(std::lround(device.top()))), image);
            p.restore();
            return;
        }
        p.restore();
    }
    p.drawImage(target, image);
}

} // namespace

QColor FrameComposer::matColor(PassepartoutStyle style) {
    switch (style) {
    case PassepartoutStyle::warmCream:
        return QColor::fromRgba(0xFFF1E9DA);
    case PassepartoutStyle::modernWhite:
        return QColor::fromRgba(0xFFFAF8F5);
    case PassepartoutStyle::antiqueGray:
        return QColor::fromRgba(0xFF2C2C2E);
    case PassepartoutStyle::none:
        break;
    }
    return QColor::fromRgba(0xFF18181A);
}

QColor FrameComposer::matRimColor(PassepartoutStyle style) {
    const QColor c = matColor(style);
    return QColor::fromRgbF(c.redF() * 0.85f, c.greenF() * 0.85f, c.blueF() * 0.85f);
}

FrameComposer::MatGeometry FrameComposer::matGeometry(const QSizeF& canvas, const QSizeF& natural) {
    const QSizeF painting = natural * matScale(natural, canvas);
    const QSizeF liner(painting.width() + fg::bevelLeft + fg::bevelRight + 2 * fg::linerInset,
                       painting.height() + fg::bevelTop + fg::bevelBottom + 2 * fg::linerInset);
    const QRectF linerRect(QPointF((canvas.width() - liner.width()) / 2, (canvas.height() - liner.height()) / 2),
                           liner);
    return {
        linerRect,
        QRectF(linerRect.topLeft() + QPointF(fg::bevelLeft + fg::linerInset, fg::bevelTop + fg::linerInset), painting)};
}

QRectF FrameComposer::coverRect(const QSizeF& image, const QRectF& box, const QPointF& alignment) {
    if (image.isEmpty())
        return box;
    const double scale = std::max(box.width() / image.width(), box.height() / image.height());
    const QSizeF scaled = image * scale;
    const double dx = (box.width() - scaled.width()) * (1 + alignment.x()) / 2;
    const double dy = (box.height() - scaled.height()) * (1 + alignment.y()) / 2;
    return QRectF(box.topLeft() + QPointF(dx, dy), scaled);
}

QSize FrameComposer::decodeSize(const QSize& natural, const QSizeF& canvas, qreal devicePixelRatio,
                                ArtworkFitMode mode) {
    if (natural.isEmpty() || canvas.isEmpty())
        return natural;
    double scale;
    if (mode == ArtworkFitMode::edgeToEdge)
        scale = std::max(canvas.width() / natural.width(), canvas.height() / natural.height()) * fg::overscan;
    else
        scale = matScale(QSizeF(natural), canvas);
    scale = std::min(1.0, scale * devicePixelRatio);
    return QSize(std::max(1, int(std::ceil(natural.width() * scale))),
                 std::max(1, int(std::ceil(natural.height() * scale))));
}

void FrameComposer::_paintGrain(QPainter& painter, const QRectF& area, qreal devicePixelRatio) {
    if (area.isEmpty())
        return;
    const std::shared_ptr<const GrainLayer> grain = PaintingCache::instance().grain(area.size(), devicePixelRatio);
    painter.save();
    painter.translate(area.topLeft());
    grain->draw(painter);
    painter.restore();
}

QImage FrameComposer::compose(const FrameLayers& layers, const QSizeF& size, qreal devicePixelRatio) {
    const QSize device(int(std::ceil(size.width() * devicePixelRatio)),
                       int(std::ceil(size.height() * devicePixelRatio)));
    // Opaque: drawing it into a window is then a plain copy, not a per-pixel blend.
    QImage frame = newFrameImage(device.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    frame.setDevicePixelRatio(devicePixelRatio);
    const FrameSettings& settings = layers.settings;
    const FramePicture& picture = layers.picture;
    const bool hasImage = !picture.image.isNull() && !picture.naturalSize.isEmpty();
    // The mat, or an opaque painting cover-fitted past every edge, writes every pixel of a frame whose device size is
    // exact; anything else starts from black (a pooled frame still holds an earlier picture).
    const bool covered =
        settings.fitMode != ArtworkFitMode::edgeToEdge || (hasImage && !picture.image.hasAlphaChannel());
    if (!covered || size.isEmpty() || QSizeF(device) != size * devicePixelRatio)
        frame.fill(Qt::black);
    if (size.isEmpty())
        return frame;

    const bool modulate = settings.enableAmbientDimming && !picture.isFallback;
    const QColor modulateColor = FrameCanvas::_calculateGalleryModulateColor(settings.matteDimmingFactor, layers.hour);
    const QColor washColor = CanvasTexturePainter::washColor();
    const QRectF canvas(QPointF(0, 0), size);

    QPainter p(&frame);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(canvas);

    if (settings.fitMode == ArtworkFitMode::edgeToEdge) {
        if (hasImage) {
            const QPointF alignment =
                picture.isFallback ? QPointF(0, -0.05)
                                   : FrameCanvas::_calculateFocalAlignment(layers.artwork, layers.imageAspectRatio,
                                                                           FrameCanvas::screenRatio(size));
            p.save();
            p.translate(canvas.center());
            p.scale(fg::overscan, fg::overscan);
            p.translate(-canvas.center());
            drawPicture(p, coverRect(QSizeF(picture.naturalSize), canvas, alignment), picture.image);
            p.restore();
        }
        const bool dim = hasImage && modulate;
        dimAndWash(p, frame, dim ? std::optional<QColor>(modulateColor) : std::nullopt, canvas, washColor,
                   settings.enableCanvasTexture ? canvas : QRectF(), canvas);
        if (settings.enableCanvasTexture)
            _paintGrain(p, canvas, devicePixelRatio);
    } else {
        QRadialGradient mat(QPointF(size.width() / 2, size.height() * 0.4),
                            1.2 * std::min(size.width(), size.height()));
        mat.setColorAt(0, matColor(settings.matStyle));
        mat.setColorAt(1, matRimColor(settings.matStyle));
        const MatGeometry geometry = matGeometry(size, hasImage ? QSizeF(picture.naturalSize) : QSizeF());
        // The liner's opaque fill covers most of the canvas: the gradient (per-pixel work) is filled only around a
        // hole well inside it, in whole logical pixels so the four strips tile exactly. Every pixel left out is
        // written by the liner below.
        const QRectF inner = geometry.liner.adjusted(2, 2, -2, -2);
        const QRect hole(QPoint(int(std::ceil(inner.left())), int(std::ceil(inner.top()))),
                         QPoint(int(std::floor(inner.right())) - 1, int(std::floor(inner.bottom())) - 1));
        if (hole.width() > 0 && hole.height() > 0) {
            const QRect all(QPoint(0, 0), QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))));
            p.fillRect(QRect(0, 0, all.width(), hole.top()), mat);
            p.fillRect(QRect(0, hole.bottom() + 1, all.width(), all.height() - hole.bottom() - 1), mat);
            p.fillRect(QRect(0, hole.top(), hole.left(), hole.height()), mat);
            p.fillRect(QRect(hole.right() + 1, hole.top(), all.width() - hole.right() - 1, hole.height()), mat);
        } else {
            p.fillRect(canvas, mat);
        }

        paintBoxShadow(p, geometry.liner, QColor::fromRgba(0x8C000000), {0, 6}, 18, 2, geometry.liner);
        paintBoxShadow(p, geometry.liner, QColor::fromRgba(0x40000000), {0, 2}, 4, 0, geometry.liner);
        p.fillRect(geometry.liner, QColor::fromRgba(0xFFFDF9EE));
        paintBevel(p, geometry.liner);
        if (hasImage && !geometry.painting.isEmpty()) {
            drawPicture(p, geometry.painting, picture.image);
            dimAndWash(p, frame, modulate ? std::optional<QColor>(modulateColor) : std::nullopt, geometry.painting,
                       washColor, settings.enableCanvasTexture ? geometry.painting : QRectF(), canvas,
                       geometry.painting);
            if (settings.enableCanvasTexture) {
                p.save();
                p.setClipRect(geometry.painting, Qt::IntersectClip);
                _paintGrain(p, geometry.painting, devicePixelRatio);
                p.restore();
            }
        }
    }

    if (settings.enableAmbientDimming)
        AmbientLightingOverlay([&] { return layers.hour; }).paint(p, canvas);
    if (settings.bezelStyle != FrameBezelStyle::none)
        FramePainter(settings.bezelStyle, fg::bezelThickness).paint(p, size);
    if (settings.showMuseumPlaque) {
        const MuseumPlaque plaque(layers.artwork);
        const QSizeF plate = plaque.plateSize();
        plaque.paint(p, QPointF((size.width() - plate.width()) / 2,
                                size.height() - fg::plaqueLift - MuseumPlaque::bottomMargin - plate.height()) +
                            layers.plaqueShift);
    }
    return frame;
}

QImage renderFramedPainting(const Artwork& artwork, const FrameSettings& settings, const QSize& size,
                            qreal devicePixelRatio, int hour, const QString& fallbackSource) {
    const QString fallback = fallbackSource.isEmpty() ? defaultFallbackSource() : fallbackSource;
    const QString source = imageSourceFor(artwork, fallback);
    const FramePicture picture =
        PaintingCache::instance().picture(source, fallback, QSizeF(size), devicePixelRatio, settings.fitMode);
    FrameLayers layers{artwork, settings, picture, artwork.aspectRatio, hour};
    if (!picture.isFallback && picture.naturalSize.height() > 0)
        layers.imageAspectRatio = double(picture.naturalSize.width()) / picture.naturalSize.height();
    FrameComposer composer;
    return composer.compose(layers, QSizeF(size), devicePixelRatio);
}

} // namespace velanto
