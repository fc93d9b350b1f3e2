// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

namespace velanto {

// The two per-user directories everything is stored in; neither is guaranteed to exist yet.
struct AppDirectories {
    QString cacheDir;  // shown history
    QString configDir; // settings, personal artworks, the single-instance lock

    bool operator==(const AppDirectories&) const = default;
};

// Never fails: when the platform's own directory cannot be had, an environment fallback takes its place.
// Both directories are resolved independently.
AppDirectories resolveDefaultAppDirectories();

// Creates both directories when missing. The fallback in the system's temporary directory, where other users can
// create files too, must be this user's alone: it is created closed to others and refused when it is anything
// else. Empty when both directories can be used, else what failed, naming the directory.
QString prepareAppDirectories(const AppDirectories& directories);

namespace platform_dirs {

// The platform's per-application directories, created when missing; nothing on any failure.
// Each operating system's folder provides these two.
std::optional<QString> cacheDirectory();
std::optional<QString> configDirectory();
// Creates `path` closed to other users when it is missing; then what is wrong with it for data nobody else may
// plant or read, or empty when it is a folder of this user's alone.
QString preparePrivateFolder(const QString& path);

} // namespace platform_dirs

} // namespace velanto
