// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QFile;
class QTimer;

namespace velanto {

struct Download {
    enum class Status {
        ok,          // 2xx, body complete within its limit
        httpError,   // another status (404, 500, ...)
        rateLimited, // 429 that could not be waited out
        tooLarge,    // the body passed its limit (announced or while reading)
        refused,     // not https, not an allowed host, or a redirect that leaves them
        timedOut,    // no complete answer in time
        network,     // could not connect, TLS failure, connection lost before any of the body
        incomplete,  // the body stopped part way
        declined,    // the caller's look at the first bytes said the rest is not wanted
        cancelled,
    };
    Status status = Status::cancelled;
    int httpStatus = 0;
    QByteArray body; // in memory when no file was asked for
    QString error;   // a short technical reason for the log

    bool ok() const { return status == Status::ok; }
    // Worth trying again later rather than giving the object up.
    bool transient() const;
    // The server turned the request away for now (403, 429, 5xx): it says nothing about the object itself.
    bool askedToWait() const;
};

struct DownloadRequest {
    QUrl url;
    qint64 maxBytes = 0;
    QString saveTo; // empty: the body stays in memory
    // Decides which addresses the request and its redirects may reach.
    std::function<bool(const QUrl&)> allowed;
    QList<std::pair<QByteArray, QByteArray>> headers;
    int timeoutMs = 60000; // the whole answer
    // Sees the first bytes of a successful answer as they arrive, until it decides: true goes on, false ends the
    // request as `declined` before the rest is transferred, nothing asks again with more bytes. After
    // `headLimitBytes` without a decision the download goes on.
    std::function<std::optional<bool>(QByteArrayView head)> inspectHead;
    qint64 headLimitBytes = qint64(1) << 20;
};

// Every museum request goes through here: https only, one request at a time per host with a pause between
// them, 429 and Retry-After honoured, size limits enforced while the body arrives, redirects only where the
// caller allows, a User-Agent that names Velanto and its version.
class DownloadQueue : public QObject {
    Q_OBJECT
public:
    struct Options {
        int pauseMs = 1000;               // between two requests to one host
        int inactivityMs = 30000;         // no byte for this long ends a request
        int longestRetryAfterMs = 120000; // a longer Retry-After fails the host's requests until it passes
        int retriesAfter429 = 2;
        // Used only for loopback hosts (127.0.0.0/8, ::1, localhost): how tests and the developer seam trust a
        // local server's authority without widening what museum connections trust.
        std::optional<QSslConfiguration> loopbackSsl;
    };

    explicit DownloadQueue(Options options, QObject* parent = nullptr);
    explicit DownloadQueue(QObject* parent = nullptr) : DownloadQueue(Options{}, parent) {}
    ~DownloadQueue() override;

    static QString userAgent();

    // `done` runs on the queue's thread, unless `context` is gone by then; it always runs once otherwise.
    void fetch(DownloadRequest request, QObject* context, std::function<void(Download)> done);
    // Ends everything queued and running with `cancelled`.
    void cancelAll();
    int pending() const;

private:
    struct Job;
    struct Host;
    void _pump(const QString& hostKey);
    void _start(const QString& hostKey, std::shared_ptr<Job> job);
    void _finish(const QString& hostKey, const std::shared_ptr<Job>& job, QNetworkReply* reply);
    void _complete(const std::shared_ptr<Job>& job, Download result);
    qint64 _now() const { return _clock.elapsed(); }

    Options _options;
    QNetworkAccessManager* _network;
    QElapsedTimer _clock;
    QHash<QString, std::shared_ptr<Host>> _hosts;
};

// True for 127.0.0.0/8, ::1 and "localhost".
bool isLoopbackHost(const QString& host);

// Seconds or an HTTP date; nothing when the header says neither.
std::optional<qint64> parseRetryAfterMs(const QByteArray& header, const QDateTime& now);

} // namespace velanto
