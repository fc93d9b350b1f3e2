// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "MuseumFixtures.h"
#include "collections/CollectionManager.h"
#include "collections/LocalEndpoints.h"
#include "version/Version.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPromise>
#include <QTcpServer>
#include <QTest>

Q_DECLARE_METATYPE(velanto::SourceOutcome::Kind)

using namespace velanto;
using testsupport::authority;
using testsupport::HttpReply;
using testsupport::HttpRequest;
using testsupport::MuseumServer;
using testsupport::paintingJpeg;
using testsupport::storedSize;

namespace {

RefreshRequest testRequest(int perMuseum = 2) {
    RefreshRequest request;
    request.newPerMuseum = perMuseum;
    request.targetLongSide = 1920;
    request.minLongSide = 1600;
    return request;
}

bool finish(QFuture<void> future, int ms = 90000) {
    return testsupport::waitUntil([&] { return future.isFinished(); }, ms);
}

// The log lines written while it lives, the collections' debug lines included.
class LogCapture {
public:
    LogCapture() {
        QLoggingCategory::setFilterRules(QStringLiteral("velanto.collections.debug=true"));
        _lines = &lines;
        _previous = qInstallMessageHandler(&LogCapture::_take);
    }
    ~LogCapture() {
        qInstallMessageHandler(_previous);
        _lines = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool has(const QString& part) const {
        return std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.contains(part); });
    }
    QStringList lines;

private:
    static void _take(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (_lines) {
            _lines->append(message);
        }
    }
    static inline QStringList* _lines = nullptr;
    static inline QtMessageHandler _previous = nullptr;
};

QStringList idsOf(const QList<Artwork>& artworks) {
    QStringList ids;
    for (const auto& a : artworks) {
        ids.append(a.id);
    }
    ids.sort();
    return ids;
}

} // namespace

class TestCollections : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::MuseumProfile> _profile;

    CollectionManager::Options options(int pauseMs = 0) const {
        CollectionManager::Options o = _profile->collectionOptions(pauseMs);
        o.imageLimitBytes = qint64(8) << 20;
        return o;
    }
    QString museumsFolder() const { return _profile->museumsFolder(); }
    QStringList folderFiles() const { return QDir(museumsFolder()).entryList(QDir::Files, QDir::Name); }
    static void enable(CollectionManager& manager, const QStringList& museums) {
        testsupport::turnOnMuseums(manager, museums);
    }

