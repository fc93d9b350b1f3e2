// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "domain/painters/Shadows.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace velanto {

double sigmaForBlurRadius(double blurRadius) {
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0.0;
}

namespace {

// Share of the pixel [i, i+1) that a blurred interval [lo, hi] covers.
std::vector<float> coverage(int origin, int count, double lo, double hi, double sigma) {
    std::vector<float> out(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const double c = origin + i + 0.5;
        double v;
        if (sigma <= 0) {
            v = std::clamp(std::min(hi, c + 0.5) - std::max(lo, c - 0.5), 0.0, 1.0);
        } else {
            const double k = 1.0 / (std::sqrt(2.0) * sigma);
            v = 0.5 * (std::erf((c - lo) * k) - std::erf((c - hi) * k));
        }
        out[i] = float(v);
    }
    return out;
}

// A device-space box that adds to (weight 1) or takes from (weight -1) the shadow's shape.
struct ShapeBox {
    QRectF box;
    float weight;
};

// The rounded-off part of each corner (outside the quarter circle of radius r) as thin horizontal boxes.
QList<ShapeBox> shapeOf(const QRectF& box, double r) {
    QList<ShapeBox> shape{{box, 1.0f}};
    r = std::min({r, box.width() / 2, box.height() / 2});
    if (r <= 0)
        return shape;
    // Strips a quarter of a device pixel high follow the arc closely enough for 8-bit alpha.
    const int strips = std::clamp(int(std::ceil(r * 4)), 2, 64);
    const double h = r / strips;
    for (int k = 0; k < strips; ++k) {
        // Distance of the strip's middle from the corner's horizontal edge, and the arc's inset there.
        const double d = (k + 0.5) * h;
        const double inset = r - std::sqrt(std::max(0.0, r * r - (r - d) * (r - d)));
        if (inset <= 0)
            continue;
        const double top = box.top() + k * h;
        const double bottom = box.bottom() - (k + 1) * h;
        shape.append({QRectF(box.left(), top, inset, h), -1.0f});
        shape.append({QRectF(box.right() - inset, top, inset, h), -1.0f});
        shape.append({QRectF(box.left(), bottom, inset, h), -1.0f});
        shape.append({QRectF(box.right() - inset, bottom, inset, h), -1.0f});
    }
    return shape;
}

void paintShadowPart(QPainter& painter, const QRect& part, const QList<ShapeBox>& shape, const QColor& color,
                     double sigma, double reach, const QTransform& toLogical, double scale) {
    if (part.isEmpty())
        return;
    // Coverage of the pixel rows and columns by each box of the shape, summed per pixel. A corner's small boxes
    // only matter within the blur's reach of them.
    std::vector<float> cover(size_t(part.width()) * part.height(), 0.0f);
    for (const ShapeBox& s : shape) {
        QRect area = part;
        if (s.weight < 0)
            area &= s.box.adjusted(-reach, -reach, reach, reach).toAlignedRect();
        if (area.isEmpty())
            continue;
        const auto fx = coverage(area.left(), area.width(), s.box.left(), s.box.right(), sigma);
        const auto fy = coverage(area.top(), area.height(), s.box.top(), s.box.bottom(), sigma);
        for (int y = 0; y < area.height(); ++y) {
            const float rowA = s.weight * fy[y];
            if (rowA == 0.0f)
                continue;
            float* out = &cover[size_t(area.top() - part.top() + y) * part.width() + (area.left() - part.left())];
            for (int x = 0; x < area.width(); ++x)
                out[x] += rowA * fx[x];
        }
    }
    QImage img(part.size(), QImage::Format_ARGB32_Premultiplied);
    const float a = float(color.alphaF());
    const float r = float(color.redF()), g = float(color.greenF()), b = float(color.blueF());
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const float* in = &cover[size_t(y) * part.width()];
        for (int x = 0; x < part.width(); ++x) {
            const float pa = a * std::clamp(in[x], 0.0f, 1.0f);
            const int ia = int(pa * 255.0f + 0.5f);
            line[x] = qRgba(int(r * ia + 0.5f), int(g * ia + 0.5f), int(b * ia + 0.5f), ia);
        }
    }
    // Drawn at the logical point that maps onto the part's first device pixel, one image pixel per device pixel.
    img.setDevicePixelRatio(scale);
    painter.drawImage(toLogical.map(QPointF(part.topLeft())), img);
}

} // namespace

