// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/PlatformService.h"
#include "core/platform/windows/WindowsPlatformCore.h"

namespace velanto {

// Idle time, session lock, inhibition and locking through user32, kernel32 and shell32, opened by name
// once and kept. Every answer is ready at once: the calls are short and synchronous.
class PlatformServiceWindows : public PlatformService {
public:
    PlatformServiceWindows() = default;
    explicit PlatformServiceWindows(win32::SystemLibraryNames libraries) : _core(std::move(libraries)) {}

    QFuture<IdleDuration> idleDuration() override;
    QFuture<MediaInhibitionStatus> checkInhibition() override;
    QFuture<bool> isSystemLocked() override;
    QFuture<bool> lockScreen() override;
    // Releases nothing: the libraries stay loaded until the process ends, so later calls still work.
    void dispose() override {}

private:
    win32::WindowsPlatformCore _core;
};

} // namespace velanto
