// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Json.h"
#include "core/models/Orientation.h"

#include <QRectF>
#include <QString>

namespace velanto {

// The nearest integer, halves away from zero, as text ("-0" never appears); any double is safe.
QString roundedIntegerText(double value);

// One monitor of the desktop as the display service saw it.
struct DisplayInfo {
    QString id;
    QString name;
    int index = 0;
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    bool isPrimary = false;

    QRectF bounds() const { return QRectF(x, y, width, height); }
    ScreenOrientation orientation() const { return orientationForSize(width, height); }
    // "2560×1440", each side rounded half away from zero.
    QString resolutionLabel() const;
    Json toJson() const;

    // Same monitor: id and index agree (the other fields may have moved).
    bool isSameDisplay(const DisplayInfo& other) const { return id == other.id && index == other.index; }
    bool operator==(const DisplayInfo&) const = default;

    // The name rule of the display service: trimmed, or "Display N" (N = index + 1) when blank.
    static QString displayName(const QString& rawName, int index);
};

} // namespace velanto
