// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace velanto {

// The options of a scripted smoke-test run, read from the command line.
struct SmokeTestConfig {
    bool enabled = false;

    // Never fails: options that are absent or malformed keep their defaults.
    static SmokeTestConfig fromArgs(const QStringList& args);
};

} // namespace velanto
