// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

// The museums and Wikimedia Commons behind one local HTTPS server, answering with the responses recorded in
// tests/data/collections (SMK's IIIF images and the MediaWiki API's thumbnails at the size asked for) and with
// photographs of museum size made from the built-in paintings.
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
    using Json = velanto::Json;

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
        body.replace("https://iip.smk.dk/iiif/jp2", o + "/smk-iiif/iiif/jp2");
        body.replace("https://upload.wikimedia.org", o + "/commons-upload");
        return body;
    }

    // A photograph of `size`, portrait or landscape as asked.
    static QByteArray photograph(QSize size) {
        const char* asset = size.height() > size.width() ? "gerard_david_virgin_and_child_with_four_angels.jpg"
                                                         : "gustave_caillebotte_chrysanthemums_in_the_garden_at_"
                                                           "petit_gennevilliers.jpg";
        return paintingJpeg(asset, std::max(size.width(), size.height()));
    }

    // SMK's search: whole records for the filters asked; a request without "keys" is refused as the museum does.
    HttpReply _smkSearch(const HttpRequest& request) {
        if (!request.query.hasQueryItem(QStringLiteral("keys"))) {
            return {400, {{"Content-Type", "application/json"}}, R"({"message":"keys is required"})"};
        }
        QByteArray body = _rewritten(fixture(QStringLiteral("smk-search.json")));
        const Json json = Json::parse(body.toStdString(), nullptr, false);
        for (const Json& item : json["items"]) {
            if (item.contains("image_width") && item.contains("image_height")) {
                _originals.insert(QString::fromStdString(item["object_number"].get<std::string>()),
                                  QSize(item["image_width"].get<int>(), item["image_height"].get<int>()));
            }
        }
        if (request.query.queryItemValue(QStringLiteral("offset")).toInt() > 0) {
            body = R"({"offset":25,"rows":25,"found":5,"items":[]})";
        }
        return {200, {{"Content-Type", "application/json"}}, body};
    }

    // SMK's IIIF images: {identifier}/full/{size}/0/default.jpg with size "full" or "w,".
    HttpReply _smkImage(const HttpRequest& request) {
        const QStringList parts = request.path.split(u'/');
        if (parts.size() < 5 || parts.at(parts.size() - 4) != QLatin1String("full") ||
            parts.at(parts.size() - 2) != QLatin1String("0") || parts.last() != QLatin1String("default.jpg")) {
            return {400, {}, "not a IIIF image request"};
        }
        const QString identifier = parts.at(parts.size() - 5).section(u'.', 0, 0);
        const QSize original = _originals.value(identifier);
        const QString size = parts.at(parts.size() - 3);
        if (original.isEmpty()) {
            return {404, {}, "no such image"};
        }
        QSize served = original;
        if (size != QLatin1String("full")) {
            const int width = size.endsWith(u',') ? size.chopped(1).toInt() : 0;
            if (width <= 0 || width > original.width()) {
                return {400, {}, "size out of range"};
            }
            served = QSize(width, std::max(1, original.height() * width / original.width()));
        }
        return {200, {{"Content-Type", "image/jpeg"}}, photograph(served)};
    }

    // The MediaWiki API: a generator over one category with image information; thumbnails fit the box asked
    // for by iiurlwidth and iiurlheight and are never larger than the file.
    HttpReply _commonsApi(const HttpRequest& request) {
        const QUrlQuery& q = request.query;
        const auto error = [](const char* code) {
            return HttpReply{200,
                             {{"Content-Type", "application/json"}},
                             QByteArray(R"({"error":{"code":")") + code + R"(","info":"test"}})"};
        };
        if (q.queryItemValue(QStringLiteral("action")) != QLatin1String("query") ||
            q.queryItemValue(QStringLiteral("format")) != QLatin1String("json") ||
            q.queryItemValue(QStringLiteral("generator")) != QLatin1String("categorymembers") ||
            q.queryItemValue(QStringLiteral("prop")) != QLatin1String("imageinfo")) {
            return error("badvalue");
        }
        const QString category = q.queryItemValue(QStringLiteral("gcmtitle"), QUrl::FullyDecoded);
        QString file;
        if (category == QLatin1String("Category:Featured pictures of paintings")) {
            file = q.hasQueryItem(QStringLiteral("gcmcontinue")) ? QStringLiteral("commons-featured-2.json")
                                                                 : QStringLiteral("commons-featured.json");
        } else if (category == QLatin1String("Category:Quality images of paintings")) {
            file = QStringLiteral("commons-quality.json");
        } else {
            return {200, {{"Content-Type", "application/json"}}, R"({"batchcomplete":true})"};
        }
        Json json = Json::parse(_rewritten(fixture(file)).toStdString(), nullptr, false);
        const int boxWidth = q.queryItemValue(QStringLiteral("iiurlwidth")).toInt();
        const int boxHeight = q.queryItemValue(QStringLiteral("iiurlheight")).toInt();
        for (Json& page : json["query"]["pages"]) {
            Json& info = page["imageinfo"][0];
            const QSize original(info["width"].get<int>(), info["height"].get<int>());
            const QString url = QString::fromStdString(info["url"].get<std::string>());
            const QString name = url.section(u'/', -1);
            double scale = 1.0;
            if (boxWidth > 0) {
                scale = std::min(scale, double(boxWidth) / original.width());
            }
            if (boxHeight > 0) {
                scale = std::min(scale, double(boxHeight) / original.height());
            }
            const QSize thumb(int(std::lround(original.width() * scale)), int(std::lround(original.height() * scale)));
            const QString thumbUrl = scale >= 1.0 ? url
                                                  : url.section(u'/', 0, -4) + QStringLiteral("/thumb/") +
                                                        url.section(u'/', -3) +
                                                        QStringLiteral("/%1px-%2").arg(thumb.width()).arg(name);
            info["thumburl"] = thumbUrl.toStdString();
            info["thumbwidth"] = thumb.width();
            info["thumbheight"] = thumb.height();
            _thumbs.insert(QUrl(thumbUrl).path(), thumb);
        }
        return {200, {{"Content-Type", "application/json"}}, QByteArray::fromStdString(json.dump())};
    }

    QHash<QString, QSize> _originals; // SMK's images by object number
    QHash<QString, QSize> _thumbs;    // the files the MediaWiki API handed out, by path

    HttpReply _answer(const HttpRequest& request) {
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            if (request.path.contains(it.key()) && !it.value().isEmpty()) {
                HttpReply reply = it.value().takeFirst();
                reply.body.replace("{origin}", server.origin().toLatin1());
                for (auto& header : reply.headers) {
                    header.second.replace("{origin}", server.origin().toLatin1());
                }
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
        if (path.endsWith(QLatin1String("/smk-api/api/v1/art/search/"))) {
            return _smkSearch(request);
        }
        if (path.startsWith(QLatin1String("/smk-iiif/iiif/jp2/"))) {
            return _smkImage(request);
        }
        if (path.endsWith(QLatin1String("/commons-api/w/api.php"))) {
            return _commonsApi(request);
        }
        if (path.startsWith(QLatin1String("/commons-upload/"))) {
            const QSize size = _thumbs.value(path);
            return size.isEmpty() ? HttpReply{404, {}, "not found"}
                                  : HttpReply{200, {{"Content-Type", "image/jpeg"}}, photograph(size)};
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
