// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "MuseumFixtures.h"
#include "ProgramProcess.h"
#include "collections/CollectionIndex.h"
#include "core/models/FrameSettings.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <cmath>
// Xlib last: it defines macros such as None and Bool.
#include "X11WindowProbe.h"

using namespace e2e;
using namespace velanto;
using testsupport::MuseumServer;

namespace {

// One "painting <id> decoded at WxH of WxH for a WxH canvas (museum)" line of the render log.
struct ShownPainting {
    QString id;
    QSize decoded;
    QSize natural;
    QSize canvas;
    bool fallback = false;
    QString museum;
};

QList<ShownPainting> shownIn(const QString& log) {
    static const QRegularExpression line(QStringLiteral(
        R"(painting (\S+) decoded at (\d+)x(\d+) of (\d+)x(\d+) for a (\d+)x(\d+) canvas(, fallback)? \((.*)\))"));
    QList<ShownPainting> shown;
    auto it = line.globalMatch(log);
    while (it.hasNext()) {
        const auto m = it.next();
        const auto size = [&](int i) { return QSize(m.captured(i).toInt(), m.captured(i + 1).toInt()); };
        shown.append({m.captured(1), size(2), size(4), size(6), !m.captured(8).isEmpty(), m.captured(9)});
    }
    return shown;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QList<CollectedPainting> storedPaintings(const QString& cacheHome) {
    CollectionIndex index(cacheHome + QStringLiteral("/velanto/museums"));
    return index.load() ? index.paintings() : QList<CollectedPainting>();
}

// The X screen as it is now.
QImage grabScreen(const test::X11WindowProbe& x) {
    XWindowAttributes root{};
    XGetWindowAttributes(x.display(), x.root(), &root);
    XImage* image = XGetImage(x.display(), x.root(), 0, 0, root.width, root.height, AllPlanes, ZPixmap);
    if (!image) {
        return {};
    }
    QImage copy(root.width, root.height, QImage::Format_RGB32);
    for (int y = 0; y < root.height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x0 = 0; x0 < root.width; ++x0) {
            out[x0] = 0xff000000u | static_cast<QRgb>(XGetPixel(image, x0, y));
        }
    }
    XDestroyImage(image);
    return copy;
}

// How alike two pictures of the same size are, as the correlation of their 24x24 grey averages: dimming, grain
// and JPEG noise leave it near 1, another painting does not.
double likeness(const QImage& a, const QImage& b) {
    const auto grey = [](const QImage& image) {
        const QImage small = image.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QList<double> values;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                values.append(qGray(small.pixel(x, y)));
            }
        }
        return values;
    };
    const QList<double> p = grey(a);
    const QList<double> q = grey(b);
    double mp = 0;
    double mq = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        mp += p[i] / p.size();
        mq += q[i] / q.size();
    }
    double cov = 0;
    double vp = 0;
    double vq = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        cov += (p[i] - mp) * (q[i] - mq);
        vp += (p[i] - mp) * (p[i] - mp);
        vq += (q[i] - mq) * (q[i] - mq);
    }
    return vp > 0 && vq > 0 ? cov / std::sqrt(vp * vq) : 0;
}

} // namespace

// A fresh profile, one museum turned on, the real program against the local fixture server through its
// developer seam: the paintings come while it waits in the tray, and the next show hangs them with the
// built-ins, full-screen, decoded from files stored at the screen's resolution.
class TestProgramMuseums : public QObject {
    Q_OBJECT

private slots:
    void downloadedPaintingsHangInTheShow() {
        testsupport::MuseumProfile profile;
        QVERIFY(profile.isReady());
        const QString configHome = profile.configDir();
        const QString cacheHome = profile.cacheDir();
        MuseumServer& museums = profile.museums;

        QVERIFY(writeFile(configHome + QStringLiteral("/velanto/collections.json"), R"({"museums": {"met": true}})"));
        FrameSettings settings = FrameSettings::defaults();
        settings.autoCycleSeconds = 10;
        settings.fitMode = ArtworkFitMode::smartMat;
        settings.bezelStyle = FrameBezelStyle::walnut;
        settings.showMuseumPlaque = true;
        QVERIFY(writeFile(configHome + QStringLiteral("/velanto/settings.json"),
                          QByteArray::fromStdString(settings.toJson().dump())));
        const QString authority = profile.dir.filePath(QStringLiteral("authority.pem"));
        QVERIFY(writeFile(authority, testsupport::authority().authority.certificate.toPem()));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELANTO_MUSEUM_ENDPOINTS"), museums.server.origin());
        environment.insert(QStringLiteral("VELANTO_MUSEUM_CA"), authority);
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("velanto.render.debug=true"));

