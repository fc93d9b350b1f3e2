// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/AppDirectories.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace velanto {

// Whether something on the desktop (a fullscreen application, a presentation, a video player) holds the show off.
// The reason is a fixed literal for diagnostics; callers only read `inhibited`.
struct MediaInhibitionStatus {
    bool inhibited = false;
    std::optional<QString> reason;

    static MediaInhibitionStatus notInhibited() { return {}; }
    static MediaInhibitionStatus because(const QString& reason) { return {true, reason}; }
    bool operator==(const MediaInhibitionStatus&) const = default;
};

using IdleDuration = std::optional<std::chrono::milliseconds>;

// The computer's power source as last reported; nothing is known on a desktop without a battery.
struct PowerState {
    bool onBattery = false;
    std::optional<double> batteryPercent; // 0-100; none without a battery
    bool operator==(const PowerState&) const = default;
};

// The operating-system facade the lifecycle controller consults before it starts the show by itself. Every
// operation completes without throwing; a failure yields the neutral result (no idle time, not inhibited, not
// locked, lock failed, on mains power).
//
// What the desktop announces by itself (the lock state, the power source, an idle notification, a service
// coming or going) is kept here and read synchronously; sessionChanged() says when it changed. What has to be
// asked (idle time, inhibitors) is asked only when the controller needs the answer.
class PlatformService : public QObject {
    Q_OBJECT
public:
    ~PlatformService() override = default;

    // Time since the last keyboard or mouse input of the session; nullopt when it cannot be determined.
    virtual QFuture<IdleDuration> idleDuration() = 0;
    virtual QFuture<MediaInhibitionStatus> checkInhibition() = 0;
    // Whether the session is locked, as the desktop last said.
    virtual bool isSystemLocked() = 0;
    // The power source, as the system last said.
    virtual PowerState powerState() { return {}; }
    // True when the session is (now) locked; an already locked session is not asked again.
    virtual QFuture<bool> lockScreen() = 0;
    // The user's idle threshold. Where the desktop can say when the seat has been still that long (and holds that
    // back while an application inhibits idleness), it is asked for exactly that.
    virtual void setIdleThreshold(std::chrono::milliseconds threshold) { (void)threshold; }
    // True when every change of the lock state and the power source is announced through sessionChanged(), so
    // that nothing needs asking between the controller's own deadlines; false: the controller asks on a timer.
    virtual bool announcesChanges() const { return false; }
    // The per-user directories; every system answers with resolveDefaultAppDirectories(), tests with their own.
    virtual AppDirectories resolveAppDirectories();
    virtual void dispose() = 0;

signals:
    // The lock state, the power source, the seat's idleness or the services behind them changed.
    void sessionChanged();
};

// The implementation for the system this build targets.
std::unique_ptr<PlatformService> createPlatformService();

} // namespace velanto
