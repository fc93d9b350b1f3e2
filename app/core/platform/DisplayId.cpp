// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/DisplayId.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>

namespace velanto {

QString stableDisplayId(const QString& name, const QString& serialNumber) {
    std::uint32_t hash = 2166136261u;
    const auto feed = [&hash](const QByteArray& bytes) {
        for (const char c : bytes) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
    };
    feed(name.toUtf8());
    feed(QByteArray(1, '\0'));
    feed(serialNumber.toUtf8());
    return QString::number(hash);
}

QScreen* screenWithDisplayId(const QString& displayId) {
    if (displayId.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return nullptr;
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (stableDisplayId(screen->name(), screen->serialNumber()) == displayId) {
            return screen;
        }
    }
    return nullptr;
}

QScreen* screenForDisplay(const QString& displayId, qlonglong index) {
    if (QScreen* screen = screenWithDisplayId(displayId)) {
        return screen;
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return nullptr;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        return nullptr;
    }
    return screens[std::clamp<qlonglong>(index, 0, screens.size() - 1)];
}

} // namespace velanto
