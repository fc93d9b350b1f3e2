// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

// A loopback HTTPS server for tests, with a throw-away certificate authority made at start-up that only the
// test's own client is told to trust. Link OpenSSL::Crypto.

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <functional>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace testsupport {

struct CertificatePair {
    QSslCertificate certificate;
    QSslKey key;
};

// A CA and a server certificate for 127.0.0.1 and localhost signed by it, valid for a day.
struct TestAuthority {
    CertificatePair authority;
    CertificatePair server;

    static TestAuthority create() {
        TestAuthority out;
        EVP_PKEY* caKey = EVP_EC_gen("P-256");
        X509* ca = makeCertificate(caKey, "Velanto test authority", nullptr, caKey, true);
        EVP_PKEY* serverKey = EVP_EC_gen("P-256");
        X509* server = makeCertificate(serverKey, "127.0.0.1", ca, caKey, false);
        out.authority = {QSslCertificate(pemOf(ca)), QSslKey(pemOf(caKey), QSsl::Ec)};
        out.server = {QSslCertificate(pemOf(server)), QSslKey(pemOf(serverKey), QSsl::Ec)};
        X509_free(server);
        X509_free(ca);
        EVP_PKEY_free(serverKey);
        EVP_PKEY_free(caKey);
        return out;
    }

    // What the client under test uses: the system's defaults with this authority as the only one trusted.
    QSslConfiguration clientConfiguration() const {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setCaCertificates({authority.certificate});
        return config;
    }

private:
    static X509* makeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                                 bool isAuthority) {
        static long serial = 1;
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), ++serial);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                                   0);
        X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
        X509V3_CTX ctx;
        X509V3_set_ctx(&ctx, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
        const char* constraints = isAuthority ? "critical,CA:TRUE" : "critical,CA:FALSE";
        const char* usage = isAuthority ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature";
        addExtension(cert, &ctx, NID_basic_constraints, constraints);
        addExtension(cert, &ctx, NID_key_usage, usage);
        addExtension(cert, &ctx, NID_subject_key_identifier, "hash");
        if (!isAuthority) {
            addExtension(cert, &ctx, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
            addExtension(cert, &ctx, NID_ext_key_usage, "serverAuth");
            addExtension(cert, &ctx, NID_authority_key_identifier, "keyid:always");
        }
        X509_sign(cert, issuerKey, EVP_sha256());
        return cert;
    }
    static void addExtension(X509* cert, X509V3_CTX* ctx, int nid, const char* value) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, ctx, nid, value);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    static QByteArray bioText(BIO* bio) {
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        QByteArray out(data, static_cast<qsizetype>(size));
        BIO_free(bio);
        return out;
    }
    static QByteArray pemOf(X509* cert) {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(bio, cert);
        return bioText(bio);
    }
    static QByteArray pemOf(EVP_PKEY* key) {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
        return bioText(bio);
    }
};

struct HttpRequest {
    QByteArray method;
    QString path;
    QUrlQuery query;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    qint64 receivedAtMs = 0;
};

struct HttpReply {
    enum class Body {
        whole,     // the body with its Content-Length
        truncated, // announces the whole body, sends half of it, then closes
        endless,   // no length, keeps sending until the client goes (bounded by a cap)
        silent,    // never answers
        paced,     // the body with its Content-Length, 16 KB every 5 ms, until the client goes
    };
    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Body mode = Body::whole;
};

