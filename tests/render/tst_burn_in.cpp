// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "RenderProbe.h"
#include "imaging/FrameBlend.h"
#include "presentation/views/BurnInDrift.h"
#include "presentation/views/CrossFadeFrameView.h"
#include "presentation/views/FrameCanvas.h"
#include "presentation/views/PaintingCache.h"

#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <optional>
#include <vector>

using namespace velanto;
using namespace std::chrono_literals;

namespace {

constexpr QSize screenSize(900, 700);

// Brass: the plaque's plate, told apart from the cream mat and the grey painting by its low blue.
bool isBrass(QRgb c) {
    return qBlue(c) < 120 && qRed(c) > 140 && qRed(c) - qBlue(c) > 60;
}

QRect brassBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isBrass(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestBurnIn : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;

    // A flat grey painting: every edge on screen then belongs to the frame, the mat or the plaque.
    Artwork flatArtwork(const QString& id) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor(128, 128, 128));
        const QString path = _dir.filePath(QStringLiteral("flat.png"));
        if (!QFile::exists(path))
            image.save(path);
        Artwork a;
        a.id = id;
        a.title = QStringLiteral("Flat Grey");
        a.artist = QStringLiteral("Nobody");
        a.year = QStringLiteral("1900");
        a.museum = QStringLiteral("Test Museum");
        a.localFilePath = path;
        a.aspectRatio = 4.0 / 3.0;
        return a;
    }

    static FrameSettings framed(bool protect, FrameBezelStyle bezel = FrameBezelStyle::walnut) {
        return FrameSettings::defaults().copyWith({.bezelStyle = bezel,
                                                   .fitMode = ArtworkFitMode::smartMat,
                                                   .showMuseumPlaque = true,
                                                   .enableCanvasTexture = false,
                                                   .enableAmbientDimming = false,
                                                   .protectFromBurnIn = protect});
    }

    // What the window shows: the view painted into its backing store, as on screen.
    static QImage shown(CrossFadeFrameView& view) {
        view.currentCanvas()->repaint();
        return view.screen()
            ->grabWindow(view.winId())
            .toImage()
            .copy(QRect(QPoint(0, 0), screenSize))
            .convertToFormat(QImage::Format_RGB32);
    }

    // A show on a 900 x 700 screen whose drift clock the test holds.
    struct Show {
        CrossFadeFrameView view;
        std::chrono::milliseconds now{0};
        Show(const Artwork& artwork, const FrameSettings& settings, bool running) {
            view.setHourClock([] { return 12; });
            view.setDriftClock([this] { return now; });
            view.resize(screenSize);
            view.show();
            view.setFrame(artwork, settings);
            view.setShowRunning(running);
        }
        bool ready() {
            return QTest::qWaitFor([this] { return view.currentCanvas()->isImageReady(); }, 30000);
        }
        // Shows a new painting and lets its fade run to the end.
        bool next(const Artwork& artwork, const FrameSettings& settings) {
            view.setFrame(artwork, settings);
            if (!QTest::qWaitFor([this] { return view.currentCanvas()->isImageReady(); }, 30000))
                return false;
            if (view.isFading())
                view.fadeAnimation().setCurrentTime(view.fadeAnimation().duration());
            return QTest::qWaitFor([this] { return !view.isFading(); }, 30000);
        }
    };

