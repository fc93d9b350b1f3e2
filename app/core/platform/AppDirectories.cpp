// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/AppDirectories.h"

#include <QDir>
#include <QFileInfo>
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

// The last fallback, shared with every other user of the machine.
QString sharedFallback() {
    return joinPath({QDir::tempPath(), appFolder});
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
    return sharedFallback();
}

// Why `dir` could not be created: the nearest part of its path that exists is the culprit.
QString creationProblem(const QString& dir) {
    QFileInfo blocker(QDir::cleanPath(QDir(dir).absolutePath()));
    while (!blocker.exists() && !blocker.isRoot() && blocker.absolutePath() != blocker.absoluteFilePath()) {
        blocker = QFileInfo(blocker.absolutePath());
    }
    QString reason;
    if (blocker.exists() && !blocker.isDir()) {
        reason = QStringLiteral(" (\"%1\" is not a folder)").arg(QDir::toNativeSeparators(blocker.absoluteFilePath()));
    } else if (blocker.exists() && !blocker.isWritable()) {
        reason = QStringLiteral(" (\"%1\" is not writable)").arg(QDir::toNativeSeparators(blocker.absoluteFilePath()));
    }
    return QStringLiteral("cannot create the folder \"%1\"%2").arg(QDir::toNativeSeparators(dir), reason);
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

QString prepareAppDirectories(const AppDirectories& directories) {
    for (const QString& dir : {directories.cacheDir, directories.configDir}) {
        if (QDir::cleanPath(dir) == sharedFallback()) {
            if (QString problem = platform_dirs::preparePrivateFolder(dir); !problem.isEmpty()) {
                return problem;
            }
        } else if (dir.isEmpty() || !QDir().mkpath(dir)) {
            return creationProblem(dir);
        }
    }
    return {};
}

} // namespace velanto
