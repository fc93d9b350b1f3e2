// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "main/SmokeTestConfig.h"

#include <algorithm>

namespace velanto {

std::optional<QString> SmokeTestConfig::_parseStringArg(const QStringList& args, const QString& name) {
    const QString prefix = name + QLatin1Char('=');
    const auto usable = [](const QString& value) { return !value.isEmpty() && !value.startsWith(QLatin1String("--")); };
    for (qsizetype i = 0; i < args.size(); ++i) {
        std::optional<QString> value;
        if (args[i].startsWith(prefix)) {
            value = args[i].mid(prefix.size()).trimmed();
        } else if (args[i] == name && i + 1 < args.size()) {
            value = args[i + 1].trimmed();
        }
        if (value && usable(*value)) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<qint64> SmokeTestConfig::_parseIntArg(const QStringList& args) {
    const auto text = _parseStringArg(args, QStringLiteral("--smoke-delay-ms"));
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text->toLongLong(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

SmokeTestConfig SmokeTestConfig::fromArgs(const QStringList& args) {
    SmokeTestConfig config;
    config.enabled = args.contains(QStringLiteral("--smoke-test"));
    config.screenshotPath = _parseStringArg(args, QStringLiteral("--smoke-screenshot"));
    if (const auto delay = _parseIntArg(args)) {
        config.delay = std::chrono::milliseconds(std::clamp<qint64>(*delay, minDelay.count(), maxDelay.count()));
    }
    return config;
}

} // namespace velanto
