// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/AppDirectories.h"
#include "core/platform/windows/WindowsDirectories.h"

#include <QDir>

namespace velanto::platform_dirs {

namespace {

std::optional<QString> knownFolderDirectory(win32::DirectoryKind kind) {
    const std::optional<std::wstring> path = win32::platformDirectory(kind);
    if (!path) {
        return std::nullopt;
    }
    return QDir::fromNativeSeparators(QString::fromStdWString(*path));
}

} // namespace

// Local AppData\<company>\<product>, with the names from the executable's version resource.
std::optional<QString> cacheDirectory() {
    return knownFolderDirectory(win32::DirectoryKind::cache);
}

// Roaming AppData\<company>\<product>.
std::optional<QString> configDirectory() {
    return knownFolderDirectory(win32::DirectoryKind::config);
}

// The temporary folder of Windows is the user's own (under the profile), closed to other users by its ACL.
QString preparePrivateFolder(const QString& path) {
    if (!QDir().mkpath(path)) {
        return QStringLiteral("cannot create the folder \"%1\"").arg(QDir::toNativeSeparators(path));
    }
    return {};
}

} // namespace velanto::platform_dirs
