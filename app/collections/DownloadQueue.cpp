// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "collections/DownloadQueue.h"

#include "core/diagnostics/Logging.h"
#include "version/Version.h"

#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>

namespace velanto {

namespace {

constexpr int maxRedirects = 3;

} // namespace

struct DownloadQueue::Job {
    DownloadRequest request;
    QPointer<QObject> context;
    std::function<void(Download)> done;
    int attempts = 0;
    bool settled = false;
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QFile> file;
    qint64 received = 0;
    QByteArray body;
    QByteArray head; // what inspectHead has seen so far
    bool headDecided = false;
    int redirects = 0;
    std::optional<Download::Status> abortedAs;
    QString abortReason;
};

struct DownloadQueue::Host {
    std::deque<std::shared_ptr<Job>> waiting;
    std::shared_ptr<Job> running;
    qint64 notBefore = 0;    // no request starts before this moment
    qint64 blockedUntil = 0; // a Retry-After too long to wait: requests fail until then
    QTimer* wake = nullptr;
};

bool Download::transient() const {
    switch (status) {
    case Status::rateLimited:
    case Status::timedOut:
    case Status::network:
    case Status::cancelled:
        return true;
    case Status::httpError:
        return httpStatus >= 500 || httpStatus == 408;
    default:
        return false;
    }
}

bool Download::askedToWait() const {
    return status == Status::rateLimited ||
           (status == Status::httpError && (httpStatus == 403 || httpStatus == 429 || httpStatus >= 500));
}

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

std::optional<qint64> parseRetryAfterMs(const QByteArray& header, const QDateTime& now) {
    const QByteArray text = header.trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 seconds = text.toLongLong(&ok);
    if (ok) {
        return seconds < 0 ? std::nullopt : std::optional<qint64>(std::min<qint64>(seconds, 86400 * 7) * 1000);
    }
    // HTTP dates end in "GMT", which Qt's RFC 2822 reader wants as a numeric offset.
    QString date = QString::fromLatin1(text);
    if (date.endsWith(QLatin1String(" GMT"))) {
        date.replace(date.size() - 3, 3, QStringLiteral("+0000"));
    }
    const QDateTime when = QDateTime::fromString(date, Qt::RFC2822Date);
    if (!when.isValid()) {
        return std::nullopt;
    }
    return std::clamp<qint64>(now.msecsTo(when), 0, qint64(86400) * 7 * 1000);
}

DownloadQueue::DownloadQueue(Options options, QObject* parent)
    : QObject(parent), _options(std::move(options)), _network(new QNetworkAccessManager(this)) {
    _clock.start();
    // Redirects are checked one by one (see _start); none is followed without asking.
    _network->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

DownloadQueue::~DownloadQueue() {
    cancelAll();
}

QString DownloadQueue::userAgent() {
    // Who is asking and how to reach them, as the collections' terms ask.
    return QStringLiteral("Velanto/%1 (https://velanto.app; support@velanto.app)").arg(appVersion());
}

int DownloadQueue::pending() const {
    int count = 0;
    for (const auto& host : _hosts) {
        count += static_cast<int>(host->waiting.size()) + (host->running ? 1 : 0);
    }
    return count;
}

void DownloadQueue::fetch(DownloadRequest request, QObject* context, std::function<void(Download)> done) {
    auto job = std::make_shared<Job>();
    job->request = std::move(request);
    job->context = context;
    job->done = std::move(done);
    const QUrl& url = job->request.url;
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() ||
        (job->request.allowed && !job->request.allowed(url))) {
        Download refused;
        refused.status = Download::Status::refused;
        refused.error = QStringLiteral("address not allowed: %1").arg(url.toDisplayString());
        // Never synchronously: callers may still be setting up.
        QTimer::singleShot(0, this, [this, job, refused] { _complete(job, refused); });
        return;
    }
    const QString key = url.host().toLower() + u':' + QString::number(url.port(443));
    auto& host = _hosts[key];
    if (!host) {
        host = std::make_shared<Host>();
    }
    host->waiting.push_back(job);
    QTimer::singleShot(0, this, [this, key] { _pump(key); });
}

void DownloadQueue::_pump(const QString& hostKey) {
    const auto host = _hosts.value(hostKey);
    if (!host || host->running || host->waiting.empty()) {
        return;
    }
    const qint64 now = _now();
    if (now < host->blockedUntil) {
        // The museum asked for a pause longer than we wait within one refresh.
        while (!host->waiting.empty()) {
            auto job = host->waiting.front();
            host->waiting.pop_front();
            Download limited;
            limited.status = Download::Status::rateLimited;
            limited.httpStatus = 429;
            limited.error = QStringLiteral("rate limited");
            _complete(job, limited);
        }
        return;
    }
    if (now < host->notBefore) {
        if (!host->wake) {
            host->wake = new QTimer(this);
            host->wake->setSingleShot(true);
            connect(host->wake, &QTimer::timeout, this, [this, hostKey] { _pump(hostKey); });
        }
        host->wake->start(static_cast<int>(std::min<qint64>(host->notBefore - now, INT_MAX)));
        return;
    }
    auto job = host->waiting.front();
    host->waiting.pop_front();
    host->running = job;
    _start(hostKey, job);
}

void DownloadQueue::_start(const QString& hostKey, std::shared_ptr<Job> job) {
    ++job->attempts;
    job->received = 0;
    job->body.clear();
    job->head.clear();
    job->headDecided = !job->request.inspectHead;
    job->redirects = 0;
    job->abortedAs.reset();
    if (!job->request.saveTo.isEmpty()) {
        // A partial download is always a new file: whatever sits at its name (a left-over, a planted link) is
        // removed, never written through, and a name that appears again in between fails the open.
        QFile::remove(job->request.saveTo);
        job->file = std::make_unique<QFile>(job->request.saveTo);
        if (!job->file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            Download failed;
            failed.status = Download::Status::network;
            failed.error = QStringLiteral("cannot write %1").arg(job->request.saveTo);
            job->file.reset();
            _hosts.value(hostKey)->running.reset();
            _complete(job, failed);
            _pump(hostKey);
            return;
        }
    }

    QNetworkRequest request(job->request.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // Counted here (see the redirected handler): past Qt's own limit a loop ends without an error, as status 100.
    request.setMaximumRedirectsAllowed(maxRedirects + 1);
    request.setTransferTimeout(_options.inactivityMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    for (const auto& [name, value] : job->request.headers) {
        request.setRawHeader(name, value);
    }
    if (_options.loopbackSsl && isLoopbackHost(job->request.url.host())) {
        request.setSslConfiguration(*_options.loopbackSsl);
    }
    QNetworkReply* reply = _network->get(request);
    job->reply = reply;
    const qint64 maxBytes = job->request.maxBytes;

    auto abortAs = [job](Download::Status status, QString reason) {
        if (!job->abortedAs) {
            job->abortedAs = status;
            job->abortReason = std::move(reason);
        }
        if (job->reply) {
            job->reply->abort();
        }
    };

    connect(reply, &QNetworkReply::redirected, this, [job, reply, abortAs](const QUrl& target) {
        const QUrl resolved = reply->url().resolved(target);
        if (++job->redirects > maxRedirects) {
            abortAs(Download::Status::refused, QStringLiteral("redirected more than %1 times").arg(maxRedirects));
            return;
        }
        if (resolved.scheme() == QLatin1String("https") && (!job->request.allowed || job->request.allowed(resolved))) {
            emit reply->redirectAllowed();
            return;
        }
        abortAs(Download::Status::refused, QStringLiteral("redirect refused: %1").arg(resolved.toDisplayString()));
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, maxBytes, abortAs] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (maxBytes > 0 && length.isValid() && length.toLongLong() > maxBytes) {
            abortAs(Download::Status::tooLarge, QStringLiteral("announced %1 bytes").arg(length.toLongLong()));
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [job, reply, maxBytes, abortAs] {
        // A redirect's own body is not the answer.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray chunk = reply->readAll();
        if (status >= 300 && status < 400) {
            return;
        }
        job->received += chunk.size();
        if (maxBytes > 0 && job->received > maxBytes) {
            abortAs(Download::Status::tooLarge, QStringLiteral("more than %1 bytes").arg(maxBytes));
            return;
        }
        if (!job->headDecided && status >= 200 && status < 300) {
            job->head += chunk.left(job->request.headLimitBytes - job->head.size());
            const std::optional<bool> wanted = job->request.inspectHead(job->head);
            job->headDecided = wanted.has_value() || job->head.size() >= job->request.headLimitBytes;
            if (wanted == false) {
                abortAs(Download::Status::declined,
                        QStringLiteral("not wanted after its first %1 bytes").arg(job->head.size()));
                return;
            }
        }
        if (job->file) {
            if (job->file->write(chunk) != chunk.size()) {
                abortAs(Download::Status::network, QStringLiteral("cannot write the download"));
            }
        } else {
            job->body += chunk;
        }
    });
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this,
            [abortAs] { abortAs(Download::Status::timedOut, QStringLiteral("no complete answer in time")); });
    deadline->start(job->request.timeoutMs);
    connect(reply, &QNetworkReply::finished, this, [this, hostKey, job, reply] { _finish(hostKey, job, reply); });
}

void DownloadQueue::_finish(const QString& hostKey, const std::shared_ptr<Job>& job, QNetworkReply* reply) {
    reply->deleteLater();
    const auto host = _hosts.value(hostKey);
    if (!host || host->running != job) {
        return;
    }
    host->running.reset();
    const qint64 now = _now();
    host->notBefore = std::max(host->notBefore, now + _options.pauseMs);

    Download result;
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (job->file) {
        job->file->flush();
        job->file->close();
    }
    if (job->abortedAs) {
        result.status = *job->abortedAs;
        result.error = job->abortReason;
    } else if (result.httpStatus == 429) {
        const auto wait =
            parseRetryAfterMs(reply->rawHeader("Retry-After"), QDateTime::currentDateTimeUtc()).value_or(30000);
        if (job->attempts <= _options.retriesAfter429 && wait <= _options.longestRetryAfterMs) {
            qCDebug(lcCollections) << "429 from" << hostKey << "- trying again in" << wait << "ms";
            host->notBefore = std::max(host->notBefore, now + wait);
            host->waiting.push_front(job);
            _pump(hostKey);
            return;
        }
        host->blockedUntil = now + wait;
        result.status = Download::Status::rateLimited;
        result.error = QStringLiteral("rate limited for %1 s").arg(wait / 1000);
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        // Every abort of ours names its reason; one without is the transfer timeout giving up on a stalled answer.
        result.status = Download::Status::timedOut;
        result.error = QStringLiteral("no byte for %1 ms").arg(_options.inactivityMs);
    } else if (reply->error() == QNetworkReply::TooManyRedirectsError ||
               reply->error() == QNetworkReply::InsecureRedirectError) {
        result.status = Download::Status::refused;
        result.error = reply->errorString();
    } else if (job->redirects > 0 && reply->error() == QNetworkReply::NoError &&
               (result.httpStatus < 200 || (result.httpStatus >= 300 && result.httpStatus < 400))) {
        // A chain of redirects that never reached an answer (Qt reports its end as a bare status 100).
        result.status = Download::Status::refused;
        result.error = QStringLiteral("redirected %1 times without reaching an answer").arg(job->redirects);
    } else if (result.httpStatus != 0 && (result.httpStatus < 200 || result.httpStatus >= 300)) {
        result.status = Download::Status::httpError;
        result.error = QStringLiteral("HTTP %1").arg(result.httpStatus);
    } else if (reply->error() != QNetworkReply::NoError) {
        // A body that stopped half way came from a museum that answered: that object, not the connection.
        result.status = reply->error() == QNetworkReply::TimeoutError ? Download::Status::timedOut
                        : job->received > 0                           ? Download::Status::incomplete
                                                                      : Download::Status::network;
        result.error = reply->errorString();
    } else {
        result.status = Download::Status::ok;
        if (!job->file) {
            result.body = std::move(job->body);
        }
    }
    if (job->file && result.status != Download::Status::ok) {
        job->file->remove();
    }
    job->file.reset();
    if (!result.ok()) {
        qCDebug(lcCollections).noquote() << "request failed:" << job->request.url.toDisplayString() << result.error;
    }
    _complete(job, std::move(result));
    _pump(hostKey);
}

void DownloadQueue::_complete(const std::shared_ptr<Job>& job, Download result) {
    if (job->settled) {
        return;
    }
    job->settled = true;
    if (job->context && job->done) {
        job->done(std::move(result));
    }
}

void DownloadQueue::cancelAll() {
    const auto hosts = _hosts;
    for (const auto& host : hosts) {
        while (!host->waiting.empty()) {
            auto job = host->waiting.front();
            host->waiting.pop_front();
            Download cancelled;
            cancelled.error = QStringLiteral("cancelled");
            _complete(job, cancelled);
        }
        if (host->running) {
            auto job = host->running;
            if (!job->abortedAs) {
                job->abortedAs = Download::Status::cancelled;
                job->abortReason = QStringLiteral("cancelled");
            }
            if (job->reply) {
                job->reply->abort(); // finished() settles it
            }
        }
    }
}

} // namespace velanto
