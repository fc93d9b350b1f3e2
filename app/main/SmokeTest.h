// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "main/SmokeTestConfig.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace velanto {

class DesktopLifecycleController;
class ScreensaverController;

// Where a smoke-test run writes its result lines and how it ends the process; tests replace them.
struct SmokeTestOutput {
    std::function<void(const QString& line)> writeOut; // standard output when empty
    std::function<void(const QString& line)> writeErr; // standard error when empty
    std::function<void(int code)> exit;                // QCoreApplication::exit when empty
};

inline constexpr int smokeExitPassed = 0;
inline constexpr int smokeExitFailed = 1;
inline constexpr int smokeExitTimedOut = 2;

// The name of this operating system in the result line.
QString smokePlatformName();

// A single-shot timer that, when it fires, reports the time-out and ends the process with code 2, even if the
// event loop can no longer end it the ordinary way.
QTimer* startSmokeWatchdog(const SmokeTestConfig& config, QObject* parent, SmokeTestOutput output = {});

// Waits the configured delay and the frame in progress, captures `boundary` as PNG when a path is configured,
// prints the result line, releases the lifecycle controller's resources and ends the process (0 passed, 1 failed).
void runSmokeTest(const SmokeTestConfig& config, ScreensaverController& screensaver,
                  DesktopLifecycleController& lifecycle, QPointer<QWidget> boundary, QPointer<QTimer> watchdog,
                  SmokeTestOutput output = {});

} // namespace velanto
