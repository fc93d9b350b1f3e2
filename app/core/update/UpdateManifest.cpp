// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/update/UpdateManifest.h"

#include <QList>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

namespace velanto::update_manifest {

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

} // namespace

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

std::optional<std::array<quint64, 3>> parseSemver(const QString& version) {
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

std::optional<UpdateInfo> readUpdate(const QByteArray& body, const QByteArray& contentTypeHeader,
                                     const QString& downloadPageUrl, const QString& currentVersion, QString* why) {
    const auto fail = [why](const char* reason) {
        if (why) {
            *why = QString::fromLatin1(reason);
        }
        return std::nullopt;
    };
    const Json json = parseJsonBounded(decodeBody(body, contentTypeHeader).toStdString());
    if (json.is_discarded() || !json.is_object()) {
        return fail("the version manifest is not a JSON object");
    }
    auto info = UpdateInfo::fromJson(json, downloadPageUrl);
    if (!info) {
        return fail("a field of the version manifest has the wrong type");
    }
    if (info->version.isEmpty()) {
        return fail("the version manifest names no version");
    }
    const auto offered = parseSemver(info->version);
    const auto running = parseSemver(currentVersion);
    if (!offered || !running) {
        return fail("the version manifest names a version that is not major.minor.patch");
    }
    if (!(*offered > *running)) {
        return std::nullopt;
    }
    return info;
}

} // namespace velanto::update_manifest