private slots:
    void initTestCase() { QVERIFY(_dir.isValid()); }
    void init() { PaintingCache::instance().dropAll(); }

    // Three drift periods of a show, sampled every five seconds of its clock. The picture on screen is always the
    // still one moved as a whole (frame, mat and plaque together, never composed again), by at most 0.3 % of the
    // screen's shorter side and by one pixel at a time; and it moves both across and up or down within every
    // period, so no edge of the frame, the mat or the plaque (each runs across or up and down) keeps its pixels for
    // a whole period.
    void noEdgeStaysInPlaceForAPeriod() {
        Show show(flatArtwork(QStringLiteral("flat")), framed(true), true);
        QVERIFY(show.ready());
        const QImage reference = shown(show.view);
        const qint64 composed = show.view.currentCanvas()->frame().cacheKey();
        const int reach = std::max(1, int(0.003 * std::min(screenSize.width(), screenSize.height())));

        // Edges of the still picture, away from the screen's border (where a moved picture repeats its edge).
        const auto differs = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 24;
        };
        std::vector<QPoint> edges;
        const int margin = reach + 2;
        for (int y = margin; y < reference.height() - margin; ++y)
            for (int x = margin; x < reference.width() - margin; ++x)
                if (differs(reference.pixel(x, y), reference.pixel(x + 1, y)) ||
                    differs(reference.pixel(x, y), reference.pixel(x, y + 1)))
                    edges.push_back({x, y});
        const QRect plaque = brassBounds(reference);
        QVERIFY(!plaque.isEmpty());
        const auto onPlaque = std::count_if(edges.begin(), edges.end(), [&](QPoint p) { return plaque.contains(p); });
        QVERIFY2(edges.size() > 2000 && onPlaque > 200, qPrintable(QStringLiteral("%1 edges").arg(edges.size())));

        const qint64 period = std::chrono::milliseconds(burn_in::driftPeriod).count();
        QPoint previous(0, 0);
        qint64 xSince = 0, ySince = 0, longestStill = 0;
        for (qint64 t = 5000; t <= 3 * period; t += 5000) {
            show.now = std::chrono::milliseconds(t);
            const QImage image = shown(show.view);
            // By how much the still picture was moved: every edge pixel, plaque included, must agree.
            std::optional<QPoint> moved;
            for (int dy = -reach - 1; dy <= reach + 1 && !moved; ++dy)
                for (int dx = -reach - 1; dx <= reach + 1 && !moved; ++dx) {
                    bool same = true;
                    for (std::size_t i = 0; i < edges.size() && same; ++i)
                        same = image.pixel(edges[i] + QPoint(dx, dy)) == reference.pixel(edges[i]);
                    if (same)
                        moved = QPoint(dx, dy);
                }
            QVERIFY2(moved, qPrintable(QStringLiteral("at %1 s the picture is not the still one moved").arg(t / 1000)));
            QVERIFY2(std::abs(moved->x()) <= reach && std::abs(moved->y()) <= reach,
                     qPrintable(QStringLiteral("moved by %1,%2").arg(moved->x()).arg(moved->y())));
            QVERIFY2(std::abs(moved->x() - previous.x()) <= 1 && std::abs(moved->y() - previous.y()) <= 1,
                     qPrintable(QStringLiteral("jumped at %1 s").arg(t / 1000)));
            if (moved->x() != previous.x())
                xSince = t;
            if (moved->y() != previous.y())
                ySince = t;
            longestStill = std::max({longestStill, t - xSince, t - ySince});
            previous = *moved;
        }
        QVERIFY2(longestStill < period, qPrintable(QStringLiteral("an edge stayed %1 s").arg(longestStill / 1000)));
        QCOMPARE(show.view.currentCanvas()->frame().cacheKey(), composed);
    }

    // Each new painting of a show brings the plaque a new place near its usual one, on both axes; without burn-in
    // care, or in the preview, the plaque and the picture stay where they are.
    void plaqueAndPictureMoveOnlyDuringAProtectedShow_data() {
        QTest::addColumn<bool>("protect");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("moves");
        QTest::newRow("show, protected") << true << true << true;
        QTest::newRow("show, not protected") << false << true << false;
        QTest::newRow("preview, protected") << true << false << false;
    }
    void plaqueAndPictureMoveOnlyDuringAProtectedShow() {
        QFETCH(bool, protect);
        QFETCH(bool, running);
        QFETCH(bool, moves);
        const FrameSettings settings = framed(protect, FrameBezelStyle::none);
        Show show(flatArtwork(QStringLiteral("first")), settings, running);
        QVERIFY(show.ready());
        const QImage first = shown(show.view);
        const QRect before = brassBounds(first);
        QVERIFY(!before.isEmpty());

        QVERIFY(show.next(flatArtwork(QStringLiteral("second")), settings));
        const QRect after = brassBounds(shown(show.view));
        QCOMPARE(after.size(), before.size());
        const QPoint step = after.topLeft() - before.topLeft();
        if (moves) {
            QVERIFY2(step.x() != 0 && step.y() != 0, qPrintable(QStringLiteral("%1,%2").arg(step.x()).arg(step.y())));
            // Still in its corner: a few per cent along the bottom, a few pixels up or down.
            QVERIFY(std::abs(step.x()) <= 0.04 * screenSize.width() + 1);
            QVERIFY(std::abs(step.y()) <= 0.008 * screenSize.height() + 1);
        } else {
            QCOMPARE(step, QPoint(0, 0));
        }

        show.now = burn_in::driftPeriod + 30s;
        const QImage later = shown(show.view);
        QCOMPARE(brassBounds(later) == after, !moves);
    }

    // A moved frame fills the strip it leaves bare with its own edge pixels, written straight into an image and
    // drawn through QPainter alike.
    void movedFrameRepeatsItsEdge_data() {
        QTest::addColumn<QPoint>("shift");
        QTest::newRow("right and up") << QPoint(2, -1);
        QTest::newRow("left and down") << QPoint(-1, 3);
        QTest::newRow("still") << QPoint(0, 0);
    }
    void movedFrameRepeatsItsEdge() {
        QFETCH(QPoint, shift);
        QImage frame(7, 5, QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                frame.setPixel(x, y, qRgb(x * 30, y * 40, 200));
        QImage direct(frame.size(), QImage::Format_RGB32), drawn(frame.size(), QImage::Format_RGB32);
        direct.fill(Qt::black);
        drawn.fill(Qt::black);
        {
            QPainter p(&direct);
            QVERIFY(paintFramesDirect(p, QRegion(direct.rect()), frame, frame, 1.0, shift));
        }
        {
            QPainter p(&drawn);
            drawShiftedFrame(p, frame, shift);
        }
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb want = frame.pixel(std::clamp(x - shift.x(), 0, frame.width() - 1),
                                              std::clamp(y - shift.y(), 0, frame.height() - 1));
                QVERIFY2(direct.pixel(x, y) == want && drawn.pixel(x, y) == want,
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }
};

QTEST_MAIN(TestBurnIn)
#include "tst_burn_in.moc"
