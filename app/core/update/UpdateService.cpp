// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/update/UpdateService.h"

#include "core/diagnostics/Logging.h"
#include "core/platform/AsyncResult.h"
#include "core/update/UpdateManifest.h"
#include "version/Version.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

namespace velanto {

const QUrl UpdateService::defaultManifestUrl(QStringLiteral("https://velanto.app/version.json"));
const QString UpdateService::defaultDownloadPageUrl = QStringLiteral("https://velanto.app/#download");

UpdateService::UpdateService(QUrl manifestUrl, QString downloadPageUrl, QString currentVersion, QObject* parent)
    : QObject(parent), _manifestUrl(std::move(manifestUrl)), _downloadPageUrl(std::move(downloadPageUrl)),
      _currentVersion(currentVersion.isEmpty() ? appVersion() : std::move(currentVersion)),
      _network(new QNetworkAccessManager(this)) {}

UpdateService::~UpdateService() = default;

std::optional<std::array<quint64, 3>> UpdateService::_parseSemver(const QString& version) {
    return update_manifest::parseSemver(version);
}

bool UpdateService::isNewerVersion(const QString& version) const {
    const auto offered = _parseSemver(version);
    const auto running = _parseSemver(_currentVersion);
    return offered && running && *offered > *running;
}

QFuture<std::optional<UpdateInfo>> UpdateService::checkForUpdates() {
    SettleOnce<std::optional<UpdateInfo>> settle;
    if (!_network) {
        settle(std::nullopt);
        return settle.future();
    }

    QUrl url = _manifestUrl;
    QUrlQuery query(url);
    // "t" defeats caches between us and the server.
    query.removeAllQueryItems(QStringLiteral("t"));
    query.addQueryItem(QStringLiteral("t"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    url.setQuery(query);

    QNetworkReply* reply = _network->get(QNetworkRequest(url));
    // The limit covers the whole response, not just a silent connection.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(requestTimeoutMs);
    // The body is taken as it arrives and the download ends once it passes the limit, so an endless or huge
    // answer never fills the memory; Qt's own buffer is held to the limit too.
    reply->setReadBufferSize(maxManifestBytes + 1);
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    const auto take = [reply, body, tooLarge] {
        if (*tooLarge) {
            return;
        }
        body->append(reply->read(maxManifestBytes + 1 - body->size()));
        if (body->size() > maxManifestBytes) {
            qCWarning(lcUpdate) << "the update check failed: the version manifest is larger than" << maxManifestBytes
                                << "bytes";
            *tooLarge = true;
            body->clear();
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, body, tooLarge] {
        bool known = false;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && declared > maxManifestBytes && !*tooLarge) {
            qCWarning(lcUpdate) << "the update check failed: the version manifest is larger than" << maxManifestBytes
                                << "bytes (" << declared << "announced)";
            *tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, take);
    connect(reply, &QNetworkReply::finished, this, [this, reply, body, tooLarge, take, settle] {
        reply->deleteLater();
        take();
        std::optional<UpdateInfo> info;
        try {
            info = *tooLarge ? std::nullopt : _readReply(reply, *body);
        } catch (const std::exception& error) {
            qCWarning(lcUpdate) << "the update check failed:" << error.what();
            info.reset();
        } catch (...) {
            qCWarning(lcUpdate) << "the update check failed";
            info.reset();
        }
        settle(std::move(info));
    });
    // A reply torn down with the network manager (dispose) still ends the check with nothing.
    connect(reply, &QObject::destroyed, this, [settle] { settle(std::nullopt); });
    return settle.future();
}

std::optional<UpdateInfo> UpdateService::_readReply(QNetworkReply* reply, const QByteArray& body) const {
    if (reply->error() != QNetworkReply::NoError) {
        // The deadline aborts the request, which Qt reports as a cancellation.
        qCWarning(lcUpdate).noquote() << "the update check failed:"
                                      << (reply->error() == QNetworkReply::OperationCanceledError
                                              ? QStringLiteral("no complete answer within %1 ms").arg(requestTimeoutMs)
                                              : reply->errorString());
        return std::nullopt;
    }
    if (const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); status != 200) {
        qCWarning(lcUpdate).noquote() << "the update check failed: HTTP status" << status << "from"
                                      << reply->url().toDisplayString(QUrl::RemoveQuery);
        return std::nullopt;
    }
    QString why;
    auto info =
        update_manifest::readUpdate(body, reply->rawHeader("Content-Type"), _downloadPageUrl, _currentVersion, &why);
    if (!info) {
        if (why.isEmpty()) {
            qCDebug(lcUpdate) << "no update: nothing newer than" << _currentVersion;
        } else {
            qCWarning(lcUpdate).noquote() << "the update check failed:" << why;
        }
    }
    return info;
}

void UpdateService::dispose() {
    delete _network;
    _network = nullptr;
}

} // namespace velanto
