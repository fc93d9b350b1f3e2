// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "HttpsTestServer.h"
#include "core/update/ManifestFetch.h"
#include "core/update/UpdateService.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace velanto;

namespace {

const QString downloadPage = QStringLiteral("https://example.test/#download");

struct Response {
    int status = 200;
    QByteArray headers; // extra header lines, each ending in "\r\n"
    QByteArray body;
    int delayMs = 0;
    bool never = false;
    bool endless = false; // the body, then blanks without end (chunked), until the client gives up
};

} // namespace

Q_DECLARE_METATYPE(Response)

namespace {

// A loopback HTTP/1.1 server with one canned response per path; it remembers the request targets it saw.
class ManifestServer : public QObject {
public:
    ManifestServer() {
        QVERIFY(_server.listen(QHostAddress::LocalHost));
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { _serve(socket); });
                connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed; });
            }
        });
    }
    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_server.serverPort()).arg(path));
    }
    QHash<QString, Response> routes;
    QList<QUrl> requests;

private:
    void _serve(QTcpSocket* socket) {
        QByteArray& buffer = _buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n")) {
            return;
        }
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        const QUrl target = url(QString::fromLatin1(requestLine.value(1)));
        requests.append(target);
        const Response response = routes.value(target.path(), Response{404, {}, {}});
        if (response.never) {
            return;
        }
        if (response.endless) {
            _stream(socket, response.body);
            return;
        }
        QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + " Canned\r\n" + response.headers +
                           "Content-Length: " + QByteArray::number(response.body.size()) +
                           "\r\nConnection: close\r\n\r\n" + response.body;
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(response.delayMs, this, [guard, bytes] {
            if (guard) {
                guard->write(bytes);
                guard->disconnectFromHost();
            }
        });
    }
    // Keeps the socket's send buffer topped up; bounded, so that a client without a limit cannot make the test run
    // for ever either.
    void _stream(QTcpSocket* socket, const QByteArray& start) {
        const auto chunk = [](const QByteArray& data) {
            return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
        };
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n" +
                      chunk(start));
        const QByteArray blanks = chunk(QByteArray(16 * 1024, ' '));
        const auto topUp = [this, socket, blanks] {
            while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 256 * 1024 &&
                   streamed < qint64(512) * 1024 * 1024) {
                socket->write(blanks);
                streamed += blanks.size();
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
        topUp();
    }

    QTcpServer _server;
    QHash<QTcpSocket*, QByteArray> _buffers;

public:
    qint64 streamed = 0;
    int closed = 0; // connections the client side ended
};

// Manifests are written with ' for " to keep them readable.
QByteArray q(const char* text) {
    return QByteArray(text).replace('\'', '"');
}

QByteArray json(const char* contentType) {
    return QByteArray("Content-Type: ") + contentType + "\r\n";
}

// A service whose checks run in the built velanto, as the program's own do.
std::unique_ptr<UpdateService> service(const QUrl& manifest, const QString& version = QStringLiteral("1.3.1")) {
    auto out = std::make_unique<UpdateService>(manifest, downloadPage, version);
    out->setFetchProgram(QStringLiteral(VELANTO_EXE));
    return out;
}

template <typename T> std::optional<T> await(QFuture<T> future, int timeoutMs = 30000) {
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMs) || future.resultCount() != 1) {
        return std::nullopt;
    }
    return future.result();
}

} // namespace

class TestUpdateService : public QObject {
    Q_OBJECT
private slots:
    void newerVersion_data() {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("newer");
        const std::pair<const char*, bool> cases[] = {
            {"1.3.1", false},    {"1.3.2", true},     {"1.4", true},
            {"2", true},         {"v1.10.0", true},   {"1.3.1-beta.2", false},
            {"1.3.1+45", false}, {"1.3.2-rc1", true}, {"1.3.0.9", false},
            {" V1.3.5 ", true},  {"1.3.x", false},    {"1..4", false},
            {"1.-3.0", false},   {"", false},         {"1.2.9", false},
            {"0.9", false},      {"1.3.10", true},    {"99999999999999999999999", false},
        };
        for (const auto& [offered, newer] : cases) {
            QTest::newRow(offered[0] ? offered : "empty") << QString::fromLatin1(offered) << newer;
        }
    }
    void newerVersion() {
        QFETCH(QString, offered);
        QFETCH(bool, newer);
        UpdateService service(UpdateService::defaultManifestUrl, downloadPage, QStringLiteral("1.3.1"));
        QCOMPARE(service.isNewerVersion(offered), newer);
    }

