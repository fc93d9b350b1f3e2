// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/PlatformService.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <chrono>
#include <memory>

namespace velanto {

class X11Desktop;

struct LinuxPlatformOptions {
    // False keeps the service off X entirely (a session without an X server).
    bool useX11 = true;
    // Empty: $DISPLAY.
    QByteArray x11Display;
    // On Wayland the X server (if any) only sees X clients, so idle time comes from the compositor over D-Bus.
    bool waylandSession = false;
    // The poll runs every two seconds; a service that hangs must not hold it up for longer than this.
    std::chrono::milliseconds dbusTimeout{500};
};

// Idle time from the X server's MIT-SCREEN-SAVER counter (X11) or the compositor (Mutter's IdleMonitor, else
// org.freedesktop.ScreenSaver); inhibition from a foreign fullscreen window (EWMH) or an idle inhibitor known to
// the session; lock state and locking through logind's session object, else the screensaver service.
// The buses are handed in so that tests can put their own services on a private bus.
class LinuxPlatformService : public QObject, public PlatformService {
    Q_OBJECT
public:
    LinuxPlatformService(QDBusConnection systemBus, QDBusConnection sessionBus, LinuxPlatformOptions options = {});
    ~LinuxPlatformService() override;

    QFuture<IdleDuration> getIdleDuration() override;
    QFuture<MediaInhibitionStatus> checkInhibition() override;
    QFuture<bool> isSystemLocked() override;
    QFuture<bool> lockScreen() override;
    void dispose() override;

    static const QString fullscreenWindowReason;
    static const QString gnomeSessionInhibitReason;
    static const QString kdePowerManagementInhibitReason;
    static const QString logindInhibitReason;

private:
    X11Desktop* _x11();

    QDBusConnection _systemBus;
    QDBusConnection _sessionBus;
    LinuxPlatformOptions _options;
    std::unique_ptr<X11Desktop> _x11Desktop;
    bool _x11Tried = false;
};

} // namespace velanto
