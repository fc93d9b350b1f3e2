// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "collections/MuseumSource.h"

#include <QHash>
#include <QProcessEnvironment>
#include <QSslConfiguration>
#include <QString>
#include <optional>

namespace velanto {

// A developer's local stand-in for the museums, read from the environment:
//   VELANTO_MUSEUM_ENDPOINTS  a base URL ("https://127.0.0.1:8443": each museum below it, as <base>/met-api/...
//                             and <base>/met-images, aic-api/aic-iiif, cma-api/cma-cdn, smk-api/smk-iiif,
//                             commons-api/commons-upload) or a JSON file
//                             {"met": {"api": URL, "images": URL}, ...}
//   VELANTO_MUSEUM_CA         a PEM file with the local server's certificate authority
// Honoured only when every address it names is https on a loopback host; the authority is then trusted for
// loopback connections alone. Anything else is ignored with a warning, so traffic never goes elsewhere.
struct LocalEndpoints {
    QHash<QString, MuseumEndpoints> endpoints;
    std::optional<QSslConfiguration> loopbackSsl;

    static constexpr const char* endpointsVariable = "VELANTO_MUSEUM_ENDPOINTS";
    static constexpr const char* authorityVariable = "VELANTO_MUSEUM_CA";

    static LocalEndpoints fromEnvironment(const QProcessEnvironment& environment);
    // The museums' paths below one local base address.
    static QHash<QString, MuseumEndpoints> underBase(const QUrl& base);
};

} // namespace velanto
