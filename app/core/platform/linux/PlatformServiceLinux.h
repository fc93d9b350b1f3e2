// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/diagnostics/Logging.h"
#include "core/platform/PlatformService.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <array>
#include <chrono>
#include <memory>

namespace velanto {

class WaylandIdleSource;
class X11Desktop;

struct PlatformServiceLinuxOptions {
    // False keeps the service off X entirely (a session without an X server).
    bool useX11 = true;
    // Empty: $DISPLAY.
    QByteArray x11Display;
    // On Wayland the X server (if any) only sees X clients, so idle time comes from the compositor: its idle
    // notifications on a connection of our own, else its D-Bus services.
    bool waylandSession = false;
    // False keeps the service off the compositor's own idle protocols (D-Bus services only).
    bool useWayland = true;
    // Empty: $WAYLAND_DISPLAY.
    QByteArray waylandDisplay;
    // How long the seat must be still before the compositor says so. Idle times below it read as zero, so it
    // must not exceed the shortest threshold; as short as the poll, so a test threshold of seconds works too.
    std::chrono::milliseconds idleNotificationTimeout{2000};
    // The poll runs every two seconds; a service that hangs must not hold it up for longer than this.
    std::chrono::milliseconds dbusTimeout{500};
};

// Idle time from the X server's MIT-SCREEN-SAVER counter (X11) or the compositor (ext-idle-notify-v1, else
// org_kde_kwin_idle, else Mutter's IdleMonitor, else org.freedesktop.ScreenSaver); inhibition from a foreign fullscreen
// window (EWMH) or an idle inhibitor known to the session; lock state and locking through logind's session object, else
// the screensaver service. The buses are handed in so that tests can put their own services on a private bus.
class PlatformServiceLinux : public QObject, public PlatformService {
    Q_OBJECT
public:
    PlatformServiceLinux(QDBusConnection systemBus, QDBusConnection sessionBus,
                         PlatformServiceLinuxOptions options = {});
    ~PlatformServiceLinux() override;

    QFuture<IdleDuration> idleDuration() override;
    QFuture<MediaInhibitionStatus> checkInhibition() override;
    QFuture<bool> isSystemLocked() override;
    QFuture<bool> lockScreen() override;
    void dispose() override;

    static const QString fullscreenWindowReason;
    static const QString gnomeSessionInhibitReason;
    static const QString kdePowerManagementInhibitReason;
    static const QString logindInhibitReason;

    // The compositor's idle source once it has been asked for; null before, or when it cannot be reached.
    WaylandIdleSource* waylandIdleSource() const { return _waylandIdle.get(); }

private:
    X11Desktop* _x11();
    WaylandIdleSource* _wayland();
    QFuture<IdleDuration> _idleFromDBus(const QString& localFailure);

    QDBusConnection _systemBus;
    QDBusConnection _sessionBus;
    PlatformServiceLinuxOptions _options;
    std::unique_ptr<X11Desktop> _x11Desktop;
    bool _x11Tried = false;
    // Each failing query warns once, not on every poll.
    RepeatedFailure _idleFailure;
    RepeatedFailure _lockFailure;
    std::array<RepeatedFailure, 3> _inhibitFailures;
    std::unique_ptr<WaylandIdleSource> _waylandIdle;
    bool _waylandTried = false;
};

} // namespace velanto
