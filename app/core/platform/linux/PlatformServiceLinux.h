// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/diagnostics/Logging.h"
#include "core/platform/PlatformService.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QVariantMap>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

namespace velanto {

class BusPresence;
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
    // How long the seat must be still before the compositor says so, until setIdleThreshold() names the user's
    // own threshold. Idle times below it read as zero.
    std::chrono::milliseconds idleNotificationTimeout{2000};
    // A service that hangs must not hold a decision up for longer than this.
    std::chrono::milliseconds dbusTimeout{500};
};

// Idle time from the X server's MIT-SCREEN-SAVER counter (X11) or the compositor (ext-idle-notify-v1, else
// org_kde_kwin_idle, else Mutter's IdleMonitor, else org.freedesktop.ScreenSaver); inhibition from a foreign fullscreen
// window (EWMH) or an idle inhibitor known to the session; lock state from logind's session object and the screensaver
// service, which announce its changes; the power source from UPower, which announces its changes too. Services that
// are not on the bus are not asked until the bus says they arrived. The buses are handed in so that tests can put
// their own services on a private bus.
class PlatformServiceLinux : public PlatformService {
    Q_OBJECT
public:
    PlatformServiceLinux(QDBusConnection systemBus, QDBusConnection sessionBus,
                         PlatformServiceLinuxOptions options = {});
    ~PlatformServiceLinux() override;

    QFuture<IdleDuration> idleDuration() override;
    QFuture<MediaInhibitionStatus> checkInhibition() override;
    bool isSystemLocked() override { return _logindLocked || _screenSaverActive; }
    PowerState powerState() override { return _power; }
    QFuture<bool> lockScreen() override;
    void setIdleThreshold(std::chrono::milliseconds threshold) override;
    bool announcesChanges() const override { return true; }
    void dispose() override;

    static const QString fullscreenWindowReason;
    static const QString gnomeSessionInhibitReason;
    static const QString kdePowerManagementInhibitReason;
    static const QString logindInhibitReason;

    // The compositor's idle source once it has been asked for; null before, or when it cannot be reached.
    WaylandIdleSource* waylandIdleSource() const { return _waylandIdle.get(); }

private slots:
    void _onLogindProperties(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void _onScreenSaverActiveChanged(bool active);
    void _onUPowerProperties(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void _onBatteryProperties(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    X11Desktop* _x11();
    WaylandIdleSource* _wayland();
    QFuture<IdleDuration> _idleFromDBus(const QString& localFailure);
    void _onSystemService(const QString& name, bool present);
    void _onSessionService(const QString& name, bool present);
    void _readLockedHint();
    void _readScreenSaverActive();
    void _readPower();
    void _applyPower(const QVariantMap& properties);
    // Runs `change` and announces the session when the lock state or the power source differs afterwards.
    template <typename F> void _changing(F change);
    void _warnIfLockUnknowable();
    struct BusCall {
        QDBusConnection bus;
        QString service;
        QDBusMessage call;
    };
    // Sends every call at once; `done` gets the replies (or errors) in the calls' order once the last has come.
    void _askAll(const QList<BusCall>& calls, std::function<void(const QList<QDBusMessage>&)> done);

    QDBusConnection _systemBus;
    QDBusConnection _sessionBus;
    PlatformServiceLinuxOptions _options;
    BusPresence* _systemServices;
    BusPresence* _sessionServices;
    std::unique_ptr<X11Desktop> _x11Desktop;
    bool _x11Tried = false;
    bool _logindLocked = false;
    bool _screenSaverActive = false;
    PowerState _power;
    // The battery's own figures, kept apart until both are known.
    bool _batteryPresent = false;
    double _batteryPercent = 0;
    // Each failing query warns once, not on every decision.
    RepeatedFailure _idleFailure;
    RepeatedFailure _lockFailure;
    bool _lockUnknowableWarned = false;
    std::array<RepeatedFailure, 3> _inhibitFailures;
    std::unique_ptr<WaylandIdleSource> _waylandIdle;
    bool _waylandTried = false;
    std::optional<std::chrono::milliseconds> _idleThreshold;
};

} // namespace velanto