void paintBoxShadow(QPainter& painter, const QRectF& box, const QColor& color, const QPointF& offset, double blurRadius,
                    double spread, const QRectF& hiddenInside, double cornerRadius) {
    const QTransform t = painter.deviceTransform();
    const double scale = std::sqrt(std::abs(t.determinant()));
    const QRectF shadow = t.mapRect(box.translated(offset).adjusted(-spread, -spread, spread, spread));
    const double sigma = sigmaForBlurRadius(blurRadius) * scale;
    const double reach = std::ceil(3 * sigma) + 1;
    const QRect bounds = shadow.adjusted(-reach, -reach, reach, reach).toAlignedRect();
    if (bounds.isEmpty())
        return;

    // Pixels well inside both the full-strength core and the caller's opaque cover need no work.
    QRect skip;
    if (!hiddenInside.isNull()) {
        const QRectF core = shadow.adjusted(reach, reach, -reach, -reach);
        const QRectF hidden = t.mapRect(hiddenInside);
        const QRectF both = core & hidden;
        if (!both.isEmpty())
            skip = QRect(QPoint(int(std::ceil(both.left())), int(std::ceil(both.top()))),
                         QPoint(int(std::floor(both.right())) - 1, int(std::floor(both.bottom())) - 1)) &
                   bounds;
    }

    const QList<ShapeBox> shape = shapeOf(shadow, cornerRadius > 0 ? (cornerRadius + spread) * scale : 0.0);
    const QTransform toLogical = t.inverted();
    if (skip.isEmpty()) {
        paintShadowPart(painter, bounds, shape, color, sigma, reach, toLogical, scale);
    } else {
        const QRect top(bounds.left(), bounds.top(), bounds.width(), skip.top() - bounds.top());
        const QRect bottom(bounds.left(), skip.bottom() + 1, bounds.width(), bounds.bottom() - skip.bottom());
        const QRect left(bounds.left(), skip.top(), skip.left() - bounds.left(), skip.height());
        const QRect right(skip.right() + 1, skip.top(), bounds.right() - skip.right(), skip.height());
        for (const QRect& part : {top, bottom, left, right})
            paintShadowPart(painter, part, shape, color, sigma, reach, toLogical, scale);
    }
}

void gaussianBlur(QImage& image, double sigma) {
    if (sigma <= 0 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int radius = int(std::ceil(3 * sigma));
    std::vector<float> kernel(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += kernel[i + radius] = float(std::exp(-(i * i) / (2 * sigma * sigma)));
    for (float& k : kernel)
        k /= sum;

    const int w = image.width(), h = image.height();
    std::vector<float> tmp(size_t(w) * h * 4);
    // Horizontal pass into floats, vertical pass back into the image.
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int k = -radius; k <= radius; ++k) {
                const int sx = x + k;
                if (sx < 0 || sx >= w)
                    continue;
                const QRgb p = src[sx];
                const float f = kernel[k + radius];
                acc[0] += f * qAlpha(p);
                acc[1] += f * qRed(p);
                acc[2] += f * qGreen(p);
                acc[3] += f * qBlue(p);
            }
            std::copy(acc, acc + 4, &tmp[(size_t(y) * w + x) * 4]);
        }
    }
    for (int y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int k = -radius; k <= radius; ++k) {
                const int sy = y + k;
                if (sy < 0 || sy >= h)
                    continue;
                const float f = kernel[k + radius];
                const float* p = &tmp[(size_t(sy) * w + x) * 4];
                for (int c = 0; c < 4; ++c)
                    acc[c] += f * p[c];
            }
            auto ch = [&](int c) { return std::clamp(int(acc[c] + 0.5f), 0, 255); };
            const int a = ch(0);
            dst[x] = qRgba(std::min(ch(1), a), std::min(ch(2), a), std::min(ch(3), a), a);
        }
    }
}

} // namespace velanto
