// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/AppDirectories.h"

#include <QFuture>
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

// The operating-system facade the lifecycle controller polls every two seconds. Every operation completes
// without throwing; a failure yields the neutral result (no idle time, not inhibited, not locked, lock failed).
class PlatformService {
public:
    virtual ~PlatformService() = default;

    // Time since the last keyboard or mouse input of the session; nullopt when it cannot be determined.
    virtual QFuture<IdleDuration> idleDuration() = 0;
    virtual QFuture<MediaInhibitionStatus> checkInhibition() = 0;
    virtual QFuture<bool> isSystemLocked() = 0;
    // True when the session is (now) locked; an already locked session is not asked again.
    virtual QFuture<bool> lockScreen() = 0;
    // The per-user directories; every system answers with resolveDefaultAppDirectories(), tests with their own.
    virtual QFuture<AppDirectories> resolveAppDirectories();
    virtual void dispose() = 0;
};

// The implementation for the system this build targets.
std::unique_ptr<PlatformService> createPlatformService();

} // namespace velanto
