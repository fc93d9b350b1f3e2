// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// Museum collections, against baselines measured in the same run:
//   C1 a refresh of 200 paintings (museum-sized originals, 4,000 to 6,000 px) from a local HTTPS server in a
//      child process, as the program runs it (paced queue with the pause set to 0, limits, decode, resize,
//      JPEG, durable writes, index), against the floor of the same job: fetching the same 200 images over the
//      same server with a bare QNetworkAccessManager into memory and decoding each with libjpeg-turbo at the
//      n/8 scale that covers the screen. Peak memory: the growth of the resident set during the refresh against
//      one decoded frame at the stored size.
//   C2 the download-time resize of one 6000 x 4000 original for a 3840 x 2160 and a 1920 x 1080 screen
//      (decode with the painting decoder, area shrink, JPEG quality 92, durable write) against libjpeg-turbo
//      decoding the same file at that n/8 scale in process, the same baseline as the render benchmark's P2.
//   C3 one refresh of 100 paintings from SMK's API shape (filtered search, IIIF images asked for at the screen's
//      width) and C4 the same from the MediaWiki API (category generator in pages of 50 with continuation,
//      thumbnails at the screen's size, licences in the metadata), each against the same floor: the same
//      screen-sized images fetched bare into memory and decoded.
// The real program also waits 1 s between two requests to a museum: 400 requests add about 400 s of idle
// pacing to the wall time measured here.
#include "HttpsTestServer.h"
#include "collections/CollectionManager.h"
#include "collections/LocalEndpoints.h"
#include "collections/PaintingPreparation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPromise>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <jpeglib.h>
#include <sys/resource.h>
#include <vector>

using namespace velanto;

