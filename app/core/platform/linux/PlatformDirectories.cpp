// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/AppDirectories.h"

#include <QDir>

namespace velanto::platform_dirs {

namespace {

// XDG base directories: the variable when it holds an absolute path, else the home-relative default.
// Relative values are ignored, as the base directory rules demand.
std::optional<QString> xdgDirectory(const char* variable, const char* homeDefault) {
    QString base = qEnvironmentVariable(variable);
    if (!QDir::isAbsolutePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home)) {
            return std::nullopt;
        }
        base = home + u'/' + QLatin1String(homeDefault);
    }
    const QString dir = QDir::cleanPath(base + QStringLiteral("/velanto"));
    if (!QDir().mkpath(dir)) {
        return std::nullopt;
    }
    return dir;
}

} // namespace

std::optional<QString> cacheDirectory() {
    return xdgDirectory("XDG_CACHE_HOME", ".cache");
}

std::optional<QString> configDirectory() {
    return xdgDirectory("XDG_CONFIG_HOME", ".config");
}

} // namespace velanto::platform_dirs
