// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/update/UpdateInfo.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// Reading the update manifest's bytes, apart from the download, so that it can be tried on any input.
namespace velanto::update_manifest {

// The body as text: in the charset the content type names when it is a known one, as UTF-8 for
// application/json without a charset, otherwise as ISO-8859-1.
QString decodeBody(const QByteArray& body, const QByteArray& contentTypeHeader);

// Major, minor, patch; an optional leading "v", pre-release and build suffixes and parts after the third are
// ignored, missing parts count as 0.
std::optional<std::array<quint64, 3>> parseSemver(const QString& version);

// The announced release when the body is a manifest whose version is above `currentVersion`, else nothing
// (also for a body nested deeper than `maxJsonDepth`). When the body is no usable manifest, `why` says what is
// wrong; it stays empty when the manifest is fine but offers nothing newer.
std::optional<UpdateInfo> readUpdate(const QByteArray& body, const QByteArray& contentTypeHeader,
                                     const QString& downloadPageUrl, const QString& currentVersion,
                                     QString* why = nullptr);

} // namespace velanto::update_manifest
