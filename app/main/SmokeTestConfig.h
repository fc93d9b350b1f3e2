// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace velanto {

// The options of a scripted smoke-test run, read from the command line.
struct SmokeTestConfig {
    static constexpr std::chrono::milliseconds defaultDelay{1200};
    static constexpr std::chrono::milliseconds minDelay{100};
    static constexpr std::chrono::milliseconds maxDelay{10000};

    bool enabled = false;                           // "--smoke-test"
    std::optional<QString> screenshotPath;          // "--smoke-screenshot"
    std::chrono::milliseconds delay = defaultDelay; // "--smoke-delay-ms", clamped
    std::chrono::milliseconds timeout = std::chrono::seconds(60);

    // Never fails: options that are absent or malformed keep their defaults.
    static SmokeTestConfig fromArgs(const QStringList& args);

    bool operator==(const SmokeTestConfig&) const = default;

private:
    // The value of `name` given as "name=value" or "name value", trimmed; an empty value or one that begins
    // with "--" is skipped so that a later occurrence can supply it.
    static std::optional<QString> _parseStringArg(const QStringList& args, const QString& name);
    // "--smoke-delay-ms" as a decimal integer.
    static std::optional<qint64> _parseIntArg(const QStringList& args);
};

} // namespace velanto
