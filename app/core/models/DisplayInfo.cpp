// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/DisplayInfo.h"

#include <cmath>

namespace velanto {

QString DisplayInfo::resolutionLabel() const {
    const auto side = [](double v) { return QString::number(static_cast<qlonglong>(std::round(v))); };
    return side(width) + QChar(0x00D7) + side(height);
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
