// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "main/LaunchOptions.h"

#include "main/SmokeTestConfig.h"

#include <algorithm>

namespace velanto {

LaunchOptions LaunchOptions::fromArgs(const QStringList& args, bool smokeTest) {
    const auto has = [&args](const char* option) { return args.contains(QLatin1String(option)); };
    LaunchOptions o;
    o.background = has("--background") || has("--tray");
    o.screensaver = has("--screensaver") || has("--fullscreen");
    o.lockOnExit = has("--lock-on-exit");
    o.oneshot = has("--oneshot");
    // A smoke test must draw the preview; background beats screensaver when both are asked for.
    if (smokeTest) {
        o.mode = DesktopAppMode::preview;
    } else if (o.background) {
        o.mode = DesktopAppMode::hiddenInTray;
    } else if (o.screensaver) {
        o.mode = DesktopAppMode::screensaver;
    } else {
        o.mode = DesktopAppMode::preview;
    }
    return o;
}

LaunchOptions LaunchOptions::fromArgs(const QStringList& args) {
    return fromArgs(args, SmokeTestConfig::fromArgs(args).enabled);
}

std::optional<std::chrono::seconds> idleThresholdOverride(const QString& value) {
    bool ok = false;
    const int seconds = value.toInt(&ok);
    // toInt accepts surrounding blanks and a sign; the seam takes digits only.
    const bool digits =
        !value.isEmpty() && std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.isDigit(); });
    if (!ok || !digits || seconds < 1 || seconds > 86400) {
        return std::nullopt;
    }
    return std::chrono::seconds(seconds);
}

} // namespace velanto
