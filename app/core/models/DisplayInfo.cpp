// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/DisplayInfo.h"

#include <cmath>

namespace velanto {

QString roundedIntegerText(double value) {
    // Formatting the rounded double avoids the undefined cast of a value beyond the integer range.
    return QString::number(std::round(value) + 0.0, 'f', 0);
}

QString DisplayInfo::resolutionLabel() const {
    return roundedIntegerText(width) + QChar(0x00D7) + roundedIntegerText(height);
}

Json DisplayInfo::toJson() const {
    Json j = Json::object();
    j["id"] = toUtf8(id);
    j["name"] = toUtf8(name);
    j["index"] = index;
    j["x"] = x;
    j["y"] = y;
    j["width"] = width;
    j["height"] = height;
    j["isPrimary"] = isPrimary;
    return j;
}

QString DisplayInfo::displayName(const QString& rawName, int index) {
    const QString trimmed = rawName.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("Display %1").arg(index + 1) : trimmed;
}

} // namespace velanto
