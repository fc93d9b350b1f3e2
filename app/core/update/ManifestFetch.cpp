// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/update/ManifestFetch.h"

#include "core/update/UpdateService.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <cstdio>
#include <memory>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace velanto::manifest_fetch {

namespace {

const QByteArray okWord = "ok ";
const QByteArray failedWord = "failed ";

// One line of at most maxFirstLineBytes, whatever the server or the error text holds.
QByteArray oneLine(QByteArray text) {
    text.replace('\r', ' ').replace('\n', ' ');
    return text.left(maxFirstLineBytes - failedWord.size() - 1);
}

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void writeOut(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

QByteArray writeAnswer(const Answer& answer) {
    if (!answer.failure.isEmpty()) {
        return failedWord + oneLine(answer.failure.toUtf8()) + '\n';
    }
    return okWord + oneLine(answer.contentType) + '\n' + answer.body;
}

std::optional<Answer> readAnswer(const QByteArray& output) {
    const qsizetype end = output.indexOf('\n');
    if (end < 0 || end > maxFirstLineBytes) {
        return std::nullopt;
    }
    const QByteArray line = output.left(end);
    Answer answer;
    if (line.startsWith(okWord)) {
        answer.contentType = line.mid(okWord.size());
        answer.body = output.mid(end + 1);
        return answer;
    }
    if (line.startsWith(failedWord) && end + 1 == output.size()) {
        answer.failure = QString::fromUtf8(line.mid(failedWord.size())).trimmed();
        if (!answer.failure.isEmpty()) {
            return answer;
        }
    }
    return std::nullopt;
}

std::optional<QUrl> requestedFetch(const QStringList& arguments) {
    if (arguments.size() != 2 || arguments.at(0) != QLatin1String(option)) {
        return std::nullopt;
    }
    return QUrl(arguments.at(1), QUrl::StrictMode);
}

bool isAllowedAddress(const QUrl& url, bool cameFromHttps) {
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    if (url.scheme() == QLatin1String("https")) {
        return true;
    }
    return url.scheme() == QLatin1String("http") && !cameFromHttps && isLoopbackHost(url.host());
}

int runFetchProcess(int& argc, char** argv, const QUrl& url) {
    QCoreApplication application(argc, argv);
#ifdef Q_OS_WIN
    // The body goes out byte for byte.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const auto answer = [](const Answer& result) {
        writeOut(writeAnswer(result));
        QCoreApplication::exit(0);
    };
    const auto fail = [&answer](const QString& why) { answer(Answer{{}, {}, why}); };
    if (!isAllowedAddress(url, false)) {
        writeOut(writeAnswer(Answer{{}, {}, QStringLiteral("the manifest address is not https")}));
        return 0;
    }

    // Declared before the network objects, which the reply's handlers outlive.
    QString abortedBecause;
    QByteArray body;
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    // Each redirect is checked like the address itself: https stays https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // Counted in the redirected handler: past Qt's own limit a loop would end without an error, as a bare status 100.
    constexpr int maxRedirects = 5;
    request.setMaximumRedirectsAllowed(maxRedirects + 1);
    QNetworkReply* reply = network.get(request);
    const auto abortWith = [reply, &abortedBecause](const QString& why) {
        if (abortedBecause.isEmpty()) {
            abortedBecause = why;
        }
        reply->abort();
    };
    // The parent gives up at the same limit counted from its own start; this one only keeps a fetch whose parent
    // has gone from lingering.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, reply, [abortWith] {
        abortWith(QStringLiteral("no complete answer within %1 ms").arg(UpdateService::requestTimeoutMs));
    });
    deadline.start(UpdateService::requestTimeoutMs);

    constexpr qint64 cap = UpdateService::maxManifestBytes;
    const QString tooLarge = QStringLiteral("the version manifest is larger than %1 bytes").arg(cap);
    // Taken as it arrives and cut off past the limit, so an endless answer never fills the memory; Qt's own
    // buffer is held to the limit too.
    reply->setReadBufferSize(cap + 1);
    auto redirects = std::make_shared<int>(0);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, url, abortWith, redirects](const QUrl& target) {
        if (++*redirects > maxRedirects) {
            abortWith(QStringLiteral("redirected more than %1 times").arg(maxRedirects));
        } else if (isAllowedAddress(target, url.scheme() == QLatin1String("https"))) {
            emit reply->redirectAllowed();
        } else {
            abortWith(QStringLiteral("redirected to an address that is not https"));
        }
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, abortWith, tooLarge] {
        bool known = false;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && declared > cap) {
            abortWith(QStringLiteral("%1 (%2 announced)").arg(tooLarge).arg(declared));
        }
    });
    const auto take = [reply, &body, abortWith, tooLarge] {
        body.append(reply->read(cap + 1 - body.size()));
        if (body.size() > cap) {
            abortWith(tooLarge);
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    QObject::connect(reply, &QNetworkReply::finished, reply, [&] {
        if (abortedBecause.isEmpty()) {
            take();
        }
        if (!abortedBecause.isEmpty()) {
            fail(abortedBecause);
        } else if (reply->error() != QNetworkReply::NoError) {
            fail(reply->errorString());
        } else if (const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                   *redirects > 0 && (status < 200 || (status >= 300 && status < 400))) {
            // A chain of redirects that never reached an answer (Qt reports its end as a bare status 100).
            fail(QStringLiteral("redirected %1 times without reaching an answer").arg(*redirects));
        } else if (const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                   status != 200) {
            fail(QStringLiteral("HTTP status %1 from %2")
                     .arg(status)
                     .arg(reply->url().toDisplayString(QUrl::RemoveQuery)));
        } else {
            answer(Answer{reply->rawHeader("Content-Type"), body, {}});
        }
    });
    return QCoreApplication::exec();
}

} // namespace velanto::manifest_fetch