    void runningVersionThatCannotBeParsedNeverAnnouncesAnything() {
        UpdateService service(UpdateService::defaultManifestUrl, downloadPage, QStringLiteral("dev"));
        QVERIFY(!service.isNewerVersion(QStringLiteral("9.9.9")));
    }

    void manifestRecord_data() {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("downloadUrl");
        QTest::addColumn<bool>("force");
        const QString page = downloadPage;
        QTest::newRow("full") << q("{'version':' 1.4.0 ','releaseDate':'2026-01-01','notes':' Fixes ',"
                                   "'downloadUrl':' https://dl.example.test/v ','force_update':true,'platforms':[1]}")
                              << true << "1.4.0"
                              << "Fixes"
                              << "https://dl.example.test/v" << true;
        QTest::newRow("nulls and absent")
            << QByteArray(q("{'version':null,'notes':null,'downloadUrl':null}")) << true << ""
            << "" << page << false;
        // User information disguises the real host of an address; it is refused like any address not https.
        QTest::newRow("user information in the address")
            << QByteArray(q("{'version':'2','downloadUrl':'https://velanto.app@evil.example/x.exe'}")) << true << "2"
            << "" << page << false;
        QTest::newRow("user and password in the address")
            << QByteArray(q("{'version':'2','downloadUrl':'https://velanto.app:pw@evil.example/x.exe'}")) << true << "2"
            << "" << page << false;
        QTest::newRow("at sign in the path is fine")
            << QByteArray(q("{'version':'2','downloadUrl':'https://dl.example.test/@velanto/x.exe'}")) << true << "2"
            << ""
            << "https://dl.example.test/@velanto/x.exe" << false;
        QTest::newRow("blank download address") << QByteArray(q("{'version':'2','downloadUrl':'   '}")) << true << "2"
                                                << "" << page << false;
        QTest::newRow("force as text") << QByteArray(q("{'version':'2','force_update':'true'}")) << true << "2"
                                       << "" << page << false;
        QTest::newRow("force as number") << QByteArray(q("{'version':'2','force_update':1}")) << true << "2"
                                         << "" << page << false;
        QTest::newRow("local file") << QByteArray(q("{'version':'2','downloadUrl':'file:///etc/passwd'}")) << true
                                    << "2"
                                    << "" << page << false;
        QTest::newRow("plain http") << QByteArray(q("{'version':'2','downloadUrl':'http://example.test/'}")) << true
                                    << "2"
                                    << "" << page << false;
        QTest::newRow("custom scheme") << QByteArray(q("{'version':'2','downloadUrl':'steam://run/1'}")) << true << "2"
                                       << "" << page << false;
        QTest::newRow("relative") << QByteArray(q("{'version':'2','downloadUrl':'/download'}")) << true << "2"
                                  << "" << page << false;
        QTest::newRow("version as number") << QByteArray(q("{'version':1.4}")) << false << ""
                                           << ""
                                           << "" << false;
        QTest::newRow("releaseDate as number") << QByteArray(q("{'version':'2','releaseDate':20260101}")) << false << ""
                                               << ""
                                               << "" << false;
        QTest::newRow("notes as list") << QByteArray(q("{'version':'2','notes':['a']}")) << false << ""
                                       << ""
                                       << "" << false;
        QTest::newRow("download as object") << QByteArray(q("{'version':'2','downloadUrl':{}}")) << false << ""
                                            << ""
                                            << "" << false;
    }
    void manifestRecord() {
        QFETCH(QByteArray, manifest);
        QFETCH(bool, valid);
        const auto info = UpdateInfo::fromJson(Json::parse(manifest.toStdString()), downloadPage);
        QCOMPARE(info.has_value(), valid);
        if (!valid) {
            return;
        }
        QTEST(info->version, "version");
        QTEST(info->notes, "notes");
        QTEST(info->downloadUrl, "downloadUrl");
        QTEST(info->forceUpdate, "force");
    }

