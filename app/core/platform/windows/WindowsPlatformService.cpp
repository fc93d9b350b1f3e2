// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/WindowsPlatformService.h"

namespace velanto {

QFuture<IdleDuration> WindowsPlatformService::getIdleDuration() {
    const auto idle = _core.getIdleDuration();
    return QtFuture::makeReadyFuture(idle ? IdleDuration(std::chrono::duration_cast<std::chrono::milliseconds>(*idle))
                                          : IdleDuration());
}

QFuture<MediaInhibitionStatus> WindowsPlatformService::checkInhibition() {
    const win32::InhibitionVerdict verdict = _core.checkInhibition();
    return QtFuture::makeReadyFuture(verdict.inhibited
                                         ? MediaInhibitionStatus::because(QString::fromUtf8(verdict.reason))
                                         : MediaInhibitionStatus::notInhibited());
}

QFuture<bool> WindowsPlatformService::isSystemLocked() {
    return QtFuture::makeReadyFuture(_core.isSystemLocked());
}

QFuture<bool> WindowsPlatformService::lockScreen() {
    return QtFuture::makeReadyFuture(_core.lockScreen());
}

std::unique_ptr<PlatformService> createPlatformService() {
    return std::make_unique<WindowsPlatformService>();
}

} // namespace velanto
