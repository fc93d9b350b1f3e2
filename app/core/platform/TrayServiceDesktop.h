// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/TrayService.h"

#include <QAction>
#include <QIcon>
#include <QList>
#include <QMenu>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <array>
#include <functional>

namespace velanto {

// Tray icon and menu on QSystemTrayIcon. The icon is made even when no tray host runs yet, and shows up when
// one appears. The icon files can be replaced, so tests need not depend on the shipped artwork.
class TrayServiceDesktop : public QObject, public TrayService {
    Q_OBJECT
public:
    struct Options {
        QString activeIconPath = QStringLiteral(":/assets/icons/tray_active.png");
        QString pausedIconPath = QStringLiteral(":/assets/icons/tray_paused.png");
    };

    // Menu items; the menu shows the painting's items after the settings.
    enum Item { start, preview, settings, pause, launchAtLogin, support, quit, favourite, hide, about, itemCount };

    TrayServiceDesktop();
    explicit TrayServiceDesktop(Options options);
    ~TrayServiceDesktop() override;

    void initialize(const TrayActions& actions) override;
    void updateState(bool autostartSupported, bool paused, bool screensaverActive, const TrayLabels& labels,
                     bool launchAtLoginEnabled) override;
    void dispose() override;
    void updatePainting(bool favourite) override;
    // The icon was made and a tray host (a StatusNotifierItem watcher, or an X tray) is there now.
    bool isAvailable() const override;

    // For inspection: none while there is no tray.
    QSystemTrayIcon* trayIcon() const { return _trayIcon; }
    QMenu* menu() const { return _menu; }
    QAction* item(Item which) const { return _items[which]; }
    bool showsPausedIcon() const { return _showingPaused; }

private:
    QIcon _loadTrayIcon(const QString& path) const;
    QAction* _createMenuItem(const QString& label, bool checkable, const std::function<void()>& action);

    Options _options;
    QPointer<QSystemTrayIcon> _trayIcon;
    QPointer<QMenu> _menu;
    std::array<QPointer<QAction>, itemCount> _items;
    QList<QPair<QPointer<QAction>, QMetaObject::Connection>> _itemListeners;
    QMetaObject::Connection _iconListener;
    QIcon _activeIcon;
    QIcon _pausedIcon;
    bool _showingPaused = false;
};

} // namespace velanto
