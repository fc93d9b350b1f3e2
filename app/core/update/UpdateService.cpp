// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/update/UpdateService.h"

#include "core/platform/AsyncResult.h"
#include "version/Version.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

namespace velanto {

const QUrl UpdateService::defaultManifestUrl(QStringLiteral("https://velanto.app/version.json"));
const QString UpdateService::defaultDownloadPageUrl = QStringLiteral("https://velanto.app/#download");

namespace {

struct ContentType {
    QString mediaType;
    QString charset;
};

ContentType parseContentType(const QByteArray& header) {
    ContentType result;
    const QList<QByteArray> pieces = header.split(';');
    result.mediaType = QString::fromLatin1(pieces.value(0).trimmed()).toLower();
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QByteArray piece = pieces.at(i).trimmed();
        const qsizetype eq = piece.indexOf('=');
        if (eq < 0 || piece.left(eq).trimmed().toLower() != "charset") {
            continue;
        }
        QByteArray value = piece.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
            value = value.mid(1, value.size() - 2);
        }
        result.charset = QString::fromLatin1(value);
    }
    return result;
}

QString decodeBody(const QByteArray& body, const QByteArray& contentTypeHeader) {
    const ContentType type = parseContentType(contentTypeHeader);
    if (!type.charset.isEmpty()) {
        // "locale" names our own system's encoding, which says nothing about the server's bytes.
        const auto encoding = QStringConverter::encodingForName(type.charset.toLatin1().constData());
        if (encoding && *encoding != QStringConverter::System) {
            QStringDecoder decoder(*encoding);
            return decoder.decode(body);
        }
    } else if (type.mediaType == QLatin1String("application/json")) {
        return QString::fromUtf8(body);
    }
    return QString::fromLatin1(body);
}

} // namespace

UpdateService::UpdateService(QUrl manifestUrl, QString downloadPageUrl, QString currentVersion, QObject* parent)
    : QObject(parent), _manifestUrl(std::move(manifestUrl)), _downloadPageUrl(std::move(downloadPageUrl)),
      _currentVersion(currentVersion.isEmpty() ? appVersion() : std::move(currentVersion)),
      _network(new QNetworkAccessManager(this)) {}

UpdateService::~UpdateService() = default;

std::optional<std::array<quint64, 3>> UpdateService::_parseSemver(const QString& version) {
    QString text = version.trimmed();
    if (text.startsWith(u'v') || text.startsWith(u'V')) {
        text.remove(0, 1);
    }
    const qsizetype cut = text.indexOf(QRegularExpression(QStringLiteral("[-+]")));
    if (cut >= 0) {
        text.truncate(cut);
    }
    const QStringList parts = text.split(u'.');
    std::array<quint64, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const QString part = static_cast<qsizetype>(i) < parts.size() ? parts.at(static_cast<qsizetype>(i)).trimmed()
                                                                      : QStringLiteral("0");
        if (part.isEmpty()) {
            return std::nullopt;
        }
        for (const QChar c : part) {
            if (c < u'0' || c > u'9') {
                return std::nullopt;
            }
        }
        bool ok = false;
        numbers[i] = part.toULongLong(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    return numbers;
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
    connect(reply, &QNetworkReply::finished, this, [this, reply, settle] {
        reply->deleteLater();
        std::optional<UpdateInfo> info;
        try {
            info = _readReply(reply);
        } catch (...) {
            info.reset();
        }
        settle(std::move(info));
    });
    // A reply torn down with the network manager (dispose) still ends the check with nothing.
    connect(reply, &QObject::destroyed, this, [settle] { settle(std::nullopt); });
    return settle.future();
}

std::optional<UpdateInfo> UpdateService::_readReply(QNetworkReply* reply) const {
    if (reply->error() != QNetworkReply::NoError ||
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        return std::nullopt;
    }
    const QString text = decodeBody(reply->readAll(), reply->rawHeader("Content-Type"));
    const Json json = parseJsonBounded(text.toStdString());
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    auto info = UpdateInfo::fromJson(json, _downloadPageUrl);
    if (!info || info->version.isEmpty() || !isNewerVersion(info->version)) {
        return std::nullopt;
    }
    return info;
}

void UpdateService::dispose() {
    delete _network;
    _network = nullptr;
}

} // namespace velanto
