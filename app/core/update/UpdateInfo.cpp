// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/update/UpdateInfo.h"

#include <QUrl>

namespace velanto {

namespace {

// User information in an address ("https://velanto.app@evil.example/") only serves to disguise its real host.
// The opener may read the text more leniently than here, so both readings must agree.
bool isHttpsAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    const QUrl lenient(text, QUrl::TolerantMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.userInfo().isEmpty() && lenient.userInfo().isEmpty() && lenient.host() == url.host();
}

} // namespace

std::optional<UpdateInfo> UpdateInfo::fromJson(const Json& object, const QString& defaultDownloadUrl) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    QString version;
    QString releaseDate;
    QString notes;
    QString downloadUrl;
    if (!json_read::text(object, "version", version) || !json_read::text(object, "releaseDate", releaseDate) ||
        !json_read::text(object, "notes", notes) || !json_read::text(object, "downloadUrl", downloadUrl)) {
        return std::nullopt;
    }
    UpdateInfo info;
    info.version = version.trimmed();
    info.notes = notes.trimmed();
    downloadUrl = downloadUrl.trimmed();
    info.downloadUrl = isHttpsAddress(downloadUrl) ? downloadUrl : defaultDownloadUrl;
    const auto force = object.find("force_update");
    info.forceUpdate = force != object.end() && force->is_boolean() && force->get<bool>();
    return info;
}

} // namespace velanto
