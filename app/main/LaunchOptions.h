// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/DesktopAppMode.h"

#include <QStringList>
#include <chrono>
#include <optional>

namespace velanto {

// The main process's command-line flags and the mode it starts in.
struct LaunchOptions {
    bool background = false;  // "--background" or "--tray"
    bool screensaver = false; // "--screensaver" or "--fullscreen"
    bool lockOnExit = false;  // "--lock-on-exit"
    bool oneshot = false;     // "--oneshot"
    DesktopAppMode mode = DesktopAppMode::preview;

    // `args` excludes the program path; arguments match as whole, case-sensitive texts.
    static LaunchOptions fromArgs(const QStringList& args, bool smokeTest);
    // Same, with the smoke flag read from `args` by the smoke-test option parser.
    static LaunchOptions fromArgs(const QStringList& args);

    bool operator==(const LaunchOptions&) const = default;
};

// The test seam "VELANTO_TEST_IDLE_THRESHOLD_SECONDS": a whole number of seconds from 1 to 86400 replaces the idle
// timeout setting (whose minimum stays three minutes), so an end-to-end test sees the show start within seconds.
// Anything else is ignored.
inline constexpr char idleThresholdVariable[] = "VELANTO_TEST_IDLE_THRESHOLD_SECONDS";
std::optional<std::chrono::seconds> idleThresholdOverride(const QString& value);

} // namespace velanto
