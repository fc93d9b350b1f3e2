// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/DisplayInfo.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <optional>

namespace velanto {

// The command line of a secondary display process: which monitor it covers and how it reaches the main process.
// The session token travels in the child's environment instead: every local user can read a process's argument
// list, only its own user its environment.
struct SecondaryLaunchConfig {
    static constexpr char tokenVariable[] = "VELANTO_SESSION_TOKEN";

    int port = 0;        // loopback port of the main process, 1..65535
    QString token;       // session token, not empty
    QString slot;        // slot name, not empty
    DisplayInfo display; // never primary

    // Nothing unless "--display-secondary" is present, `token` is not empty and every required value is there and in
    // range. Any order; the first argument with a given prefix counts, even when its value is unusable. A token
    // on the command line is ignored.
    static std::optional<SecondaryLaunchConfig> tryParseArgs(const QStringList& args, const QString& token);
    // The ten arguments (all but the token), geometry rounded half away from zero.
    QStringList toCliArgs() const;
    // `base` with the token added.
    QProcessEnvironment toEnvironment(QProcessEnvironment base) const;
    // The token this process was given, removed from its environment so that nothing it starts inherits it.
    static QString takeTokenFromEnvironment();

    bool operator==(const SecondaryLaunchConfig&) const = default;
};

} // namespace velanto
