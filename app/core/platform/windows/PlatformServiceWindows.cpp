// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/PlatformServiceWindows.h"

namespace velanto {

QFuture<IdleDuration> PlatformServiceWindows::idleDuration() {
    const auto idle = _core.idleDuration();
    return QtFuture::makeReadyFuture(idle ? IdleDuration(std::chrono::duration_cast<std::chrono::milliseconds>(*idle))
                                          : IdleDuration());
}

QFuture<MediaInhibitionStatus> PlatformServiceWindows::checkInhibition() {
    const win32::InhibitionVerdict verdict = _core.checkInhibition();
    return QtFuture::makeReadyFuture(verdict.inhibited
                                         ? MediaInhibitionStatus::because(QString::fromUtf8(verdict.reason))
                                         : MediaInhibitionStatus::notInhibited());
}

QFuture<bool> PlatformServiceWindows::isSystemLocked() {
    return QtFuture::makeReadyFuture(_core.isSystemLocked());
}

QFuture<bool> PlatformServiceWindows::lockScreen() {
    return QtFuture::makeReadyFuture(_core.lockScreen());
}

std::unique_ptr<PlatformService> createPlatformService() {
    return std::make_unique<PlatformServiceWindows>();
}

} // namespace velanto
