// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QtTest>
#include <cmath>
#include <cstdlib>

namespace probe {

// The pixel under a logical point of an image with a device pixel ratio.
inline QColor at(const QImage& image, QPointF logical) {
    const qreal r = image.devicePixelRatio();
    return image.pixelColor(int(std::floor(logical.x() * r)), int(std::floor(logical.y() * r)));
}

inline bool near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

inline QString describe(const QColor& c) {
    return c.name(QColor::HexArgb);
}

// Compares against a stored reference image; VELANTO_UPDATE_REFERENCES=1 rewrites the reference instead.
inline bool matchesReference(const QImage& actual, const QString& name, int tolerance, QString* why) {
    const QString path = qEnvironmentVariable("VELANTO_TEST_DATA") + QStringLiteral("/render/") + name;
    const QImage converted = actual.convertToFormat(QImage::Format_ARGB32);
    if (qEnvironmentVariableIntValue("VELANTO_UPDATE_REFERENCES") == 1) {
        converted.save(path);
        return true;
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
    if (expected.isNull() || expected.size() != converted.size()) {
        *why = QStringLiteral("reference %1 missing or of another size").arg(path);
        return false;
    }
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (!near(expected.pixelColor(x, y), converted.pixelColor(x, y), tolerance)) {
                *why = QStringLiteral("%1: pixel (%2, %3) is %4, expected %5")
                           .arg(name)
                           .arg(x)
                           .arg(y)
                           .arg(describe(converted.pixelColor(x, y)), describe(expected.pixelColor(x, y)));
                return false;
            }
    return true;
}

inline QImage transparentImage(int w, int h, qreal ratio = 1.0) {
    QImage image(int(w * ratio), int(h * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

} // namespace probe
