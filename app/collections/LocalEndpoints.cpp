// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "collections/LocalEndpoints.h"

#include "collections/DownloadQueue.h"
#include "core/diagnostics/Logging.h"

#include <QFile>
#include <QSslCertificate>

namespace velanto {

namespace {

constexpr qint64 maxFileBytes = qint64(1) << 20;

bool isLocalHttps(const QUrl& url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && isLoopbackHost(url.host()) &&
           url.userInfo().isEmpty();
}

QByteArray readSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes) {
        return {};
    }
    return file.readAll();
}

std::optional<QHash<QString, MuseumEndpoints>> fromJsonFile(const QString& path) {
    const QByteArray text = readSmallFile(path);
    const Json json = parseJsonBounded(std::string_view(text.constData(), size_t(text.size())));
    if (text.isEmpty() || json.is_discarded() || !json.is_object() || json.empty()) {
        return std::nullopt;
    }
    QHash<QString, MuseumEndpoints> endpoints;
    for (const auto& [key, value] : json.items()) {
        const QString museum = QString::fromStdString(key);
        if (!museumIds().contains(museum) || !value.is_object()) {
            return std::nullopt;
        }
        const auto api = value.find("api");
        const auto images = value.find("images");
        if (api == value.end() || images == value.end() || !api->is_string() || !images->is_string()) {
            return std::nullopt;
        }
        endpoints.insert(museum, {QUrl(QString::fromStdString(api->get<std::string>())),
                                  QUrl(QString::fromStdString(images->get<std::string>()))});
    }
    return endpoints;
}

} // namespace

QHash<QString, MuseumEndpoints> LocalEndpoints::underBase(const QUrl& base) {
    QString path = base.path();
    while (path.endsWith(u'/')) {
        path.chop(1);
    }
    const QString origin =
        base.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString(QUrl::FullyEncoded) + path;
    auto at = [&](const char* path) { return QUrl(origin + QLatin1String(path)); };
    return {{QStringLiteral("met"), {at("/met-api/public/collection/v1"), at("/met-images")}},
            {QStringLiteral("aic"), {at("/aic-api/api/v1"), at("/aic-iiif")}},
            {QStringLiteral("cma"), {at("/cma-api/api"), at("/cma-cdn")}},
            {QStringLiteral("smk"), {at("/smk-api/api/v1"), at("/smk-iiif/iiif/jp2")}},
            {QStringLiteral("commons"), {at("/commons-api/w/api.php"), at("/commons-upload")}}};
}

LocalEndpoints LocalEndpoints::fromEnvironment(const QProcessEnvironment& environment) {
    LocalEndpoints local;
    const QString named = environment.value(QLatin1String(endpointsVariable)).trimmed();
    const QString authority = environment.value(QLatin1String(authorityVariable)).trimmed();
    if (named.isEmpty()) {
        if (!authority.isEmpty()) {
            qCWarning(lcCollections).noquote()
                << authorityVariable << "is ignored: it is only used with" << endpointsVariable;
        }
        return local;
    }

    std::optional<QHash<QString, MuseumEndpoints>> endpoints;
    if (named.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        endpoints = underBase(QUrl(named));
    } else {
        endpoints = fromJsonFile(named);
    }
    if (!endpoints) {
        qCWarning(lcCollections).noquote() << endpointsVariable
                                           << "is ignored: neither an https base address nor a readable JSON file "
                                              "of museum addresses";
        return local;
    }
    for (const MuseumEndpoints& museum : std::as_const(*endpoints)) {
        if (!isLocalHttps(museum.api) || !isLocalHttps(museum.images)) {
            qCWarning(lcCollections).noquote()
                << endpointsVariable << "is ignored: every address must be https on 127.0.0.1, ::1 or localhost";
            return local;
        }
    }
    local.endpoints = std::move(*endpoints);

    if (!authority.isEmpty()) {
        const QList<QSslCertificate> certificates = QSslCertificate::fromData(readSmallFile(authority), QSsl::Pem);
        if (certificates.isEmpty()) {
            qCWarning(lcCollections).noquote() << authorityVariable << "is ignored: no PEM certificate in" << authority;
        } else {
            QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
            ssl.setCaCertificates(ssl.caCertificates() + certificates);
            local.loopbackSsl = ssl;
        }
    }
    qCWarning(lcCollections).noquote()
        << QStringLiteral("museum addresses come from %1 (%2)").arg(QLatin1String(endpointsVariable), named);
    return local;
}

} // namespace velanto
