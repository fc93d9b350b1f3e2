// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

// The three museums behind one local HTTPS server, answering with the responses recorded in
// tests/data/collections and with photographs of museum size made from the built-in paintings.
#include "HttpsTestServer.h"
#include "collections/CollectionManager.h"
#include "collections/LocalEndpoints.h"
#include "data/ArtworkRepository.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPromise>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

Q_DECLARE_METATYPE(testsupport::HttpReply)

namespace testsupport {

// Runs the event loop until `done` holds or `ms` pass. Unlike QTest::qWaitFor it never sleeps between
// events, so an in-process server answers each step of a TLS handshake at once rather than every 10 ms.
inline bool waitUntil(const std::function<bool()>& done, int ms = 90000) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() >= ms) {
            loop.quit();
        }
    });
    check.start(5);
    if (!done()) {
        loop.exec();
    }
    return done();
}

inline const TestAuthority& authority() {
    static const TestAuthority made = TestAuthority::create();
    return made;
}

inline QByteArray jpegOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(88);
    writer.write(image);
    return bytes;
}

// Museum-sized photographs made from the built-in paintings: scaled up to what the museums serve. A mirrored
// one can be told apart from the built-in it was made from when both hang in the same rotation.
inline QByteArray paintingJpeg(const char* asset, int longSide, bool mirrored = false) {
    static QHash<QString, QByteArray> made;
    const QString key = QString::fromLatin1(asset) + u'@' + QString::number(longSide) + (mirrored ? u'm' : u'n');
    if (!made.contains(key)) {
        const QImage source =
            QImage(QStringLiteral(":/assets/paintings/") + QLatin1String(asset)).mirrored(mirrored, false);
        Q_ASSERT(!source.isNull());
        const QSize size = source.width() >= source.height()
                               ? QSize(longSide, longSide * source.height() / source.width())
                               : QSize(longSide * source.width() / source.height(), longSide);
        made.insert(key, jpegOf(source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    return made.value(key);
}

inline QByteArray fixture(const QString& name) {
    QFile file(qEnvironmentVariable("VELANTO_TEST_DATA") + QStringLiteral("/collections/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QSize storedSize(const QString& path) {
    return QImageReader(path).size();
}

// The three museums behind one local server, answering with the recorded fixtures.
class MuseumServer {
public:
    MuseumServer() : server(authority()) {
        server.handler = [this](const HttpRequest& request) { return _answer(request); };
    }

    // The same layout as a developer's local base address.
    QHash<QString, velanto::MuseumEndpoints> endpoints() const {
        return velanto::LocalEndpoints::underBase(QUrl(server.origin()));
    }

    // Replies for paths containing the key, used (and then forgotten) in order; the fixtures answer otherwise.
    QHash<QString, QList<HttpReply>> overrides;
    testsupport::HttpsTestServer server;

private:
    QByteArray _rewritten(QByteArray body) const {
        const QByteArray o = server.origin().toLatin1();
        body.replace("https://images.metmuseum.org", o + "/met-images");
        body.replace("https://www.artic.edu/iiif/2", o + "/aic-iiif");
        body.replace("https://openaccess-cdn.clevelandart.org", o + "/cma-cdn");
        return body;
    }

    HttpReply _answer(const HttpRequest& request) {
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            if (request.path.contains(it.key()) && !it.value().isEmpty()) {
                HttpReply reply = it.value().takeFirst();
                reply.body.replace("{origin}", server.origin().toLatin1());
                return reply;
            }
        }
        const QString& path = request.path;
        auto json = [this](const QString& name) {
            const QByteArray body = fixture(name);
            return body.isEmpty() ? HttpReply{404, {}, "{\"message\":\"Not Found\"}"}
                                  : HttpReply{200, {{"Content-Type", "application/json"}}, _rewritten(body)};
        };
        if (path.endsWith(QLatin1String("/met-api/public/collection/v1/search"))) {
            return json(QStringLiteral("met-search.json"));
        }
        if (path.contains(QLatin1String("/met-api/public/collection/v1/objects/"))) {
            return json(QStringLiteral("met-object-%1.json").arg(path.section(u'/', -1)));
        }
        if (path.endsWith(QLatin1String("/aic-api/api/v1/artworks/search"))) {
            return json(QStringLiteral("aic-search.json"));
        }
        if (path.endsWith(QLatin1String("/cma-api/api/artworks/"))) {
            return json(QStringLiteral("cma-artworks.json"));
        }
        const QList<std::pair<QByteArray, QByteArray>> jpeg{{"Content-Type", "image/jpeg"}};
        if (path.contains(QLatin1String("small-"))) {
            return {200, jpeg, paintingJpeg("john_frederick_kensett_the_sea.jpg", 1200)};
        }
        if (path.startsWith(QLatin1String("/aic-iiif/"))) {
            // The IIIF service answers 1686 px wide for public-domain works.
            return {200, jpeg, paintingJpeg("asher_brown_durand_landscape_scene_from_thanatopsis.jpg", 1686)};
        }
        if (path.contains(QLatin1String("DT1567"))) {
            return {200, jpeg,
                    paintingJpeg("edouard_manet_the_monet_family_in_their_garden_at_argenteuil.jpg", 5000, true)};
        }
        if (path.contains(QLatin1String("DP-13139-001"))) {
            return {200, jpeg, paintingJpeg("gerard_david_virgin_and_child_with_four_angels.jpg", 5400)};
        }
        if (path.startsWith(QLatin1String("/met-images/")) || path.startsWith(QLatin1String("/cma-cdn/"))) {
            return {200, jpeg, paintingJpeg("ivan_aivazovsky_a_ship_in_a_stormy_sea.jpg", 5000)};
        }
        return {404, {}, "not found"};
    }
};

// What NetworkManager would answer about the connection.
inline QFuture<bool> meteredAnswer(bool metered) {
    QPromise<bool> answer;
    answer.start();
    answer.addResult(metered);
    answer.finish();
    return answer.future();
}

// A collection manager's options for a test profile (its config and cache folders under `profile`) served by a
// local museum server whose authority only the test trusts; no pause between requests unless asked.
inline velanto::CollectionManager::Options collectionOptions(const QString& profile, const MuseumServer& museums,
                                                             int pauseMs = 0) {
    velanto::CollectionManager::Options options;
    options.configDir = profile + QStringLiteral("/config");
    options.cacheDir = profile + QStringLiteral("/cache");
    options.endpoints = museums.endpoints();
    options.network.pauseMs = pauseMs;
    options.network.loopbackSsl = authority().clientConfiguration();
    options.meteredCheck = [] { return meteredAnswer(false); };
    return options;
}

// A test's own profile: its config and cache folders in a fresh temporary folder, and the local museum server
// that feeds it. The server is declared after the folder, so it stops before the folder goes.
struct MuseumProfile {
    QTemporaryDir dir;
    MuseumServer museums;

    bool isReady() const { return dir.isValid() && museums.server.isListening(); }
    QString configDir() const { return dir.filePath(QStringLiteral("config")); }
    QString cacheDir() const { return dir.filePath(QStringLiteral("cache")); }
    QString museumsFolder() const { return dir.filePath(QStringLiteral("cache/museums")); }
    velanto::RepositoryDirectories directories() const { return {cacheDir(), configDir()}; }
    velanto::CollectionManager::Options collectionOptions(int pauseMs = 0) const {
        return testsupport::collectionOptions(dir.path(), museums, pauseMs);
    }
};

// Turns the named museums on, as the settings panel's switches do.
inline void turnOnMuseums(velanto::CollectionManager& manager, const QStringList& museums) {
    velanto::CollectionSettings settings = manager.settings();
    for (const QString& museum : museums) {
        settings = settings.withMuseum(museum, true);
    }
    manager.setSettings(settings);
}

} // namespace testsupport
