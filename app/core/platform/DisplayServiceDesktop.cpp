// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/DisplayServiceDesktop.h"

#include "core/platform/DisplayId.h"

#include <QGuiApplication>
#include <QScreen>

namespace velanto {

QString DisplayServiceDesktop::stableDisplayId(const QString& name, const QString& serialNumber) {
    return velanto::stableDisplayId(name, serialNumber);
}

void DisplayServiceDesktop::watchChanges(std::function<void()> onChange) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    _watch.reset();
    if (!app || !onChange) {
        return;
    }
    _watch = std::make_unique<QObject>();
    QObject* context = _watch.get();
    const auto watchScreen = [context, onChange](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, context, onChange);
    };
    for (QScreen* screen : QGuiApplication::screens()) {
        watchScreen(screen);
    }
    QObject::connect(app, &QGuiApplication::screenAdded, context, [watchScreen, onChange](QScreen* screen) {
        watchScreen(screen);
        onChange();
    });
    QObject::connect(app, &QGuiApplication::screenRemoved, context, onChange);
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, context, onChange);
}

QList<DisplayInfo> DisplayServiceDesktop::displays() {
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
