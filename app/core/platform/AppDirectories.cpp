// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/AppDirectories.h"

#include <QDir>
#include <QStringList>
#include <initializer_list>

namespace velanto {

namespace {

const QString appFolder = QStringLiteral("velanto");

// Joins like a path library: empty parts vanish, so an empty base still gives a usable name.
QString joinPath(std::initializer_list<QString> parts) {
    QStringList kept;
    for (const QString& p : parts) {
        if (!p.isEmpty()) {
            kept << p;
        }
    }
    return QDir::cleanPath(kept.join(u'/'));
}

struct FallbackStep {
    const char* variable;
    QString subFolder; // appended to the variable's value before "velanto"
};

// The first variable present in the environment wins, even when its value is empty.
QString fallbackDirectory(std::initializer_list<FallbackStep> steps) {
    for (const FallbackStep& step : steps) {
        if (qEnvironmentVariableIsSet(step.variable)) {
            return joinPath({qEnvironmentVariable(step.variable), step.subFolder, appFolder});
        }
    }
    return joinPath({QDir::tempPath(), appFolder});
}

} // namespace

AppDirectories resolveDefaultAppDirectories() {
    const QString cache = QStringLiteral(".cache");
    const QString config = QStringLiteral(".config");
    AppDirectories dirs;
    if (const auto platform = platform_dirs::cacheDirectory()) {
        dirs.cacheDir = *platform;
    } else {
        dirs.cacheDir =
            fallbackDirectory({{"XDG_CACHE_HOME", {}}, {"LOCALAPPDATA", {}}, {"HOME", cache}, {"USERPROFILE", cache}});
    }
    if (const auto platform = platform_dirs::configDirectory()) {
        dirs.configDir = *platform;
    } else {
        dirs.configDir =
            fallbackDirectory({{"XDG_CONFIG_HOME", {}}, {"APPDATA", {}}, {"HOME", config}, {"USERPROFILE", config}});
    }
    return dirs;
}

} // namespace velanto