// Serves every request through `handler` (a 404 without one), one response per connection ("Connection: close").
// Remembers each request and how many were open at once.
class HttpsTestServer : public QObject {
public:
    explicit HttpsTestServer(const TestAuthority& authority) {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(authority.server.certificate);
        config.setPrivateKey(authority.server.key);
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        _server.setSslConfiguration(config);
        _clock.start();
        QObject::connect(&_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                _accept(socket);
            }
        });
        _listening = _server.listen(QHostAddress::LocalHost);
    }

    bool isListening() const { return _listening; }
    quint16 port() const { return _server.serverPort(); }
    QString origin() const { return QStringLiteral("https://127.0.0.1:%1").arg(port()); }
    QUrl url(const QString& path) const { return QUrl(origin() + path); }

    std::function<HttpReply(const HttpRequest&)> handler;
    QList<HttpRequest> requests;
    int mostOpenAtOnce = 0;
    qint64 endlessCapBytes = qint64(256) << 20;
    // How much of each paced body went out, by path: less than the whole shows the client stopped it.
    QHash<QString, qint64> pacedBytesSent;

    qint64 nowMs() const { return _clock.elapsed(); }
    QList<HttpRequest> requestsFor(const QString& pathPart) const {
        QList<HttpRequest> out;
        for (const auto& r : requests) {
            if (r.path.contains(pathPart)) {
                out.append(r);
            }
        }
        return out;
    }

private:
    void _accept(QTcpSocket* socket) {
        ++_open;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QObject::destroyed, this, [this] { --_open; });
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0 || socket->property("answered").toBool()) {
                return;
            }
            socket->setProperty("answered", true);
            _serve(socket, _parse(buffer->left(end)));
        });
    }

    HttpRequest _parse(const QByteArray& head) {
        HttpRequest request;
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        const QUrl target(QString::fromLatin1(first.value(1)));
        request.path = target.path();
        request.query = QUrlQuery(target);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0) {
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
            }
        }
        request.receivedAtMs = nowMs();
        return request;
    }

    void _serve(QTcpSocket* socket, const HttpRequest& request) {
        requests.append(request);
        mostOpenAtOnce = std::max(mostOpenAtOnce, _open);
        HttpReply reply = handler ? handler(request) : HttpReply{404, {}, "not found"};
        if (reply.mode == HttpReply::Body::silent) {
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Test\r\nConnection: close\r\n";
        for (const auto& [name, value] : reply.headers) {
            head += name + ": " + value + "\r\n";
        }
        if (reply.mode != HttpReply::Body::endless) {
            head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        }
        head += "\r\n";
        socket->write(head);
        QPointer<QTcpSocket> guard(socket);
        switch (reply.mode) {
        case HttpReply::Body::whole:
            socket->write(reply.body);
            socket->disconnectFromHost();
            break;
        case HttpReply::Body::truncated:
            socket->write(reply.body.left(reply.body.size() / 2));
            socket->flush();
            QTimer::singleShot(50, socket, [guard] {
                if (guard) {
                    guard->abort();
                }
            });
            break;
        case HttpReply::Body::endless: {
            auto sent = std::make_shared<qint64>(0);
            const QByteArray chunk(64 * 1024, 'x');
            auto more = [guard, sent, chunk, cap = endlessCapBytes] {
                if (guard && guard->state() == QAbstractSocket::ConnectedState && *sent < cap &&
                    guard->bytesToWrite() < 4 * chunk.size()) {
                    *sent += guard->write(chunk);
                }
            };
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
            break;
        }
        case HttpReply::Body::silent:
            break;
        case HttpReply::Body::paced: {
            auto* pace = new QTimer(socket);
            auto sent = std::make_shared<qint64>(0);
            QObject::connect(pace, &QTimer::timeout, socket,
                             [this, guard, pace, sent, body = reply.body, path = request.path] {
                                 if (!guard || guard->state() != QAbstractSocket::ConnectedState) {
                                     pace->stop();
                                     return;
                                 }
                                 const QByteArray chunk = body.mid(*sent, 16 * 1024);
                                 *sent += guard->write(chunk);
                                 pacedBytesSent[path] = *sent;
                                 if (*sent >= body.size()) {
                                     pace->stop();
                                     guard->disconnectFromHost();
                                 }
                             });
            pace->start(5);
            break;
        }
        }
    }

    QSslServer _server;
    QElapsedTimer _clock;
    bool _listening = false;
    int _open = 0;
};

} // namespace testsupport
