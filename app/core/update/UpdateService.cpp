// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/update/UpdateService.h"

#include "core/diagnostics/Logging.h"
#include "core/platform/AsyncResult.h"
#include "core/update/ManifestFetch.h"
#include "core/update/UpdateManifest.h"
#include "version/Version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

namespace velanto {

namespace {

// The fetching process's first line and the manifest itself; anything longer is no answer of ours.
constexpr qint64 maxOutputBytes = UpdateService::maxManifestBytes + manifest_fetch::maxFirstLineBytes + 1;

} // namespace

const QUrl UpdateService::defaultManifestUrl(QStringLiteral("https://velanto.app/version.json"));
const QString UpdateService::defaultDownloadPageUrl = QStringLiteral("https://velanto.app/#download");

UpdateService::UpdateService(QUrl manifestUrl, QString downloadPageUrl, QString currentVersion, QObject* parent)
    : QObject(parent), _manifestUrl(std::move(manifestUrl)), _downloadPageUrl(std::move(downloadPageUrl)),
      _currentVersion(currentVersion.isEmpty() ? appVersion() : std::move(currentVersion)),
      _fetchProgram(QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString()) {}

UpdateService::~UpdateService() {
    dispose();
}

std::optional<std::array<quint64, 3>> UpdateService::_parseSemver(const QString& version) {
    return update_manifest::parseSemver(version);
}

bool UpdateService::isNewerVersion(const QString& version) const {
    const auto offered = _parseSemver(version);
    const auto running = _parseSemver(_currentVersion);
    return offered && running && *offered > *running;
}

QFuture<std::optional<UpdateInfo>> UpdateService::checkForUpdates() {
    return checkWithOutcome().then([](const UpdateCheckOutcome& outcome) { return outcome.update; });
}

QFuture<UpdateCheckOutcome> UpdateService::checkWithOutcome() {
    SettleOnce<UpdateCheckOutcome> settle;
    if (_disposed) {
        settle({std::nullopt, true});
        return settle.future();
    }

    QUrl url = _manifestUrl;
    QUrlQuery query(url);
    // "t" defeats caches between us and the server.
    query.removeAllQueryItems(QStringLiteral("t"));
    query.addQueryItem(QStringLiteral("t"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    url.setQuery(query);

    auto* process = new QProcess(this);
    _fetches.append(process);
    process->setProgram(_fetchProgram);
    process->setArguments({QString::fromLatin1(manifest_fetch::option), url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    // Its own complaints (a crash, a sanitizer report) reach the same place as ours.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);

    const auto settled = [settle] { return settle.future().isFinished(); };
    // Ends the check; a process still running is killed and let go once it has ended.
    const auto end = [this, process, settle](UpdateCheckOutcome outcome) {
        settle(std::move(outcome));
        _fetches.removeAll(process);
        if (process->state() == QProcess::NotRunning) {
            process->deleteLater();
        } else {
            process->kill();
        }
    };
    const auto failed = [end](const QString& why) {
        qCWarning(lcUpdate).noquote() << "the update check failed:" << why;
        end({std::nullopt, true});
    };

    // The limit covers the whole check, the process's start included, as it did when the check ran here.
    auto* deadline = new QTimer(process);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);
    connect(deadline, &QTimer::timeout, this, [failed, settled] {
        if (!settled()) {
            failed(QStringLiteral("no complete answer within %1 ms").arg(requestTimeoutMs));
        }
    });
    deadline->start(requestTimeoutMs);

    auto output = std::make_shared<QByteArray>();
    // Read as it arrives and never past the limit, so a process printing without end cannot fill the memory.
    const auto take = [process, output, failed, settled] {
        if (settled()) {
            return false;
        }
        output->append(process->read(maxOutputBytes + 1 - output->size()));
        if (output->size() > maxOutputBytes) {
            failed(QStringLiteral("the fetching process wrote more than %1 bytes").arg(maxOutputBytes));
            return false;
        }
        return true;
    };
    connect(process, &QProcess::readyReadStandardOutput, this, take);
    connect(process, &QProcess::errorOccurred, this, [this, process, failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            failed(QStringLiteral("cannot start %1: %2").arg(_fetchProgram, process->errorString()));
        }
    });
    connect(process, &QProcess::finished, this,
            [this, process, output, take, failed, end](int exitCode, QProcess::ExitStatus status) {
                if (!take()) {
                    process->deleteLater();
                    return;
                }
                if (status != QProcess::NormalExit) {
                    failed(QStringLiteral("the fetching process crashed"));
                } else if (exitCode != 0) {
                    failed(QStringLiteral("the fetching process ended with exit code %1").arg(exitCode));
                } else {
                    end(_readOutput(*output));
                }
            });
    // A process torn down with the service (dispose) still ends the check with nothing.
    connect(process, &QObject::destroyed, this, [settle] { settle({std::nullopt, true}); });
    process->start();
    return settle.future();
}

UpdateCheckOutcome UpdateService::_readOutput(const QByteArray& output) const {
    const UpdateCheckOutcome failed{std::nullopt, true};
    const auto answer = manifest_fetch::readAnswer(output);
    if (!answer) {
        qCWarning(lcUpdate) << "the update check failed: the fetching process gave no readable answer";
        return failed;
    }
    if (!answer->failure.isEmpty()) {
        qCWarning(lcUpdate).noquote() << "the update check failed:" << answer->failure;
        return failed;
    }
    try {
        QString why;
        auto info =
            update_manifest::readUpdate(answer->body, answer->contentType, _downloadPageUrl, _currentVersion, &why);
        if (!info && !why.isEmpty()) {
            qCWarning(lcUpdate).noquote() << "the update check failed:" << why;
            return failed;
        }
        if (!info) {
            qCDebug(lcUpdate) << "no update: nothing newer than" << _currentVersion;
        }
        return {info, false};
    } catch (const std::exception& error) {
        qCWarning(lcUpdate) << "the update check failed:" << error.what();
    } catch (...) {
        qCWarning(lcUpdate) << "the update check failed";
    }
    return failed;
}

void UpdateService::dispose() {
    _disposed = true;
    // Deleting a running process kills it and waits the moment it takes to end; its check ends with nothing.
    for (const QPointer<QProcess>& process : std::exchange(_fetches, {})) {
        delete process.data();
    }
}

} // namespace velanto
