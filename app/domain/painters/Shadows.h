// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace velanto {

// Blur radii are given the way designers give them; the Gaussian behind them uses this sigma.
double sigmaForBlurRadius(double blurRadius);

// A blurred drop shadow of a rectangle with corners rounded to `cornerRadius` (grown by the spread, as the
// shadow's box is), computed exactly: a blurred box is separable, and each rounded-off corner is taken away
// as a stack of thin blurred boxes.
// `hiddenInside` is a rectangle that the caller paints opaquely afterwards; the shadow skips it.
void paintBoxShadow(QPainter& painter, const QRectF& box, const QColor& color, const QPointF& offset, double blurRadius,
                    double spread, const QRectF& hiddenInside = QRectF(), double cornerRadius = 0);

// Gaussian blur of a premultiplied ARGB image, in place.
void gaussianBlur(QImage& image, double sigma);

} // namespace velanto
