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

namespace platform_dirs {

// The platform's per-application directories, created when missing; nothing on any failure.
// Each operating system's folder provides these two.
std::optional<QString> cacheDirectory();
std::optional<QString> configDirectory();

} // namespace platform_dirs

} // namespace velanto
