// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/update/UpdateInfo.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <array>
#include <optional>

class QProcess;

namespace velanto {

// Asks the maker's manifest whether a newer release exists. Downloads and installs nothing; every failure
// (network, timeout, status, malformed or mistyped manifest, a fetching process that fails) reads as "no update",
// and checkWithOutcome() says it failed.
// Each check runs the download in a short-lived process (velanto's fetching mode, see ManifestFetch.h), so this
// process never loads the network and TLS stack for it.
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
    // The program started for each check: the running executable unless told otherwise (tests name velanto).
    QString fetchProgram() const { return _fetchProgram; }
    void setFetchProgram(const QString& program) { _fetchProgram = program; }

    // An UpdateInfo when the manifest announces a version above the running one, otherwise nullopt.
    QFuture<std::optional<UpdateInfo>> checkForUpdates();
    // The same check, also saying whether it got an answer at all.
    QFuture<UpdateCheckOutcome> checkWithOutcome();
    bool isNewerVersion(const QString& version) const;
    // Ends pending checks with nothing; no check runs afterwards.
    void dispose();

private:
    // Major, minor, patch; an optional leading "v", pre-release and build suffixes and parts after the third
    // are ignored, missing parts count as 0.
    static std::optional<std::array<quint64, 3>> _parseSemver(const QString& version);
    // What the fetching process printed, once it ended by itself with exit code 0.
    UpdateCheckOutcome _readOutput(const QByteArray& output) const;

    QUrl _manifestUrl;
    QString _downloadPageUrl;
    QString _currentVersion;
    QString _fetchProgram;
    QList<QPointer<QProcess>> _fetches;
    bool _disposed = false;
};

} // namespace velanto