        // Waiting in the tray, the program fetches the museum's first paintings by itself.
        {
            Program tray(configHome, cacheHome, environment);
            tray.start({"--background"});
            QVERIFY(tray.process.waitForStarted(20000));
            QVERIFY2(testsupport::waitUntil([&] { return storedPaintings(cacheHome).size() >= 2; }, 150000),
                     qPrintable(tray.err()));
            QVERIFY(museums.server.requestsFor(QStringLiteral("/met-images/")).size() >= 2);
            tray.process.terminate();
            QVERIFY(tray.process.waitForFinished(20000));
        }
        const QList<CollectedPainting> stored = storedPaintings(cacheHome);
        const auto landscape =
            std::find_if(stored.cbegin(), stored.cend(), [](const CollectedPainting& p) { return p.width > p.height; });
        QVERIFY(landscape != stored.cend());
        // Stored once at the largest screen's size: the 1920x1080 X screen.
        QCOMPARE(landscape->width, 1920);
        const QString landscapeId = landscape->artworkId();
        const QImage storedImage(cacheHome + QStringLiteral("/velanto/museums/") + landscape->file);
        QCOMPARE(storedImage.width(), 1920);

        // The show: the museum's landscape comes round among the built-ins on this landscape screen.
        test::X11WindowProbe x;
        QVERIFY(x.isOpen());
        Program show(configHome, cacheHome, environment);
        show.start({"--oneshot", "--screensaver"});
        QVERIFY(show.process.waitForStarted(20000));
        QString log;
        QImage best;
        double bestLikeness = -1;
        QImage bestMiddle;
        QSize decoded;
        const QDeadlineTimer limit(150000);
        bool sawBuiltIn = false;
        QElapsedTimer hungAt;
        while (!limit.hasExpired() && !(sawBuiltIn && bestLikeness > 0.9)) {
            QTest::qWait(250);
            log += show.err();
            const QList<ShownPainting> shown = shownIn(log);
            for (const ShownPainting& p : shown) {
                sawBuiltIn = sawBuiltIn || p.id.startsWith(QLatin1String("free-"));
            }
            if (shown.isEmpty() || shown.last().id != landscapeId) {
                hungAt.invalidate();
                continue;
            }
            // Past the cross-fade (1.8 s) before the screen is read.
            if (!hungAt.isValid()) {
                hungAt.start();
            }
            if (hungAt.elapsed() < 2500) {
                continue;
            }
            // The museum painting is the newest on the wall: compare the screen's middle with the stored file.
            const ShownPainting& p = shown.last();
            QVERIFY(!p.fallback);
            QCOMPARE(p.museum, QStringLiteral("The Metropolitan Museum of Art, New York"));
            QCOMPARE(p.natural, storedImage.size());
            QCOMPARE(p.canvas, QSize(1920, 1080));
            const QImage screen = grabScreen(x);
            const QSize box = p.decoded / 2;
            const QRect middle(QPoint(screen.width() / 2, screen.height() / 2) - QPoint(box.width(), box.height()) / 2,
                               box);
            const QImage painting = storedImage.scaled(p.decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QRect paintingMiddle(QPoint(painting.width() - box.width(), painting.height() - box.height()) / 2,
                                       box);
            const double alike = likeness(screen.copy(middle), painting.copy(paintingMiddle));
            if (alike > bestLikeness) {
                bestLikeness = alike;
                best = screen;
                bestMiddle = screen.copy(middle);
                decoded = p.decoded;
            }
        }
        QVERIFY2(sawBuiltIn, qPrintable(log));
        QVERIFY2(bestLikeness > 0.9, qPrintable(QStringLiteral("likeness %1\n%2").arg(bestLikeness).arg(log)));
        // The fixture mirrors the built-in it was made from: the screen showed the download, not the built-in.
        const QImage builtIn =
            QImage(
                QStringLiteral(":/assets/paintings/edouard_manet_the_monet_family_in_their_garden_at_argenteuil.jpg"))
                .scaled(decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QSize box = bestMiddle.size();
        const double builtInLikeness = likeness(
            bestMiddle,
            builtIn.copy(QRect(QPoint(builtIn.width() - box.width(), builtIn.height() - box.height()) / 2, box)));
        QVERIFY2(builtInLikeness < bestLikeness - 0.2, qPrintable(QString::number(builtInLikeness)));

        // Full-screen: the show's window covers the whole X screen.
        const QList<Window> windows = x.windowsTitled("Velanto", show.process.processId());
        const bool covers = std::any_of(windows.cbegin(), windows.cend(), [&](Window w) {
            return x.isViewable(w) && x.rootGeometry(w) == QRect(0, 0, 1920, 1080);
        });
        QVERIFY(covers);
        if (const QString keep = qEnvironmentVariable("VELANTO_KEEP_SCREENSHOT"); !keep.isEmpty()) {
            best.save(keep);
        }
    }

    // Whatever the museum does, the program stays up in the tray and the next show hangs the built-ins.
    void failingMuseumLeavesTheShowWorking_data() {
        QTest::addColumn<bool>("offline");
        QTest::newRow("changed API") << false;
        QTest::newRow("connection refused") << true;
    }
    void failingMuseumLeavesTheShowWorking() {
        QFETCH(bool, offline);
        testsupport::MuseumProfile profile;
        QVERIFY(profile.isReady());
        const QString configHome = profile.configDir();
        const QString cacheHome = profile.cacheDir();
        MuseumServer& museums = profile.museums;
        museums.overrides.insert(QStringLiteral("/met-api/"),
                                 QList<testsupport::HttpReply>(20, {200, {}, "{\"results\": \"moved\"}"}));
        QString origin = museums.server.origin();
        if (offline) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            origin = QStringLiteral("https://127.0.0.1:%1").arg(closed.serverPort());
        }
        QVERIFY(writeFile(configHome + QStringLiteral("/velanto/collections.json"), R"({"museums": {"met": true}})"));
        const QString authority = profile.dir.filePath(QStringLiteral("authority.pem"));
        QVERIFY(writeFile(authority, testsupport::authority().authority.certificate.toPem()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELANTO_MUSEUM_ENDPOINTS"), origin);
        environment.insert(QStringLiteral("VELANTO_MUSEUM_CA"), authority);
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("velanto.render.debug=true;velanto.collections.debug=true"));

        {
            Program tray(configHome, cacheHome, environment);
            tray.start({"--background"});
            QVERIFY(tray.process.waitForStarted(20000));
            QString log;
            QVERIFY2(testsupport::waitUntil(
                         [&] {
                             log += tray.err();
                             return log.contains(QLatin1String(" done: "));
                         },
                         150000),
                     qPrintable(log));
            QVERIFY(storedPaintings(cacheHome).isEmpty());
            QTest::qWait(500);
            QCOMPARE(tray.process.state(), QProcess::Running);
            tray.process.terminate();
            QVERIFY(tray.process.waitForFinished(20000));
        }

        Program show(configHome, cacheHome, environment);
        show.start({"--oneshot", "--screensaver"});
        QVERIFY(show.process.waitForStarted(20000));
        QString log;
        QVERIFY2(testsupport::waitUntil(
                     [&] {
                         log += show.err();
                         return !shownIn(log).isEmpty();
                     },
                     150000),
                 qPrintable(log));
        const ShownPainting first = shownIn(log).first();
        QVERIFY2(first.id.startsWith(QLatin1String("free-")) && !first.fallback, qPrintable(log));
        QCOMPARE(show.process.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestProgramMuseums)
#include "tst_program_museums.moc"