namespace {

constexpr int paintingCount = 200;
constexpr int openCount = 100; // per refresh of SMK and of Wikimedia Commons
const char* const assets[] = {"edouard_manet_the_monet_family_in_their_garden_at_argenteuil.jpg",
                              "asher_brown_durand_landscape_scene_from_thanatopsis.jpg",
                              "gerard_david_virgin_and_child_with_four_angels.jpg",
                              "gustave_caillebotte_chrysanthemums_in_the_garden_at_petit_gennevilliers.jpg",
                              "john_frederick_kensett_the_sea.jpg",
                              "ivan_aivazovsky_a_ship_in_a_stormy_sea.jpg"};
constexpr int originalCount = 6;

double medianMs(int runs, const std::function<void()>& work) {
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void report(const char* name, double figure, double baseline, const char* unit, double target) {
    const double ratio = figure / baseline;
    std::printf("%s: %.1f %s, baseline %.1f %s, ratio %.2fx (target <= %.1fx) %s\n", name, figure, unit, baseline, unit,
                ratio, target, ratio <= target ? "ok" : "MISSED");
}

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return 0;
}

long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The floor of decoding: libjpeg-turbo at the smallest n/8 scale that covers `longSide`, rows into one buffer.
QSize baselineDecode(const QByteArray& jpeg, int longSide) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    const unsigned natural = std::max(info.image_width, info.image_height);
    info.scale_num = std::clamp(unsigned(std::ceil(8.0 * longSide / natural)), 1u, 8u);
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    std::vector<unsigned char> pixels(size_t(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + size_t(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    const QSize size(int(info.output_width), int(info.output_height));
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return size;
}

// Museum-sized originals made once from the built-in paintings, 4,000 to 6,000 px on the long side.
QList<QByteArray> makeOriginals(const QString& folder) {
    QList<QByteArray> originals;
    for (int i = 0; i < originalCount; ++i) {
        const QString path = folder + QStringLiteral("/original-%1.jpg").arg(i);
        if (!QFile::exists(path)) {
            const QImage source(QStringLiteral(":/assets/paintings/") + QLatin1String(assets[i]));
            const int longSide = 4000 + i * 400;
            const QSize size = source.width() >= source.height()
                                   ? QSize(longSide, longSide * source.height() / source.width())
                                   : QSize(longSide * source.width() / source.height(), longSide);
            QImageWriter writer(path, "jpeg");
            writer.setQuality(90);
            writer.write(source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        originals.append(file.readAll());
    }
    return originals;
}

// The originals at 1920 px on the long side: what SMK's IIIF service and the MediaWiki API hand out for that screen.
QList<QByteArray> screenSized(const QList<QByteArray>& originals) {
    QList<QByteArray> sized;
    for (const QByteArray& original : originals) {
        const QImage image = QImage::fromData(original);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        writer.write(image.scaled(1920, 1920, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        sized.append(bytes);
    }
    return sized;
}

// SMK's search answer for one page of `rows` paintings from `offset`.
QByteArray smkPage(const QString& origin, int offset, int rows) {
    QByteArray items;
    for (int i = offset; i < std::min(offset + rows, openCount); ++i) {
        const QByteArray id = "KMS" + QByteArray::number(1000 + i);
        items += (items.isEmpty() ? "" : ",") + QByteArray("{\"object_number\":\"") + id +
                 "\",\"titles\":[{\"language\":\"en-US\",\"translation\":\"Painting " + id +
                 "\"}],\"production\":[{\"creator\":\"Bench, Painter\"}],\"production_date\":[{\"period\":"
                 "\"1880\"}],\"techniques\":[{\"technique\":\"Oil on canvas\"}],\"object_names\":[{\"name\":"
                 "\"painting\"}],\"public_domain\":true,\"has_image\":true,\"image_iiif_id\":\"" +
                 origin.toLatin1() + "/smk-iiif/iiif/jp2/" + id +
                 ".tif.jp2\",\"image_width\":6000,"
                 "\"image_height\":4000}";
    }
    return "{\"offset\":" + QByteArray::number(offset) + ",\"rows\":" + QByteArray::number(rows) +
           ",\"found\":" + QByteArray::number(openCount) + ",\"items\":[" + items + "]}";
}

// The MediaWiki API's answer for one page of the featured paintings from `from`, with its continuation.
QByteArray commonsPage(const QString& origin, int from, int limit) {
    QByteArray pages;
    const int end = std::min(from + limit, openCount);
    for (int i = from; i < end; ++i) {
        const QByteArray id = QByteArray::number(1000 + i);
        pages += (pages.isEmpty() ? "" : ",") + QByteArray("{\"pageid\":") + id +
                 ",\"ns\":6,\"title\":\"File:Painting " + id +
                 ".jpg\",\"imageinfo\":[{\"width\":6000,\"height\":4000,\"thumburl\":\"" + origin.toLatin1() +
                 "/commons-upload/thumb/" + id +
                 "/1920px-Painting.jpg\",\"thumbwidth\":1920,\"thumbheight\":1280,"
                 "\"url\":\"" +
                 origin.toLatin1() + "/commons-upload/" + id +
                 ".jpg\",\"mime\":\"image/jpeg\","
                 "\"extmetadata\":{\"ObjectName\":{\"value\":\"Painting " +
                 id +
                 "\"},\"Artist\":{\"value\":\"<a href=\\\"x\\\">Bench</a>\"},\"DateTimeOriginal\":{\"value\":"
                 "\"1880\"},\"License\":{\"value\":\"pd\"},\"Categories\":{\"value\":\"Paintings in the Bench "
                 "Museum\"}}}]}";
    }
    const QByteArray next = end < openCount ? ",\"continue\":{\"gcmcontinue\":\"page|" + QByteArray::number(end) +
                                                  "\",\"continue\":\"gcmcontinue||\"}"
                                            : QByteArray();
    return "{\"batchcomplete\":true" + next + ",\"query\":{\"pages\":[" + pages + "]}}";
}

// The child process: the Met's API shape for 200 paintings, images from the originals; SMK's and the MediaWiki
// API's shapes for 100 each, images at the screen's size.
int serve(const QString& folder) {
    const QList<QByteArray> originals = makeOriginals(folder);
    const QList<QByteArray> sized = screenSized(originals);
    const testsupport::TestAuthority authority = testsupport::TestAuthority::create();
    testsupport::HttpsTestServer server(authority);
    server.handler = [&](const testsupport::HttpRequest& request) -> testsupport::HttpReply {
        const QString& path = request.path;
        const QList<std::pair<QByteArray, QByteArray>> json{{"Content-Type", "application/json"}};
        if (path.endsWith(QLatin1String("/search"))) {
            QByteArray ids;
            for (int i = 1; i <= paintingCount; ++i) {
                ids += (i > 1 ? "," : "") + QByteArray::number(1000 + i);
            }
            return {200, json, "{\"total\": " + QByteArray::number(paintingCount) + ", \"objectIDs\": [" + ids + "]}"};
        }
        if (path.contains(QLatin1String("/objects/"))) {
            const QByteArray id = path.section(u'/', -1).toLatin1();
            const QByteArray body = "{\"objectID\": " + id + ", \"isPublicDomain\": true, \"primaryImage\": \"" +
                                    server.origin().toLatin1() + "/met-images/" + id +
                                    ".jpg\", \"objectName\": \"Painting\", \"classification\": "
                                    "\"Paintings\", \"title\": \"Painting " +
                                    id +
                                    "\", \"artistDisplayName\": "
                                    "\"Bench\", \"objectDate\": \"1880\", \"medium\": \"Oil on canvas\"}";
            return {200, json, body};
        }
        if (path.startsWith(QLatin1String("/met-images/")) || path.startsWith(QLatin1String("/raw/"))) {
            const int id = path.section(u'/', -1).section(u'.', 0, 0).toInt();
            return {200, {{"Content-Type", "image/jpeg"}}, originals.at(id % originalCount)};
        }
        if (path.endsWith(QLatin1String("/smk-api/api/v1/art/search/"))) {
            return {200, json,
                    smkPage(server.origin(), request.query.queryItemValue(QStringLiteral("offset")).toInt(),
                            request.query.queryItemValue(QStringLiteral("rows")).toInt())};
        }
        if (path.endsWith(QLatin1String("/commons-api/w/api.php"))) {
            if (request.query.queryItemValue(QStringLiteral("gcmtitle"), QUrl::FullyDecoded) !=
                QLatin1String("Category:Featured pictures of paintings")) {
                return {200, json, "{\"batchcomplete\":true}"};
            }
            const QString from =
                request.query.queryItemValue(QStringLiteral("gcmcontinue"), QUrl::FullyDecoded).section(u'|', 1);
            return {200, json,
                    commonsPage(server.origin(), from.toInt(),
                                request.query.queryItemValue(QStringLiteral("gcmlimit")).toInt())};
        }
        if (path.startsWith(QLatin1String("/smk-iiif/")) || path.startsWith(QLatin1String("/commons-upload/")) ||
            path.startsWith(QLatin1String("/raw-sized/"))) {
            static const QRegularExpression number(QStringLiteral("(\\d{4})"));
            const int id = number.match(path).captured(1).toInt();
            return {200, {{"Content-Type", "image/jpeg"}}, sized.at(id % originalCount)};
        }
        return {404, {}, "not found"};
    };
    if (!server.isListening()) {
        return 1;
    }
    const QString pem = folder + QStringLiteral("/authority.pem");
    QFile out(pem);
    out.open(QIODevice::WriteOnly);
    out.write(authority.authority.certificate.toPem());
    out.close();
    std::printf("%s %s\n", qPrintable(server.origin()), qPrintable(pem));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

bool waitFor(const std::function<bool()>& done, int ms) {
    QEventLoop loop;
    QTimer check;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > ms) {
            loop.quit();
        }
    });
    check.start(2);
    loop.exec();
    return done();
}

void benchRefresh(const QString& origin, const QString& pem) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("VELANTO_MUSEUM_ENDPOINTS"), origin);
    environment.insert(QStringLiteral("VELANTO_MUSEUM_CA"), pem);
    const LocalEndpoints local = LocalEndpoints::fromEnvironment(environment);
    constexpr int longSide = 1920;

    QTemporaryDir profile;
    CollectionManager::Options options;
    options.configDir = profile.filePath(QStringLiteral("config"));
    options.cacheDir = profile.filePath(QStringLiteral("cache"));
    options.endpoints = local.endpoints;
    options.network.loopbackSsl = local.loopbackSsl;
    options.network.pauseMs = 0;
    options.pageSize = paintingCount;
    options.meteredCheck = [] {
        QPromise<bool> unmetered;
        unmetered.start();
        unmetered.addResult(false);
        unmetered.finish();
        return unmetered.future();
    };
    CollectionManager manager(options);
    CollectionSettings settings = manager.settings().withMuseum(QStringLiteral("met"), true);
    settings.diskBudgetMegabytes = 5120;
    manager.setSettings(settings);
    RefreshRequest request;
    request.newPerMuseum = paintingCount;
    request.targetLongSide = longSide;
    request.minLongSide = longSide;
    const long rssBefore = residentKb();
    const long peakBefore = peakResidentKb();
    QElapsedTimer clock;
    clock.start();
    QFuture<void> done = manager.refresh(request);
    waitFor([&] { return done.isFinished(); }, 30 * 60 * 1000);
    const double refreshMs = double(clock.nsecsElapsed()) / 1e6;
    const long peakGrowthKb = std::max(peakResidentKb(), peakBefore) - rssBefore;
    // Then the floor: the same images through the same server into memory, each decoded once.
    QNetworkAccessManager network;
    QElapsedTimer floorClock;
    floorClock.start();
    for (int i = 1; i <= paintingCount; ++i) {
        QNetworkRequest request(QUrl(origin + QStringLiteral("/raw/%1.jpg").arg(1000 + i)));
        request.setSslConfiguration(*local.loopbackSsl);
        QNetworkReply* reply = network.get(request);
        waitFor([&] { return reply->isFinished(); }, 60000);
        baselineDecode(reply->readAll(), longSide);
        reply->deleteLater();
    }
    const double floorMs = double(floorClock.nsecsElapsed()) / 1e6;

    const int stored = manager.paintingCount(QStringLiteral("met"));
    std::printf("C1 refresh stored %d of %d paintings (%lld MB on disk), %.1f ms each\n", stored, paintingCount,
                manager.diskUsage() >> 20, refreshMs / std::max(1, stored));
    report("C1 refresh of 200 paintings for a 1920x1080 screen", refreshMs, floorMs, "ms", 2.5);
    const double frameKb = 1920.0 * 1280 * 4 / 1024;
    std::printf("C1 peak memory growth %ld KB (resident before %ld KB)\n", peakGrowthKb, rssBefore);
    report("C1 peak memory against one decoded frame", double(peakGrowthKb), frameKb, "KB", 8.0);
}

// One refresh of `museum` (SMK or Wikimedia Commons) for a 1920 px screen against fetching the same screen-sized
// images bare and decoding them.
void benchOpenRefresh(const QString& origin, const QString& pem, const QString& museum, const char* name) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("VELANTO_MUSEUM_ENDPOINTS"), origin);
    environment.insert(QStringLiteral("VELANTO_MUSEUM_CA"), pem);
    const LocalEndpoints local = LocalEndpoints::fromEnvironment(environment);
    constexpr int longSide = 1920;
    QTemporaryDir profile;
    CollectionManager::Options options;
    options.configDir = profile.filePath(QStringLiteral("config"));
    options.cacheDir = profile.filePath(QStringLiteral("cache"));
    options.endpoints = local.endpoints;
    options.network.loopbackSsl = local.loopbackSsl;
    options.network.pauseMs = 0;
    options.pageSize = 50;
    options.pagesPerRefresh = 8;
    options.meteredCheck = [] {
        QPromise<bool> unmetered;
        unmetered.start();
        unmetered.addResult(false);
        unmetered.finish();
        return unmetered.future();
    };
    CollectionManager manager(options);
    CollectionSettings settings = manager.settings().withMuseum(museum, true);
    settings.diskBudgetMegabytes = 5120;
    manager.setSettings(settings);
    RefreshRequest request;
    request.newPerMuseum = openCount;
    request.targetLongSide = longSide;
    request.targetShortSide = 1080;
    QElapsedTimer clock;
    clock.start();
    QFuture<void> done = manager.refresh(request);
    waitFor([&] { return done.isFinished(); }, 30 * 60 * 1000);
    const double refreshMs = double(clock.nsecsElapsed()) / 1e6;
    QNetworkAccessManager network;
    QElapsedTimer floorClock;
    floorClock.start();
    for (int i = 0; i < openCount; ++i) {
        QNetworkRequest bare(QUrl(origin + QStringLiteral("/raw-sized/%1.jpg").arg(1000 + i)));
        bare.setSslConfiguration(*local.loopbackSsl);
        QNetworkReply* reply = network.get(bare);
        waitFor([&] { return reply->isFinished(); }, 60000);
        baselineDecode(reply->readAll(), longSide);
        reply->deleteLater();
    }
    const double floorMs = double(floorClock.nsecsElapsed()) / 1e6;
    std::printf("%s stored %d of %d paintings\n", name, manager.paintingCount(museum), openCount);
    report(name, refreshMs, floorMs, "ms", 2.5);
}

void benchResize(const QString& folder) {
    // A 6000 x 4000 original, as museums serve their largest paintings.
    const QString original = folder + QStringLiteral("/resize-original.jpg");
    const QImage source(QStringLiteral(":/assets/paintings/") + QLatin1String(assets[0]));
    QImageWriter(original, "jpeg").write(source.scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QFile file(original);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (const int longSide : {3840, 1920}) {
        const QString part = folder + QStringLiteral("/download.part");
        const QString out = folder + QStringLiteral("/stored.jpg");
        QSize stored;
        const double ours = medianMs(7, [&] {
            QFile::copy(original, part); // preparePainting removes the download it is given
            stored = preparePainting(part, out, longSide, {}).storedSize;
        });
        // The copy is not part of the work: take it out again.
        const double copyMs = medianMs(7, [&] {
            QFile::remove(part);
            QFile::copy(original, part);
        });
        QSize decoded;
        const double floor = medianMs(7, [&] { decoded = baselineDecode(bytes, longSide); });
        std::printf("C2 stores %dx%d; libjpeg-turbo decodes to %dx%d\n", stored.width(), stored.height(),
                    decoded.width(), decoded.height());
        const QByteArray name =
            "C2 download-time resize of 6000x4000 for a " + QByteArray::number(longSide) + " px screen";
        report(name.constData(), ours - copyMs, floor, "ms", 3.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i) {
            list.append(QString::fromLocal8Bit(argv[i]));
        }
        return list;
    }();
    if (args.value(0) == QLatin1String("--serve")) {
        QCoreApplication app(argc, argv);
        return serve(args.value(1));
    }
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;

    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve"), folder.path()});
    if (!server.waitForReadyRead(120000)) {
        std::printf("C1: the museum server did not start\n");
        return 1;
    }
    const QList<QByteArray> line = server.readLine().trimmed().split(' ');
    benchRefresh(QString::fromLatin1(line.value(0)), QString::fromLocal8Bit(line.value(1)));
    benchOpenRefresh(QString::fromLatin1(line.value(0)), QString::fromLocal8Bit(line.value(1)), QStringLiteral("smk"),
                     "C3 refresh of 100 SMK paintings for a 1920x1080 screen");
    benchOpenRefresh(QString::fromLatin1(line.value(0)), QString::fromLocal8Bit(line.value(1)),
                     QStringLiteral("commons"), "C4 refresh of 100 Wikimedia Commons paintings for a 1920x1080 screen");
    server.kill();
    server.waitForFinished();
    // After the refresh, so its peak memory is its own.
    benchResize(folder.path());
    return 0;
}
