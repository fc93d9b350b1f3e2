// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/AppDirectories.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

QString preparePrivateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        return QStringLiteral("cannot create the folder \"%1\" (%2)")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    // The same checks desktop programs make of their runtime folder: not a link, ours, closed to others.
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        return QStringLiteral("cannot read the folder \"%1\" (%2)")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) {
        return QStringLiteral("\"%1\" is not a folder but a link or a file").arg(path);
    }
    if (info.st_uid != ::geteuid()) {
        return QStringLiteral("the folder \"%1\" belongs to another user").arg(path);
    }
    if ((info.st_mode & 077) != 0) {
        return QStringLiteral("the folder \"%1\" is open to other users (permissions %2, expected 700)")
            .arg(path, QString::number(info.st_mode & 0777, 8));
    }
    return {};
}

} // namespace velanto::platform_dirs
