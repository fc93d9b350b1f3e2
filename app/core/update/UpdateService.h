// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/update/UpdateInfo.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QUrl>
#include <array>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace velanto {

// Asks the maker's manifest whether a newer release exists. Downloads and installs nothing; every failure
// (network, timeout, status, malformed or mistyped manifest) reads as "no update".
class UpdateService : public QObject {
    Q_OBJECT
public:
    static const QUrl defaultManifestUrl;
    static const QString defaultDownloadPageUrl;
    static constexpr int requestTimeoutMs = 5000;
    // A manifest is a few hundred bytes; a longer answer is cut off while it arrives and counts as no update.
    static constexpr qint64 maxManifestBytes = 64 * 1024;

    // An empty `currentVersion` stands for this build's own version.
    explicit UpdateService(QUrl manifestUrl = defaultManifestUrl, QString downloadPageUrl = defaultDownloadPageUrl,
                           QString currentVersion = QString(), QObject* parent = nullptr);
    ~UpdateService() override;

    QUrl manifestUrl() const { return _manifestUrl; }
    QString currentVersion() const { return _currentVersion; }

    // An UpdateInfo when the manifest announces a version above the running one, otherwise nullopt.
    QFuture<std::optional<UpdateInfo>> checkForUpdates();
    bool isNewerVersion(const QString& version) const;
    // Ends pending checks with nothing; no check runs afterwards.
    void dispose();

private:
    // Major, minor, patch; an optional leading "v", pre-release and build suffixes and parts after the third
    // are ignored, missing parts count as 0.
    static std::optional<std::array<quint64, 3>> _parseSemver(const QString& version);
    std::optional<UpdateInfo> _readReply(QNetworkReply* reply, const QByteArray& body) const;

    QUrl _manifestUrl;
    QString _downloadPageUrl;
    QString _currentVersion;
    QNetworkAccessManager* _network;
};

} // namespace velanto
