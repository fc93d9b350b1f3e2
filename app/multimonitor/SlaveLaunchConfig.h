// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/DisplayInfo.h"

#include <QStringList>
#include <optional>

namespace velanto {

// The command line of a secondary display process: which monitor it covers and how it reaches the main process.
struct SlaveLaunchConfig {
    int port = 0;        // loopback port of the main process, 1..65535
    QString token;       // session token, not empty
    QString slot;        // slot name, not empty
    DisplayInfo display; // never primary

    // Nothing unless "--display-slave" is present and every required value is there and in range.
    // Any order; the first argument with a given prefix counts, even when its value is unusable.
    static std::optional<SlaveLaunchConfig> tryParseArgs(const QStringList& args);
    // The eleven arguments, geometry rounded half away from zero.
    QStringList toCliArgs() const;

    bool operator==(const SlaveLaunchConfig&) const = default;
};

} // namespace velanto
