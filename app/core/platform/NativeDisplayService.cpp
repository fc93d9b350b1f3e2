// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/NativeDisplayService.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>

namespace velanto {

QString NativeDisplayService::stableDisplayId(const QString& name, const QString& serialNumber) {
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

QScreen* NativeDisplayService::screenForDisplay(const QString& displayId, qlonglong index) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return nullptr;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        return nullptr;
    }
    if (!displayId.isEmpty()) {
        for (QScreen* screen : screens) {
            if (stableDisplayId(screen->name(), screen->serialNumber()) == displayId) {
                return screen;
            }
        }
    }
    return screens[std::clamp<qlonglong>(index, 0, screens.size() - 1)];
}

QList<DisplayInfo> NativeDisplayService::getDisplays() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return {};
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* primary = QGuiApplication::primaryScreen();
    QList<DisplayInfo> displays;
    displays.reserve(screens.size());
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen* screen = screens[i];
        // A screen that went away while we read gives no partial list.
        if (!screen) {
            return {};
        }
        const QRect geometry = screen->geometry();
        DisplayInfo display;
        display.id = stableDisplayId(screen->name(), screen->serialNumber());
        display.name = DisplayInfo::displayName(screen->name(), i);
        display.index = i;
        display.x = geometry.x();
        display.y = geometry.y();
        display.width = geometry.width();
        display.height = geometry.height();
        display.isPrimary = screen == primary;
        displays.append(display);
    }
    return displays;
}

} // namespace velanto