    void check_data() {
        QTest::addColumn<Response>("response");
        QTest::addColumn<QString>("expectedNotes"); // null: no update
        QTest::addColumn<QString>("warning");       // what the log says when the check fails
        const QByteArray newer = q("{'version':'1.4.0','notes':'Café'}");
        const QByteArray app = json("application/json");
        QTest::newRow("200 newer") << Response{200, app, newer} << QStringLiteral("Café") << QString();
        QTest::newRow("200 same version") << Response{200, app, q("{'version':'1.3.1'}")} << QString() << QString();
        QTest::newRow("200 empty version")
            << Response{200, app, q("{'version':'  '}")} << QString() << QStringLiteral("names no version");
        QTest::newRow("304") << Response{304, app, {}} << QString() << QStringLiteral("HTTP status 304");
        QTest::newRow("500") << Response{500, app, newer} << QString() << QStringLiteral("server replied");
        QTest::newRow("204") << Response{204, app, {}} << QString() << QStringLiteral("HTTP status 204");
        QTest::newRow("array") << Response{200, app, "[" + newer + "]"} << QString()
                               << QStringLiteral("not a JSON object");
        QTest::newRow("malformed") << Response{200, app, q("{'version':'1.4.0',")} << QString()
                                   << QStringLiteral("not a JSON object");
        QTest::newRow("mistyped key") << Response{200, app, q("{'version':'1.4.0','notes':3}")} << QString()
                                      << QStringLiteral("has the wrong type");
        QTest::newRow("json without charset is utf-8")
            << Response{200, app, newer} << QStringLiteral("Café") << QString();
        QTest::newRow("deeply nested") << Response{200, app,
                                                   q("{'version':'1.4.0','extra':") + QByteArray(100000, '[') +
                                                       QByteArray(100000, ']') + "}"}
                                       << QString() << QStringLiteral("larger than");
        QTest::newRow("declared utf-8") << Response{200, json("text/plain; charset=\"UTF-8\""), newer}
                                        << QStringLiteral("Café") << QString();
        QTest::newRow("undeclared text is latin-1")
            << Response{200, json("text/plain"), newer} << QString::fromUtf8("CafÃ©") << QString();
        QTest::newRow("no content type is latin-1")
            << Response{200, {}, QByteArray(q("{'version':'1.4.0','notes':'Caf")) + '\xE9' + "\"}"}
            << QStringLiteral("Café") << QString();
        QTest::newRow("unknown charset is latin-1") << Response{200, json("application/json; charset=klingon"), newer}
                                                    << QString::fromUtf8("CafÃ©") << QString();
        QTest::newRow("locale is not a server charset")
            << Response{200, json("application/json; charset=locale"), newer} << QString::fromUtf8("CafÃ©")
            << QString();
        const QString utf16Text = QString::fromUtf8(newer);
        QTest::newRow("declared utf-16le")
            << Response{200, json("application/json; Charset=utf-16le"),
                        QByteArray(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2)}
            << QStringLiteral("Café") << QString();
        // A manifest is a few hundred bytes: past 64 KiB the answer counts as none, even when it is a valid update.
        const qint64 limit = UpdateService::maxManifestBytes;
        QTest::newRow("padded to the limit")
            << Response{200, app, newer + QByteArray(limit - newer.size(), ' ')} << QStringLiteral("Café") << QString();
        QTest::newRow("deep nesting within the limit")
            << Response{200, app,
                        q("{'version':'1.4.0','notes':'x','platforms':") + QByteArray(30000, '[') +
                            QByteArray(30000, ']') + "}"}
            << QString() << QStringLiteral("not a JSON object");
        QTest::newRow("one byte past the limit")
            << Response{200, app, newer + QByteArray(limit - newer.size() + 1, ' ')} << QString()
            << QStringLiteral("larger than");
        QTest::newRow("redirect followed")
            << Response{301, "Location: /moved.json\r\n", {}} << QStringLiteral("moved") << QString();
        QTest::newRow("redirect loop") << Response{302, "Location: /version.json\r\n", {}} << QString()
                                       << QStringLiteral("redirected");
    }
    void check() {
        QFETCH(Response, response);
        QFETCH(QString, expectedNotes);
        QFETCH(QString, warning);
        if (!warning.isEmpty()) {
            // Fails the row when the warning never comes.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the update check failed: .*") +
                                                                  QRegularExpression::escape(warning)));
        }
        ManifestServer server;
        server.routes.insert(QStringLiteral("/version.json"), response);
        server.routes.insert(QStringLiteral("/moved.json"),
                             Response{200, json("application/json"), q("{'version':'1.3.2','notes':'moved'}")});
        const auto result = await(service(server.url(QStringLiteral("/version.json")))->checkWithOutcome());
        QVERIFY(result);
        // A check that got no answer says so; nothing newer is an answer.
        QCOMPARE(result->failed, !warning.isEmpty());
        QCOMPARE(result->update.has_value(), !expectedNotes.isNull());
        if (result->update) {
            QCOMPARE(result->update->notes, expectedNotes);
            QCOMPARE(result->update->downloadUrl, downloadPage);
        }
    }

    // Whatever the fetching process does, the check ends with no update and says why; one that stays is killed.
    void fetchingProcessFailures_data() {
        QTest::addColumn<QByteArray>("script"); // none: a program that does not exist
        QTest::addColumn<QString>("warning");
        QTest::newRow("cannot start") << QByteArray() << QStringLiteral("cannot start");
        QTest::newRow("killed") << QByteArray("kill -KILL $$") << QStringLiteral("the fetching process crashed");
        QTest::newRow("exit code") << QByteArray("exit 3") << QStringLiteral("ended with exit code 3");
        QTest::newRow("garbage") << QByteArray("echo '{\"version\":\"9.0.0\"}'")
                                 << QStringLiteral("gave no readable answer");
        QTest::newRow("failure with more after it")
            << QByteArray("printf 'failed no\\nok application/json\\n{}'") << QStringLiteral("gave no readable answer");
        QTest::newRow("too much output") << QByteArray("echo $$ > pid; head -c 200000 /dev/zero; exec sleep 60")
                                         << QStringLiteral("wrote more than");
    }
    void fetchingProcessFailures() {
        QFETCH(QByteArray, script);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString program = dir.filePath(QStringLiteral("missing"));
        if (!script.isEmpty()) {
            program = dir.filePath(QStringLiteral("fetch.sh"));
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\ncd '" + dir.path().toUtf8() + "'\n" + script + "\n");
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the update check failed: .*") +
                                                              QRegularExpression::escape(warning)));
        UpdateService checker(QUrl(QStringLiteral("https://127.0.0.1:9/version.json")), downloadPage,
                              QStringLiteral("1.3.1"));
        checker.setFetchProgram(program);
        const auto result = await(checker.checkForUpdates());
        QVERIFY(result);
        QVERIFY(!result->has_value());
        // A process left running is killed and reaped, not left behind.
        QFile pidFile(dir.filePath(QStringLiteral("pid")));
        if (pidFile.open(QIODevice::ReadOnly)) {
            const QByteArray pid = pidFile.readAll().trimmed();
            QVERIFY(!pid.isEmpty());
            QTRY_VERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)));
        }
    }

    // The fetching process speaks TLS with the system's trust: a server certificate from an unknown authority
    // is refused there, and the check reads as no update.
    void untrustedCertificateIsNoUpdate() {
        const auto authority = testsupport::TestAuthority::create();
        testsupport::HttpsTestServer server(authority);
        QVERIFY(server.isListening());
        server.handler = [](const testsupport::HttpRequest&) {
            return testsupport::HttpReply{200, {{"Content-Type", "application/json"}}, q("{'version':'9.0.0'}")};
        };
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^the update check failed: SSL handshake failed")));
        const auto result = await(service(server.url(QStringLiteral("/version.json")))->checkForUpdates());
        QVERIFY(result);
        QVERIFY(!result->has_value());
        QVERIFY(server.requests.isEmpty());
    }

    // Plain http only to this machine, and never after https; anything else is refused before a request is made.
    void addressesTheFetchingProcessAccepts_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("afterHttps");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://velanto.app/version.json" << false << true;
        QTest::newRow("https after https") << "https://cdn.example/version.json" << true << true;
        QTest::newRow("http elsewhere") << "http://velanto.app/version.json" << false << false;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/version.json" << false << true;
        QTest::newRow("http localhost") << "http://localhost/version.json" << false << true;
        QTest::newRow("http loopback after https") << "http://127.0.0.1/version.json" << true << false;
        QTest::newRow("file") << "file:///etc/passwd" << false << false;
        QTest::newRow("no host") << "https:///version.json" << false << false;
    }
    void addressesTheFetchingProcessAccepts() {
        QFETCH(QString, address);
        QFETCH(bool, afterHttps);
        QTEST(manifest_fetch::isAllowedAddress(QUrl(address), afterHttps), "allowed");
    }

    void requestCarriesFreshTimestamp() {
        ManifestServer server;
        server.routes.insert(QStringLiteral("/version.json"), Response{200, json("application/json"), "{}"});
        QUrl manifest = server.url(QStringLiteral("/version.json"));
        manifest.setQuery(QStringLiteral("channel=stable&t=1"));
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(await(service(manifest)->checkForUpdates()));
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(server.requests.size(), 1);
        const QUrlQuery query(server.requests.constFirst());
        QCOMPARE(query.queryItemValue(QStringLiteral("channel")), QStringLiteral("stable"));
        QCOMPARE(query.allQueryItemValues(QStringLiteral("t")).size(), 1);
        const QString t = query.queryItemValue(QStringLiteral("t"));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]+$")).match(t).hasMatch());
        QVERIFY(t.toLongLong() >= before && t.toLongLong() <= after);
    }

    // An answer after the 5-second limit is no update, and the fetching process waiting for it is killed.
    void lateAnswerIsNoUpdateAndItsFetchEnds() {
        ManifestServer server;
        server.routes.insert(QStringLiteral("/version.json"),
                             Response{200, json("application/json"), q("{'version':'9.0.0'}"), 20000});
        QTest::ignoreMessage(QtWarningMsg, "the update check failed: no complete answer within 5000 ms");
        QElapsedTimer clock;
        clock.start();
        const auto checker = service(server.url(QStringLiteral("/version.json")));
        const auto result = await(checker->checkForUpdates());
        QVERIFY(result);
        QVERIFY(!result->has_value());
        // Gave up at the limit, not early; the empty result shows it did not wait for the late answer.
        QVERIFY2(clock.elapsed() >= 4900, qPrintable(QString::number(clock.elapsed())));
        // The killed process's connection closes long before the server would have answered.
        QTRY_COMPARE_WITH_TIMEOUT(server.closed, 1, 10000);
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    }

    // A server that never stops sending: the download is cut off once it passes the limit, long before the time
    // limit would end it, and counts as no update.
    void endlessManifestIsCutOffWhileItArrives() {
        ManifestServer server;
        Response endless{200, {}, q("{'version':'9.0.0'}")};
        endless.endless = true;
        server.routes.insert(QStringLiteral("/version.json"), endless);
        QElapsedTimer clock;
        clock.start();
        const auto result = await(service(server.url(QStringLiteral("/version.json")))->checkForUpdates());
        QVERIFY(result);
        QVERIFY(!result->has_value());
        QVERIFY2(clock.elapsed() < UpdateService::requestTimeoutMs - 1000,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(server.streamed > UpdateService::maxManifestBytes);
    }

    void disposeEndsPendingCheckAndLaterChecks() {
        ManifestServer server;
        Response silent;
        silent.never = true;
        server.routes.insert(QStringLiteral("/version.json"), silent);
        const auto checker = service(server.url(QStringLiteral("/version.json")));
        auto pending = checker->checkForUpdates();
        QTRY_COMPARE(server.requests.size(), 1);
        checker->dispose();
        // Ended by the dispose itself, not by the request's time limit.
        QVERIFY(pending.isFinished());
        const auto ended = await(pending);
        QVERIFY(ended);
        QVERIFY(!ended->has_value());

        // The fetching process was killed with it: its connection closes.
        QTRY_COMPARE(server.closed, 1);

        const auto check = checker->checkForUpdates();
        QVERIFY(check.isFinished());
        const auto later = await(check);
        QVERIFY(later);
        QVERIFY(!later->has_value());
        QTest::qWait(50);
        QCOMPARE(server.requests.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestUpdateService)
#include "tst_update_service.moc"