private slots:
    void init() {
        _profile = std::make_unique<testsupport::MuseumProfile>();
        QVERIFY(_profile->isReady());
    }
    void cleanup() { _profile.reset(); }

    void firstRefreshStoresPaintingsOfEachMuseum() {
        const QStringList threeMuseums{QStringLiteral("met"), QStringLiteral("aic"), QStringLiteral("cma")};
        CollectionManager manager(options());
        enable(manager, threeMuseums);
        QVERIFY(finish(manager.refresh(testRequest())));

        const QList<Artwork> artworks = manager.artworks();
        QCOMPARE(idsOf(artworks),
                 (QStringList{"aic-27992", "aic-28560", "cma-129541", "cma-135382", "met-436105", "met-436535"}));
        const QHash<QString, QString> museums{{"met", "The Metropolitan Museum of Art, New York"},
                                              {"aic", "Art Institute of Chicago"},
                                              {"cma", "The Cleveland Museum of Art"}};
        for (const Artwork& a : artworks) {
            QVERIFY2(a.localFilePath && QFile::exists(*a.localFilePath), qPrintable(a.id));
            const QSize size = storedSize(*a.localFilePath);
            // Resized once to the largest screen; AIC serves 1686 px, which stays as it is.
            QCOMPARE(std::max(size.width(), size.height()), a.id.startsWith(QLatin1String("aic")) ? 1686 : 1920);
            QCOMPARE(a.aspectRatio, double(size.width()) / size.height());
            QCOMPARE(a.orientation, artworkOrientationForSize(size.width(), size.height()));
            QCOMPARE(a.museum, museums.value(a.id.section(u'-', 0, 0)));
            QCOMPARE(a.focalX, std::optional<double>(0.0));
            QCOMPARE(a.focalY, std::optional<double>(0.0));
            QVERIFY(!a.isUserCustom);
        }
        const auto byId = [&](const QString& id) {
            return *std::find_if(artworks.cbegin(), artworks.cend(), [&](const Artwork& a) { return a.id == id; });
        };
        QCOMPARE(byId("met-436535").title, QStringLiteral("Wheat Field with Cypresses"));
        QCOMPARE(byId("met-436535").artist, QStringLiteral("Vincent van Gogh"));
        QCOMPARE(byId("met-436535").year, QStringLiteral("1889"));
        QCOMPARE(byId("met-436105").orientation, ArtworkOrientation::portrait);
        QCOMPARE(byId("cma-135382").artist, QStringLiteral("Claude Monet"));
        QCOMPARE(byId("cma-135382").medium, QStringLiteral("Oil on canvas"));
        QCOMPARE(byId("aic-27992").year, QStringLiteral("1884–86"));

        for (const QString& museum : threeMuseums) {
            QCOMPARE(manager.lastStatus().outcomes.value(museum), (SourceOutcome{SourceOutcome::Kind::ok, 2}));
        }
        // What fails the rules is never downloaded: not public domain, not a painting, declared too small.
        const auto& server = _profile->museums.server;
        for (const char* path : {"DP-1234-001", "831a05de", "b3974542", "3c27b499", "1921.1234"}) {
            QVERIFY2(server.requestsFor(QLatin1String(path)).isEmpty(), path);
        }
        // Too small only shows in the pixels: downloaded, then left.
        QCOMPARE(server.requestsFor(QStringLiteral("small-437329")).size(), 1);
        // One request at a time to a host, each naming Velanto and its version; AIC's own header as asked.
        QCOMPARE(server.mostOpenAtOnce, 1);
        for (const HttpRequest& r : server.requests) {
            QCOMPARE(
                r.headers.value("user-agent"),
                QStringLiteral("Velanto/%1 (https://velanto.app; support@velanto.app)").arg(appVersion()).toUtf8());
            if (r.path.startsWith(QLatin1String("/aic"))) {
                QVERIFY(r.headers.value("aic-user-agent").startsWith("Velanto/"));
            }
        }
        // Nothing else in the folder: the paintings and the index.
        QCOMPARE(folderFiles().size(), 7);
        QVERIFY(folderFiles().contains(QStringLiteral("index.json")));

        // The next refresh asks nothing about objects it already took or left.
        const qsizetype before = server.requests.size();
        QVERIFY(finish(manager.refresh(testRequest())));
        for (qsizetype i = before; i < server.requests.size(); ++i) {
            const QString path = server.requests.at(i).path;
            QVERIFY2(!path.contains(QLatin1String("/objects/")) && !path.contains(QLatin1String("images")) &&
                         !path.contains(QLatin1String("iiif")) && !path.contains(QLatin1String("cdn")),
                     qPrintable(path));
        }

        // A fresh start reads the same collection from index.json.
        CollectionManager again(options());
        QCOMPARE(idsOf(again.artworks()), idsOf(artworks));
        QCOMPARE(again.paintingCount(QStringLiteral("met")), 2);
    }

    // What the three museums' records say beyond the plaque is kept with each painting, index.json carries it
    // across a restart, and a fresh index without it (an older one) still reads.
    void theStoryBehindEachPaintingIsKept() {
        CollectionManager manager(options());
        enable(manager, museumIds());
        QVERIFY(finish(manager.refresh(testRequest())));
        ArtworkDetails met;
        met.artistLife = QStringLiteral("Dutch, Zundert 1853–1890 Auvers-sur-Oise");
        met.dimensions = QStringLiteral("28 7/8 × 36 3/4 in. (73.2 × 93.4 cm)");
        met.creditLine = QStringLiteral("Purchase, The Annenberg Foundation Gift, 1993");
        met.pageUrl = QUrl(QStringLiteral("https://www.metmuseum.org/art/collection/search/436535"));
        ArtworkDetails aic;
        aic.artistLife = QStringLiteral("French, 1859–1891");
        aic.dimensions = QStringLiteral("207.5 × 308.1 cm (81 3/4 × 121 1/4 in.)");
        aic.creditLine = QStringLiteral("Helen Birch Bartlett Memorial Collection");
        aic.description = QStringLiteral("Seurat\u2019s most famous picture took two years to paint.\n\n"
                                         "He used small dabs of colour & light.");
        aic.pageUrl = QUrl(QStringLiteral("https://www.artic.edu/artworks/27992"));
        const QHash<QString, ArtworkDetails> expected{{QStringLiteral("met-436535"), met},
                                                      {QStringLiteral("aic-27992"), aic}};
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QCOMPARE(manager.detailsFor(it.key()), std::optional<ArtworkDetails>(it.value()));
        }
        const std::optional<ArtworkDetails> cma = manager.detailsFor(QStringLiteral("cma-135382"));
        QVERIFY(cma);
        QCOMPARE(cma->artistLife, QStringLiteral("French, 1840–1926"));
        QVERIFY(cma->dimensions.startsWith(QLatin1String("Framed: 221.6")));
        QCOMPARE(cma->pageUrl, QUrl(QStringLiteral("https://clevelandart.org/art/1960.81")));
        QVERIFY(!manager.detailsFor(QStringLiteral("met-1")));

        CollectionManager again(options());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QCOMPARE(again.detailsFor(it.key()), std::optional<ArtworkDetails>(it.value()));
        }
    }

    // Only an https page on the museum's own site may reach the browser.
    void pagesFromOutsideData_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the museum's page") << "https://www.metmuseum.org/art/collection/search/1" << true;
        QTest::newRow("the museum's own domain") << "https://metmuseum.org/x" << true;
        QTest::newRow("plain http") << "http://www.metmuseum.org/x" << false;
        QTest::newRow("another site") << "https://metmuseum.org.example.com/x" << false;
        QTest::newRow("a look-alike") << "https://evilmetmuseum.org/x" << false;
        QTest::newRow("credentials in it") << "https://user:pw@www.metmuseum.org/x" << false;
        QTest::newRow("another port") << "https://www.metmuseum.org:8443/x" << false;
        QTest::newRow("a script") << "javascript:alert(1)" << false;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void pagesFromOutsideData() {
        QFETCH(QString, page);
        QFETCH(bool, kept);
        QCOMPARE(museumPageUrl(page, QStringLiteral("metmuseum.org")).isEmpty(), !kept);
    }

    // A museum's description arrives as plain text: markup gone, references decoded, paragraphs kept, bounded.
    void descriptionsAsPlainText() {
        QCOMPARE(plainTextFrom(QStringLiteral("<p>A &amp; B&#8217;s <a href=\"x\">link</a></p>\n<p>&lt;b&gt; "
                                              "&#0;&#xD800;&bogus;</p><script>x</script>")),
                 QStringLiteral("A & B\u2019s link\n\n<b>\n\nx"));
        QCOMPARE(plainTextFrom(QString(10000, u'a')).size(), 4001);
    }

    void imageFailuresSkipOnlyThatPainting_data() {
        QTest::addColumn<HttpReply>("reply");
        QTest::addColumn<bool>("stored");
        const QByteArray image = paintingJpeg("ivan_aivazovsky_a_ship_in_a_stormy_sea.jpg", 5000);
        const QList<std::pair<QByteArray, QByteArray>> jpeg{{"Content-Type", "image/jpeg"}};
        QTest::newRow("404") << HttpReply{404, {}, "gone"} << false;
        QTest::newRow("truncated image") << HttpReply{200, jpeg, image, HttpReply::Body::truncated} << false;
        QTest::newRow("endless body") << HttpReply{200, jpeg, {}, HttpReply::Body::endless} << false;
        QTest::newRow("announced too large")
            << HttpReply{200, {{"Content-Type", "image/jpeg"}}, QByteArray(9 << 20, 'x')} << false;
        QTest::newRow("not an image") << HttpReply{200,
                                                   {{"Content-Type", "text/html"}},
                                                   "<html><body>Request unsuccessful.</body></html>"}
                                      << false;
        QTest::newRow("redirect to http")
            << HttpReply{302, {{"Location", "http://127.0.0.1:1/met-images/plain.jpg"}}, {}} << false;
        QTest::newRow("redirect to another host")
            << HttpReply{302, {{"Location", "https://localhost:1/met-images/other.jpg"}}, {}} << false;
        QTest::newRow("redirect on the museum's host")
            << HttpReply{302, {{"Location", "{origin}/met-images/moved/DT1567.jpg"}}, {}} << true;
    }
    void imageFailuresSkipOnlyThatPainting() {
        QFETCH(HttpReply, reply);
        QFETCH(bool, stored);
        _profile->museums.overrides.insert(QStringLiteral("DT1567"), {reply});
        CollectionManager manager(options());
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest())));

        const QStringList ids = idsOf(manager.artworks());
        QCOMPARE(ids.contains(QStringLiteral("met-436535")), stored);
        QVERIFY(ids.contains(QStringLiteral("met-436105")));
        QCOMPARE(manager.lastStatus().outcomes.value(QStringLiteral("met")).kind, SourceOutcome::Kind::ok);
        // No partial download is left behind.
        for (const QString& name : folderFiles()) {
            QVERIFY2(name == QLatin1String("index.json") || name.endsWith(QLatin1String(".jpg")), qPrintable(name));
        }
        QCOMPARE(folderFiles().size(), ids.size() + 1);
    }

    void rateLimitedRequestWaitsForRetryAfter() {
        _profile->museums.overrides.insert(QStringLiteral("DT1567"),
                                           {HttpReply{429, {{"Retry-After", "1"}}, "slow down"}});
        CollectionManager manager(options());
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest(1))));

        QCOMPARE(idsOf(manager.artworks()), QStringList{"met-436535"});
        const auto tries = _profile->museums.server.requestsFor(QStringLiteral("DT1567"));
        QCOMPARE(tries.size(), 2);
        QVERIFY2(tries.at(1).receivedAtMs - tries.at(0).receivedAtMs >= 950,
                 qPrintable(QString::number(tries.at(1).receivedAtMs - tries.at(0).receivedAtMs)));
    }

    void longRetryAfterEndsThatMuseumsRefresh() {
        _profile->museums.overrides.insert(QStringLiteral("/met-api/"),
                                           {HttpReply{429, {{"Retry-After", "3600"}}, {}}});
        // Another museum on a host of its own.
        MuseumServer cleveland;
        CollectionManager::Options o = options();
        o.endpoints[QStringLiteral("cma")] = cleveland.endpoints().value(QStringLiteral("cma"));
        CollectionManager manager(o);
        enable(manager, {QStringLiteral("met"), QStringLiteral("cma")});
        QVERIFY(finish(manager.refresh(testRequest(1))));

        QCOMPARE(manager.lastStatus().outcomes.value(QStringLiteral("met")).kind, SourceOutcome::Kind::rateLimited);
        QCOMPARE(_profile->museums.server.requestsFor(QStringLiteral("/met-")).size(), 1);
        // The other museum goes on.
        QCOMPARE(idsOf(manager.artworks()), QStringList{"cma-135382"});
    }

    void pacesRequestsToOneHost() {
        CollectionManager manager(options(300));
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest(1))));
        const auto& requests = _profile->museums.server.requests;
        QVERIFY(requests.size() >= 3);
        for (qsizetype i = 1; i < requests.size(); ++i) {
            QVERIFY2(requests.at(i).receivedAtMs - requests.at(i - 1).receivedAtMs >= 280,
                     qPrintable(requests.at(i).path));
        }
    }

    // On a mat a painting is never enlarged, so the Art Institute's 1,686 px images are sharp there at any screen
    // size; edge to edge they are taken only where they cover the screen without visible enlargement.
    void sizeRuleFollowsHowPaintingsAreShown_data() {
        QTest::addColumn<bool>("edgeToEdge");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QStringList>("stored");
        const QStringList both{"aic-27992", "aic-28560"};
        QTest::newRow("on a mat, 4K") << false << QSize(3840, 2160) << both;
        QTest::newRow("edge to edge, 4K") << true << QSize(3840, 2160) << QStringList{};
        QTest::newRow("edge to edge, 1080p") << true << QSize(1920, 1080) << both;
    }
    void sizeRuleFollowsHowPaintingsAreShown() {
        QFETCH(bool, edgeToEdge);
        QFETCH(QSize, screen);
        QFETCH(QStringList, stored);
        CollectionManager manager(options());
        enable(manager, {QStringLiteral("aic")});
        RefreshRequest request; // the sizes of a 4K screen unless the row says otherwise
        request.newPerMuseum = 3;
        request.edgeToEdge = edgeToEdge;
        request.targetLongSide = screen.width();
        request.targetShortSide = screen.height();
        QVERIFY(finish(manager.refresh(request)));
        QCOMPARE(idsOf(manager.artworks()), stored);
        QCOMPARE(manager.lastStatus().outcomes.value(QStringLiteral("aic")).kind, SourceOutcome::Kind::ok);
        // Never enlarged when stored.
        for (const Artwork& a : manager.artworks()) {
            QCOMPARE(storedSize(*a.localFilePath).width(), 1686);
        }
    }

    // 403, 429 and 5xx say "not now", not "no such object": nothing is passed for good, the next refresh asks again.
    void turnedAwayRequestsAreAskedAgain_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<HttpReply>("reply");
        QTest::newRow("records forbidden") << "/objects/" << HttpReply{403, {}, "Forbidden"};
        QTest::newRow("records rate limited for an hour")
            << "/objects/" << HttpReply{429, {{"Retry-After", "3600"}}, "Too Many Requests"};
        QTest::newRow("records unavailable") << "/objects/" << HttpReply{503, {}, "Service Unavailable"};
        QTest::newRow("image forbidden") << "DT1567" << HttpReply{403, {}, "Forbidden"};
        QTest::newRow("listing failing") << "/search" << HttpReply{500, {}, "oops"};
    }
    void turnedAwayRequestsAreAskedAgain() {
        QFETCH(QString, path);
        QFETCH(HttpReply, reply);
        _profile->museums.overrides.insert(path, QList<HttpReply>(10, reply));
        {
            CollectionManager manager(options());
            enable(manager, {QStringLiteral("met")});
            QVERIFY(finish(manager.refresh(testRequest(2))));
            QCOMPARE(manager.lastStatus().outcomes.value(QStringLiteral("met")),
                     (SourceOutcome{SourceOutcome::Kind::rateLimited, 0}));
            QVERIFY(manager.artworks().isEmpty());
        }
        CollectionIndex index(museumsFolder());
        QVERIFY(index.load());
        QCOMPARE(index.progressOf(QStringLiteral("met")).passed, QStringList{});

        _profile->museums.overrides.clear();
        CollectionManager manager(options());
        QVERIFY(finish(manager.refresh(testRequest(2))));
        QCOMPARE(idsOf(manager.artworks()), (QStringList{"met-436105", "met-436535"}));
    }

    // A transfer that stops sending is a time-out, not a show that interrupted the refresh.
    void stalledDownloadIsATimeOut() {
        _profile->museums.overrides.insert(QStringLiteral("DT1567"), {HttpReply{200, {}, {}, HttpReply::Body::silent}});
        CollectionManager::Options o = options();
        o.network.inactivityMs = 400;
        CollectionManager manager(o);
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest(2))));
        QCOMPARE(manager.lastStatus().outcomes.value(QStringLiteral("met")).kind, SourceOutcome::Kind::timedOut);
        // Not stamped as done: the next chance tries again.
        QVERIFY(!manager.lastRefreshAt(QStringLiteral("met")).has_value());
    }

    // The partial file is created afresh: a link planted at its name is neither followed nor written through.
    void partialDownloadNeverWritesThroughALink() {
#ifdef Q_OS_WIN
        QSKIP("links need privileges on Windows");
#endif
        QDir().mkpath(museumsFolder());
        const QString outside = _profile->dir.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        const QString existing = outside + QStringLiteral("/existing.txt");
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }
        QVERIFY(QFile::link(outside + QStringLiteral("/created.txt"),
                            museumsFolder() + QStringLiteral("/met-436535.part")));
        QVERIFY(QFile::link(existing, museumsFolder() + QStringLiteral("/met-436105.part")));

        CollectionManager manager(options());
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest(2))));
        QCOMPARE(idsOf(manager.artworks()), (QStringList{"met-436105", "met-436535"}));
        QVERIFY(!QFileInfo::exists(outside + QStringLiteral("/created.txt")));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me"));
        QCOMPARE(folderFiles(), (QStringList{"index.json", "met-436105.jpg", "met-436535.jpg"}));
    }

    // A collections.json that cannot be used is kept as it was before anything replaces it, and the log says so.
    void damagedSettingsAreKept_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("not JSON") << QByteArray("{\"museums\": {\"met\": tru") << true;
        QTest::newRow("nested too deep") << QByteArray(100000, '[') + QByteArray(100000, ']') << true;
        QTest::newRow("not an object") << QByteArray("[true]") << true;
        QTest::newRow("wrong type") << QByteArray(R"({"museums":{"met":"yes"},"diskBudgetMegabytes":2048})") << true;
        QTest::newRow("budget not offered") << QByteArray(R"({"diskBudgetMegabytes":3})") << true;
        QTest::newRow("a newer version's key")
            << QByteArray(R"({"museums":{"met":true,"louvre":true},"diskBudgetMegabytes":2048})") << false;
    }
    void damagedSettingsAreKept() {
        QFETCH(QByteArray, content);
        QFETCH(bool, damaged);
        const QString config = _profile->dir.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(config));
        const QString path = config + QStringLiteral("/collections.json");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        LogCapture log;
        CollectionManager manager(options());
        QCOMPARE(log.has(QStringLiteral("collections.json is damaged")), damaged);
        manager.setSettings(manager.settings().withMuseum(QStringLiteral("cma"), true));
        QCOMPARE(QFileInfo::exists(path + QStringLiteral(".damaged")), damaged);
        if (damaged) {
            QFile copy(path + QStringLiteral(".damaged"));
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), content);
            // Kept once: the next change writes over its own file only.
            manager.setSettings(manager.settings().withMuseum(QStringLiteral("aic"), true));
            QCOMPARE(QDir(config).entryList({QStringLiteral("collections.json*")}, QDir::Files),
                     (QStringList{"collections.json", "collections.json.damaged"}));
        }
        QCOMPARE(CollectionSettings::load(config).isEnabled(QStringLiteral("cma")), true);
    }

    // The log names what really happened.
    void failuresAreLoggedForWhatTheyAre() {
        LogCapture log;
        _profile->museums.overrides.insert(
            QStringLiteral("DT1567"),
            QList<HttpReply>(10, HttpReply{302, {{"Location", "{origin}/met-images/again/DT1567.jpg"}}, {}}));
        _profile->museums.overrides.insert(
            QStringLiteral("/objects/436105"),
            {HttpReply{200,
                       {{"Content-Type", "application/json"}},
                       R"({"objectID":436105,"isPublicDomain":true,"objectName":"Painting","primaryImage":""})"}});
        CollectionManager manager(options());
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest(2))));
        QVERIFY2(log.has(QStringLiteral("436535 passed: image download refused or failed")),
                 qPrintable(log.lines.join(u'\n')));
        QVERIFY2(log.has(QStringLiteral("DT1567.jpg redirected")), qPrintable(log.lines.join(u'\n')));
        QVERIFY2(!log.has(QStringLiteral("HTTP 100")) && !log.has(QStringLiteral("HTTP 3")),
                 qPrintable(log.lines.join(u'\n')));
        QVERIFY2(log.has(QStringLiteral("436105 passed: no image")), qPrintable(log.lines.join(u'\n')));
    }

    // The museum numbers its objects from 1; anything else never becomes a request or a file.
    void negativeObjectIdsAreRefused() {
        _profile->museums.overrides.insert(
            QStringLiteral("/search"),
            QList<HttpReply>(
                2, HttpReply{200, {{"Content-Type", "application/json"}}, R"({"total":3,"objectIDs":[-3,0,436535]})"}));
        CollectionManager manager(options());
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest(3))));
        QCOMPARE(idsOf(manager.artworks()), QStringList{"met-436535"});
        QVERIFY(_profile->museums.server.requestsFor(QStringLiteral("/objects/-3")).isEmpty());
        QVERIFY(_profile->museums.server.requestsFor(QStringLiteral("/objects/0")).isEmpty());
    }

    // An original that says nothing of its size ahead is judged by its first bytes: one too small for the screen
    // ends there instead of arriving whole and being thrown away.
    void smallOriginalStopsAfterItsFirstBytes() {
        const QByteArray small = paintingJpeg("john_frederick_kensett_the_sea.jpg", 1200) + QByteArray(4 << 20, '\0');
        _profile->museums.overrides.insert(
            QStringLiteral("small-437329"),
            {HttpReply{200, {{"Content-Type", "image/jpeg"}}, small, HttpReply::Body::paced}});
        CollectionManager manager(options());
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest(3))));
        QVERIFY(!idsOf(manager.artworks()).contains(QStringLiteral("met-437329")));
        CollectionIndex index(museumsFolder());
        QVERIFY(index.load());
        QVERIFY(index.wasPassed(QStringLiteral("met"), QStringLiteral("437329")));
        const qint64 sent = _profile->museums.server.pacedBytesSent.value(
            QStringLiteral("/met-images/CRDImages/ep/original/small-437329.jpg"));
        QVERIFY2(sent > 0 && sent < small.size() / 4, qPrintable(QString::number(sent)));
    }

    // SMK and Wikimedia Commons through their own APIs: paintings only, public domain or CC0 only, each asked for at
    // the size the largest screen needs and named with the museum that holds it.
    void openCollectionsBringPaintingsAtScreenSize() {
        CollectionManager manager(options());
        enable(manager, {QStringLiteral("smk"), QStringLiteral("commons")});
        QVERIFY(finish(manager.refresh(testRequest(3))));

        const QList<Artwork> artworks = manager.artworks();
        QCOMPARE(idsOf(artworks),
                 (QStringList{"commons-1111", "commons-5555", "commons-7777", "smk-KMS1", "smk-KMS3696"}));
        const auto byId = [&](const QString& id) {
            return *std::find_if(artworks.cbegin(), artworks.cend(), [&](const Artwork& a) { return a.id == id; });
        };
        const Artwork strandgade = byId(QStringLiteral("smk-KMS3696"));
        QCOMPARE(strandgade.title, QStringLiteral("Interior in Strandgade, Sunlight on the Floor"));
        QCOMPARE(strandgade.artist, QStringLiteral("Vilhelm Hammershøi"));
        QCOMPARE(strandgade.year, QStringLiteral("1901"));
        QCOMPARE(strandgade.medium, QStringLiteral("Oil on canvas"));
        QCOMPARE(strandgade.museum, QStringLiteral("SMK – National Gallery of Denmark, Copenhagen"));
        QCOMPARE(byId(QStringLiteral("smk-KMS1")).artist, QStringLiteral("Cornelis Cornelisz. van Haarlem"));
        const Artwork pearl = byId(QStringLiteral("commons-1111"));
        QCOMPARE(pearl.title, QStringLiteral("Girl with a Pearl Earring"));
        QCOMPARE(pearl.artist, QStringLiteral("Johannes Vermeer (1632–1675)"));
        QCOMPARE(pearl.year, QStringLiteral("circa 1665"));
        QCOMPARE(pearl.museum, QStringLiteral("Mauritshuis"));
        QCOMPARE(byId(QStringLiteral("commons-7777")).museum, QStringLiteral("Tokyo National Museum"));
        QCOMPARE(byId(QStringLiteral("commons-5555")).museum, QStringLiteral("Wikimedia Commons"));
        // Asked for at the screen's size and stored as they came.
        for (const Artwork& a : artworks) {
            const QSize size = storedSize(*a.localFilePath);
            QCOMPARE(std::max(size.width(), size.height()), 1920);
        }
        const auto& server = _profile->museums.server;
        QCOMPARE(server.requestsFor(QStringLiteral("KMS3696.tif.jp2/full/1920,/0/default.jpg")).size(), 1);
        // Not a painting, not public domain, too small: never downloaded; nor a detail or a file under CC BY-SA.
        for (const char* path : {"KKS1974-11", "KMS8888", "KMS2000", "(detail)", "Modern_mural"}) {
            QVERIFY2(server.requestsFor(QLatin1String(path)).isEmpty(), path);
        }
        // The MediaWiki API as its etiquette asks: maxlag, the box of the screen, every "continue" value passed back,
        // a User-Agent with a contact address.
        const QList<HttpRequest> api = server.requestsFor(QStringLiteral("/commons-api/"));
        QVERIFY(api.size() >= 3);
        for (const HttpRequest& r : api) {
            QCOMPARE(r.query.queryItemValue(QStringLiteral("maxlag")), QStringLiteral("5"));
            QCOMPARE(r.query.queryItemValue(QStringLiteral("formatversion")), QStringLiteral("2"));
            QCOMPARE(r.query.queryItemValue(QStringLiteral("iiurlwidth")), QStringLiteral("1920"));
            QCOMPARE(r.query.queryItemValue(QStringLiteral("iiurlheight")), QStringLiteral("1920"));
            QVERIFY(r.headers.value("user-agent").contains("support@velanto.app"));
        }
        QCOMPARE(api.at(1).query.queryItemValue(QStringLiteral("gcmcontinue"), QUrl::FullyDecoded),
                 QStringLiteral("file|4a4f48414e4e4553205645524d454552|5555"));
        QCOMPARE(api.at(1).query.queryItemValue(QStringLiteral("continue"), QUrl::FullyDecoded),
                 QStringLiteral("gcmcontinue||"));
        const QList<HttpRequest> smk = server.requestsFor(QStringLiteral("/smk-api/"));
        QVERIFY(!smk.isEmpty());
        QCOMPARE(smk.first().query.queryItemValue(QStringLiteral("filters"), QUrl::FullyDecoded),
                 QStringLiteral("[object_names:maleri],[public_domain:true],[has_image:true],[on_display:true]"));

        // A fresh start reads the same collection, and index.json stays readable with the new sources' keys.
        CollectionManager again(options());
        QCOMPARE(idsOf(again.artworks()), idsOf(artworks));
    }

    // Commons pages by a token: the next refresh goes on from where the last one stopped.
    void commonsGoesOnWhereItLeftOff() {
        {
            CollectionManager manager(options());
            enable(manager, {QStringLiteral("commons")});
            QVERIFY(finish(manager.refresh(testRequest(1))));
            QCOMPARE(idsOf(manager.artworks()), QStringList{"commons-1111"});
        }
        CollectionManager manager(options());
        QVERIFY(finish(manager.refresh(testRequest(1))));
        QCOMPARE(idsOf(manager.artworks()), (QStringList{"commons-1111", "commons-5555"}));
        const QList<HttpRequest> api = _profile->museums.server.requestsFor(QStringLiteral("/commons-api/"));
        QCOMPARE(api.size(), 2);
        QVERIFY(api.at(1).query.hasQueryItem(QStringLiteral("gcmcontinue")));
    }

    // Each documented failure answer: busy or turned away is "not now" (nothing passed, asked again next time);
    // what cannot be read ends that source's part; the other source goes on.
    void openCollectionsFailureAnswers_data() {
        QTest::addColumn<QString>("museum");
        QTest::addColumn<QString>("path");
        QTest::addColumn<HttpReply>("reply");
        QTest::addColumn<SourceOutcome::Kind>("kind");
        const QList<std::pair<QByteArray, QByteArray>> json{{"Content-Type", "application/json"}};
        QTest::newRow("Commons lagging (maxlag)")
            << "commons"
            << "/commons-api/"
            << HttpReply{200,
                         {{"Content-Type", "application/json"}, {"Retry-After", "5"}, {"X-Database-Lag", "7"}},
                         R"({"error":{"code":"maxlag","info":"Waiting for db1: 7 seconds lagged","host":"db1","lag":7}})"}
            << SourceOutcome::Kind::rateLimited;
        QTest::newRow("Commons refusing a parameter")
            << "commons"
            << "/commons-api/" << HttpReply{200, json, R"({"error":{"code":"badvalue","info":"Unrecognized value"}})"}
            << SourceOutcome::Kind::unavailable;
        QTest::newRow("Commons images forbidden")
            << "commons"
            << "/commons-upload/" << HttpReply{403, {}, "Forbidden"} << SourceOutcome::Kind::rateLimited;
        QTest::newRow("SMK unavailable") << "smk"
                                         << "/smk-api/" << HttpReply{503, {}, "Service Unavailable"}
                                         << SourceOutcome::Kind::rateLimited;
        QTest::newRow("SMK answering another shape")
            << "smk"
            << "/smk-api/" << HttpReply{200, json, R"({"results":[]})"} << SourceOutcome::Kind::unavailable;
        QTest::newRow("SMK images rate limited for an hour")
            << "smk"
            << "/smk-iiif/" << HttpReply{429, {{"Retry-After", "3600"}}, "Too Many Requests"}
            << SourceOutcome::Kind::rateLimited;
    }
    void openCollectionsFailureAnswers() {
        QFETCH(QString, museum);
        QFETCH(QString, path);
        QFETCH(HttpReply, reply);
        QFETCH(SourceOutcome::Kind, kind);
        const QString other = museum == QLatin1String("smk") ? QStringLiteral("commons") : QStringLiteral("smk");
        _profile->museums.overrides.insert(path, QList<HttpReply>(10, reply));
        // The other source on a host of its own, as it is in the world.
        MuseumServer otherHost;
        CollectionManager::Options o = options();
        o.endpoints[other] = otherHost.endpoints().value(other);
        {
            CollectionManager manager(o);
            enable(manager, {museum, other});
            QVERIFY(finish(manager.refresh(testRequest(1))));
            QCOMPARE(manager.lastStatus().outcomes.value(museum), (SourceOutcome{kind, 0}));
            QCOMPARE(manager.lastStatus().outcomes.value(other).kind, SourceOutcome::Kind::ok);
            QCOMPARE(manager.paintingCount(other), 1);
        }
        CollectionIndex index(museumsFolder());
        QVERIFY(index.load());
        QCOMPARE(index.progressOf(museum).passed, QStringList{});
        if (kind == SourceOutcome::Kind::rateLimited) {
            _profile->museums.overrides.clear();
            CollectionManager manager(o);
            QVERIFY(finish(manager.refresh(testRequest(1))));
            QCOMPARE(manager.paintingCount(museum), 1);
        }
    }

    void brokenListingKeepsTheCollection_data() {
        QTest::addColumn<HttpReply>("reply");
        QTest::addColumn<SourceOutcome::Kind>("kind");
        QTest::newRow("server error") << HttpReply{500, {}, "oops"} << SourceOutcome::Kind::rateLimited;
        QTest::newRow("not found") << HttpReply{404, {}, "{}"} << SourceOutcome::Kind::unavailable;
        QTest::newRow("not JSON") << HttpReply{200, {}, "<html>maintenance</html>"} << SourceOutcome::Kind::unavailable;
        QTest::newRow("nested too deep") << HttpReply{200, {}, QByteArray(100000, '[')}
                                         << SourceOutcome::Kind::unavailable;
        QTest::newRow("changed API") << HttpReply{200, {}, "{\"results\":[1,2,3]}"} << SourceOutcome::Kind::unavailable;
        QTest::newRow("never answers") << HttpReply{200, {}, {}, HttpReply::Body::silent}
                                       << SourceOutcome::Kind::timedOut;
    }
    void brokenListingKeepsTheCollection() {
        QFETCH(HttpReply, reply);
        QFETCH(SourceOutcome::Kind, kind);
        {
            CollectionManager manager(options());
            enable(manager, {QStringLiteral("cma")});
            QVERIFY(finish(manager.refresh(testRequest(1))));
            QCOMPARE(manager.artworks().size(), 1);
        }
        _profile->museums.overrides.insert(QStringLiteral("/cma-api/"), {reply});
        CollectionManager::Options o = options();
        o.metadataTimeoutMs = 1500;
        CollectionManager manager(o);
        QVERIFY(finish(manager.refresh(testRequest(3))));
        QCOMPARE(manager.lastStatus().outcomes.value(QStringLiteral("cma")).kind, kind);
        QCOMPARE(idsOf(manager.artworks()), QStringList{"cma-135382"});
    }

    void offlineKeepsTheCollection() {
        {
            CollectionManager manager(options());
            enable(manager, {QStringLiteral("met")});
            QVERIFY(finish(manager.refresh(testRequest(1))));
        }
        // Nothing listens there any more: connection refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        CollectionManager::Options o = options();
        o.endpoints[QStringLiteral("met")] = {QUrl(QStringLiteral("https://127.0.0.1:%1/api").arg(port)),
                                              QUrl(QStringLiteral("https://127.0.0.1:%1/img").arg(port))};
        CollectionManager manager(o);
        QVERIFY(finish(manager.refresh(testRequest(1))));
        QCOMPARE(manager.lastStatus().outcomes.value(QStringLiteral("met")).kind, SourceOutcome::Kind::offline);
        QCOMPARE(idsOf(manager.artworks()), QStringList{"met-436535"});
    }

    void plainHttpIsNeverRequested() {
        CollectionManager::Options o = options();
        const QString plain = QStringLiteral("http://127.0.0.1:%1").arg(_profile->museums.server.port());
        o.endpoints[QStringLiteral("met")] = {QUrl(plain + QStringLiteral("/met-api/public/collection/v1")),
                                              QUrl(plain + QStringLiteral("/met-images"))};
        CollectionManager manager(o);
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest(1))));
        QCOMPARE(manager.lastStatus().outcomes.value(QStringLiteral("met")).kind, SourceOutcome::Kind::unavailable);
        QVERIFY(_profile->museums.server.requests.isEmpty());
    }

    void budgetEvictsLeastRecentlyShownFirst() {
        // Three paintings already held, recorded at 300 MB each, over the 512 MB budget chosen below.
        QDir().mkpath(museumsFolder());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        CollectionIndex seeded(museumsFolder());
        const std::tuple<const char*, std::optional<QDateTime>, int> old[] = {
            {"1", now.addDays(-3), 10}, {"2", std::nullopt, 5}, {"3", now.addSecs(-3600), 20}};
        for (const auto& [id, shown, age] : old) {
            CollectedPainting p;
            p.source = QStringLiteral("cma");
            p.objectId = QString::fromLatin1(id);
            p.title = p.objectId;
            p.file = QStringLiteral("cma-%1.jpg").arg(p.objectId);
            p.width = 1920;
            p.height = 1200;
            p.bytes = qint64(300) << 20;
            p.downloadedAt = now.addDays(-age);
            p.lastShownAt = shown;
            QFile file(seeded.pathOf(p));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(paintingJpeg("john_frederick_kensett_the_sea.jpg", 1200));
            file.close();
            seeded.add(p);
        }
        QVERIFY(seeded.save().isEmpty());

        CollectionManager manager(options());
        CollectionSettings settings = manager.settings().withMuseum(QStringLiteral("met"), true);
        settings = settings.withMuseum(QStringLiteral("cma"), false);
        manager.setSettings(settings); // the budget is still the 1 GB default: 900 MB fit
        QCOMPARE(manager.paintingCount(QStringLiteral("cma")), 3);
        settings.diskBudgetMegabytes = 512;
        manager.setSettings(settings);
        // Never shown goes first, then the longest ago shown.
        QCOMPARE(manager.paintingCount(QStringLiteral("cma")), 1);
        QVERIFY(!QFile::exists(museumsFolder() + QStringLiteral("/cma-2.jpg")));
        QVERIFY(!QFile::exists(museumsFolder() + QStringLiteral("/cma-1.jpg")));
        QVERIFY(QFile::exists(museumsFolder() + QStringLiteral("/cma-3.jpg")));

        // New downloads fit beside the one left.
        QVERIFY(finish(manager.refresh(testRequest(2))));
        QCOMPARE(manager.paintingCount(QStringLiteral("met")), 2);
        QCOMPARE(manager.paintingCount(QStringLiteral("cma")), 1);
        QVERIFY(manager.diskUsage() <= manager.settings().budgetBytes());
    }

    void damagedIndexStartsAnEmptyCollection() {
        QDir().mkpath(museumsFolder());
        for (const char* name : {"index.json", "met-1.jpg", "met-2.part"}) {
            QFile file(museumsFolder() + u'/' + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"paintings\": [ {\"source\": \"met\"");
        }
        CollectionManager manager(options());
        QVERIFY(manager.artworks().isEmpty());
        // Its files are gone with it and the index is whole again.
        QCOMPARE(folderFiles(), QStringList{"index.json"});
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest(1))));
        QCOMPARE(idsOf(manager.artworks()), QStringList{"met-436535"});
    }

    void vanishedFileLeavesTheIndex() {
        CollectionManager manager(options());
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest(2))));
        QVERIFY(QFile::remove(museumsFolder() + QStringLiteral("/met-436535.jpg")));
        QCOMPARE(idsOf(manager.artworks()), QStringList{"met-436105"});
        CollectionIndex onDisk(museumsFolder());
        QVERIFY(onDisk.load());
        QCOMPARE(onDisk.paintings().size(), 1);
    }

    void museumsOffFetchAndShowNothing() {
        CollectionManager manager(options());
        QVERIFY(finish(manager.refresh(testRequest())));
        QVERIFY(_profile->museums.server.requests.isEmpty());
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest(1))));
        QCOMPARE(manager.artworks().size(), 1);
        manager.setSettings(manager.settings().withMuseum(QStringLiteral("met"), false));
        QVERIFY(manager.artworks().isEmpty());
        manager.removeDownloaded();
        QCOMPARE(folderFiles(), QStringList{"index.json"});
    }

    void meteredConnectionWaitsForTheUser() {
        CollectionManager::Options o = options();
        o.meteredCheck = [] {
            QPromise<bool> metered;
            metered.start();
            metered.addResult(true);
            metered.finish();
            return metered.future();
        };
        CollectionManager manager(o);
        enable(manager, {QStringLiteral("met")});
        QVERIFY(finish(manager.refresh(testRequest(1))));
        QCOMPARE(manager.lastStatus().outcomes.value(QStringLiteral("met")).kind, SourceOutcome::Kind::metered);
        QVERIFY(_profile->museums.server.requests.isEmpty());

        RefreshRequest asked = testRequest(1);
        asked.userAsked = true;
        QVERIFY(finish(manager.refresh(asked)));
        QCOMPARE(manager.artworks().size(), 1);

        manager.setSettings([&] {
            CollectionSettings s = manager.settings();
            s.refreshOnMeteredConnection = true;
            return s;
        }());
        QVERIFY(finish(manager.refresh(testRequest(2))));
        QCOMPARE(manager.artworks().size(), 2);
    }

    void settingsReadWithFallbacks_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("museums");
        QTest::addColumn<int>("budget");
        QTest::addColumn<bool>("metered");
        QTest::newRow("empty") << QByteArray("{}") << QStringList{} << 1024 << false;
        QTest::newRow("not JSON") << QByteArray("{") << QStringList{} << 1024 << false;
        QTest::newRow("all set") << QByteArray(R"({"museums":{"cma":true,"met":true,"aic":false},)"
                                               R"("diskBudgetMegabytes":2048,"refreshOnMeteredConnection":true})")
                                 << QStringList{"met", "cma"} << 2048 << true;
        QTest::newRow("wrong types") << QByteArray(R"({"museums":{"met":"yes"},"diskBudgetMegabytes":"2048",)"
                                                   R"("refreshOnMeteredConnection":1})")
                                     << QStringList{} << 1024 << false;
        QTest::newRow("budget not offered")
            << QByteArray(R"({"diskBudgetMegabytes":3})") << QStringList{} << 1024 << false;
        QTest::newRow("unknown museum") << QByteArray(R"({"museums":{"louvre":true,"aic":true}})") << QStringList{"aic"}
                                        << 1024 << false;
    }
    void settingsReadWithFallbacks() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, museums);
        QFETCH(int, budget);
        QFETCH(bool, metered);
        const CollectionSettings s = CollectionSettings::fromJson(Json::parse(json.toStdString(), nullptr, false));
        QCOMPARE(s.enabledMuseums, museums);
        QCOMPARE(s.diskBudgetMegabytes, budget);
        QCOMPARE(s.refreshOnMeteredConnection, metered);
        QCOMPARE(CollectionSettings::fromJson(s.toJson()), s);
    }

    // The developer seam: honoured only when everything it names stays on this machine.
    void localEndpointsFromEnvironment_data() {
        QTest::addColumn<QString>("endpoints");
        QTest::addColumn<QByteArray>("file"); // written and named instead when not empty
        QTest::addColumn<bool>("withAuthority");
        QTest::addColumn<QString>("metApi"); // empty: the override is ignored
        QTest::addColumn<bool>("trusted");
        QTest::newRow("loopback base") << "https://127.0.0.1:8443" << QByteArray() << true
                                       << "https://127.0.0.1:8443/met-api/public/collection/v1" << true;
        QTest::newRow("localhost, no authority") << "https://localhost:9/" << QByteArray() << false
                                                 << "https://localhost:9/met-api/public/collection/v1" << false;
        QTest::newRow("IPv6 loopback") << "https://[::1]:8443" << QByteArray() << true
                                       << "https://[::1]:8443/met-api/public/collection/v1" << true;
        QTest::newRow("JSON file") << QString()
                                   << QByteArray("{\"cma\": {\"api\": \"https://127.0.0.2:1/api\", \"images\": "
                                                 "\"https://127.0.0.2:1/img\"}}")
                                   << true << QString() << true;
        QTest::newRow("another machine") << "https://collectionapi.example.org" << QByteArray() << true << QString()
                                         << false;
        QTest::newRow("private network") << "https://10.0.0.5:8443" << QByteArray() << true << QString() << false;
        QTest::newRow("loopback-looking name")
            << "https://127.0.0.1.example.org" << QByteArray() << true << QString() << false;
        QTest::newRow("user info") << "https://127.0.0.1@example.org" << QByteArray() << true << QString() << false;
        QTest::newRow("plain http") << "http://127.0.0.1:8080" << QByteArray() << true << QString() << false;
        QTest::newRow("JSON file with a remote image host")
            << QString()
            << QByteArray(
                   "{\"met\": {\"api\": \"https://127.0.0.1:1/api\", \"images\": \"https://images.example.org\"}}")
            << true << QString() << false;
        QTest::newRow("JSON file with an unknown museum")
            << QString()
            << QByteArray("{\"louvre\": {\"api\": \"https://127.0.0.1:1/a\", \"images\": \"https://127.0.0.1:1/i\"}}")
            << true << QString() << false;
        QTest::newRow("authority alone") << QString() << QByteArray() << true << QString() << false;
    }
    void localEndpointsFromEnvironment() {
        QFETCH(QString, endpoints);
        QFETCH(QByteArray, file);
        QFETCH(bool, withAuthority);
        QFETCH(QString, metApi);
        QFETCH(bool, trusted);
        QProcessEnvironment environment;
        if (!file.isEmpty()) {
            endpoints = _profile->dir.filePath(QStringLiteral("endpoints.json"));
            QFile out(endpoints);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }
        if (!endpoints.isEmpty()) {
            environment.insert(QStringLiteral("VELANTO_MUSEUM_ENDPOINTS"), endpoints);
        }
        if (withAuthority) {
            const QString pem = _profile->dir.filePath(QStringLiteral("authority.pem"));
            QFile out(pem);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(authority().authority.certificate.toPem());
            environment.insert(QStringLiteral("VELANTO_MUSEUM_CA"), pem);
        }
        const LocalEndpoints local = LocalEndpoints::fromEnvironment(environment);
        QCOMPARE(local.endpoints.value(QStringLiteral("met")).api.toString(), metApi);
        QCOMPARE(local.endpoints.isEmpty(), metApi.isEmpty() && !trusted);
        QCOMPARE(local.loopbackSsl.has_value(), trusted);
        if (trusted) {
            QVERIFY(local.loopbackSsl->caCertificates().contains(authority().authority.certificate));
        }
    }

    void loopbackHosts_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("loopback");
        QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
        QTest::newRow("127.8.9.10") << "127.8.9.10" << true;
        QTest::newRow("::1") << "::1" << true;
        QTest::newRow("localhost") << "LocalHost" << true;
        QTest::newRow("name ending in it") << "evil-localhost" << false;
        QTest::newRow("name starting like it") << "127.0.0.1.example.org" << false;
        QTest::newRow("museum") << "api.artic.edu" << false;
        QTest::newRow("any address") << "0.0.0.0" << false;
    }
    void loopbackHosts() {
        QFETCH(QString, host);
        QFETCH(bool, loopback);
        QCOMPARE(isLoopbackHost(host), loopback);
    }

    void retryAfter_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("seconds") << QByteArray("120") << qint64(120000);
        QTest::newRow("date") << QByteArray("Wed, 21 Oct 2015 07:28:30 GMT") << qint64(30000);
        QTest::newRow("past date") << QByteArray("Wed, 21 Oct 2015 07:00:00 GMT") << qint64(0);
        QTest::newRow("garbage") << QByteArray("soon") << qint64(-1);
        QTest::newRow("negative") << QByteArray("-5") << qint64(-1);
    }
    void retryAfter() {
        QFETCH(QByteArray, header);
        QFETCH(qint64, ms);
        const QDateTime now(QDate(2015, 10, 21), QTime(7, 28), Qt::UTC);
        QCOMPARE(parseRetryAfterMs(header, now).value_or(-1), ms);
    }
};

QTEST_MAIN(TestCollections)
#include "tst_collections.moc"
