// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Json.h"

#include <QString>
#include <optional>

namespace velanto {

// A newer release announced by the update manifest.
struct UpdateInfo {
    QString version;
    QString notes;
    QString downloadUrl;
    bool forceUpdate = false;

    // nullopt when "version", "releaseDate", "notes" or "downloadUrl" is neither a string nor null. A download
    // address that is missing, blank, not https or carries user information becomes `defaultDownloadUrl`: it is handed
    // to the system's URL opener, and a manifest must not make that open a local file or another protocol handler.
    static std::optional<UpdateInfo> fromJson(const Json& object, const QString& defaultDownloadUrl);
    bool operator==(const UpdateInfo&) const = default;
};

// How one check ended: a newer release, nothing newer, or no answer at all (no network, a server error, a manifest
// that cannot be read). The screens tell "up to date" from "could not check".
struct UpdateCheckOutcome {
    std::optional<UpdateInfo> update;
    bool failed = false;
};

} // namespace velanto
