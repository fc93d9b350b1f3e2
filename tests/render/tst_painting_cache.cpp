// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "domain/painters/CanvasTexturePainter.h"
#include "domain/painters/HourClock.h"
#include "imaging/FrameMemory.h"
#include "imaging/GrainLayer.h"
#include "imaging/ImageSource.h"
#include "presentation/views/FrameCanvas.h"
#include "presentation/views/PaintingCache.h"

#include <QDateTime>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

using namespace velanto;

namespace {

// A flat painting of one colour, written as a JPEG with a chosen modification time.
void writePainting(const QString& path, QColor color, const QDateTime& modified, QSize size = QSize(400, 300)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path, "JPEG", 95));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

DecodeTarget fixed(QSize size) {
    return [size](const QSize&) { return size; };
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format())
        return -1;
    // Byte for byte, whatever the pixel size (a canvas keeps its frames packed in 24 bits).
    const int bytes = a.depth() / 8;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            count += std::memcmp(p + x * bytes, q + x * bytes, size_t(bytes)) != 0;
    }
    return count;
}

// A painting with detail everywhere, so a frame shifted or scaled wrongly shows in its pixels.
void writeDetailedPainting(const QString& path, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(30, 80, 160));
    g.setColorAt(1, QColor(220, 150, 60));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(Qt::white, 3));
    for (int x = 0; x < size.width(); x += 97)
        p.drawLine(x, 0, size.width() - x, size.height());
    p.end();
    QVERIFY(image.save(path, "JPEG", 92));
}

bool isRed(const QImage& image) {
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return c.red() > 200 && c.green() < 60;
}

} // namespace

class TestPaintingCache : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    PaintingCache& _cache = PaintingCache::instance();
    const QDateTime _noon = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);

    QString path(const char* name) const { return _dir.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase() { QVERIFY(_dir.isValid()); }
    void init() { _cache.dropAll(); }

    // A hit hands back the very same pixels; a new size or a rewritten file decodes again.
    void hitsNeedPathTimeAndSize() {
        const QString file = path("a.jpg");
        writePainting(file, Qt::red, _noon);
        const DecodedPainting first = _cache.decode(file, fixed(QSize(200, 150)));
        QVERIFY(first.ok);
        QCOMPARE(first.image.size(), QSize(200, 150));
        QCOMPARE(first.naturalSize, QSize(400, 300));
        QCOMPARE(_cache.decode(file, fixed(QSize(200, 150))).image.cacheKey(), first.image.cacheKey());

        const DecodedPainting other = _cache.decode(file, fixed(QSize(100, 75)));
        QCOMPARE(other.image.size(), QSize(100, 75));
        QVERIFY(other.image.cacheKey() != first.image.cacheKey());

        // The same name with new content and a new time must not show the old picture.
        writePainting(file, Qt::blue, _noon.addSecs(60));
        const DecodedPainting rewritten = _cache.decode(file, fixed(QSize(200, 150)));
        QVERIFY(rewritten.ok);
        QVERIFY(!isRed(rewritten.image));
        QVERIFY(isRed(first.image));
    }

    // Only the current and the next painting stay; broken files are never kept.
    void keepsTwoPaintingsAndNoFailures() {
        const QString a = path("one.jpg"), b = path("two.jpg"), c = path("three.jpg"), broken = path("broken.jpg");
        for (const QString& p : {a, b, c})
            writePainting(p, Qt::red, _noon);
        QFile bad(broken);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        bad.close();

        const qint64 firstKey = _cache.decode(a, fixed(QSize(40, 30))).image.cacheKey();
        QVERIFY(!_cache.decode(broken, fixed(QSize(40, 30))).ok);
        QCOMPARE(_cache.paintingCount(), 1);
        _cache.decode(b, fixed(QSize(40, 30)));
        _cache.decode(c, fixed(QSize(40, 30)));
        QCOMPARE(_cache.paintingCount(), PaintingCache::paintingCapacity);
        QVERIFY(_cache.decode(a, fixed(QSize(40, 30))).image.cacheKey() != firstKey);
    }

    // After dropAll the cache holds no reference to any decoded image or grain.
    void dropAllLetsGo() {
        const QString file = path("drop.jpg");
        writePainting(file, Qt::red, _noon);
        QImage decoded = _cache.decode(file, fixed(QSize(200, 150))).image;
        const std::weak_ptr<const GrainLayer> grain = _cache.grain(QSizeF(120, 90), 1.0);
        QVERIFY(!decoded.isDetached());
        QVERIFY(!grain.expired());
        QSignalSpy dropped(&_cache, &PaintingCache::dropped);

        _cache.dropAll();
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(_cache.paintingCount(), 0);
        QCOMPARE(_cache.grainCount(), 0);
        QVERIFY(decoded.isDetached());
        QVERIFY(grain.expired());
    }

    // The grain is painted once per size and ratio.
    void grainPaintedOncePerSize() {
        const int before = _cache.grainPaints();
        const auto grain = _cache.grain(QSizeF(90, 60), 2.0);
        QCOMPARE(_cache.grain(QSizeF(90, 60), 2.0), grain);
        QCOMPARE(_cache.grainPaints(), before + 1);
        QCOMPARE(grain->deviceSize(), QSize(180, 120));
        _cache.grain(QSizeF(90, 60), 1.0);
        QCOMPARE(_cache.grainPaints(), before + 2);
    }

    // The kept grain blends the very pixels of the full-size layer painted whole, wherever the composer puts it:
    // whole and fractional positions (the mat), the common ratios, surfaces many bands high. At a ratio that is no
    // exact binary fraction the full-size layer was drawn through a scale a hair off 1; there only the layer's own
    // pixels are compared.
    void grainBlendsLikeTheFullSizeLayer_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("placement");
        QTest::newRow("edge to edge") << QSizeF(640, 400) << 1.0 << QPointF(0, 0) << true;
        QTest::newRow("mat") << QSizeF(301.7, 203.3) << 1.0 << QPointF(40.5, 33.25) << true;
        QTest::newRow("mat 1.25") << QSizeF(401.3, 250.6) << 1.25 << QPointF(20.3, 17.7) << true;
        QTest::newRow("mat 1.5") << QSizeF(333.3, 222.2) << 1.5 << QPointF(11.1, 9.9) << true;
        QTest::newRow("mat 1.75") << QSizeF(200.9, 150.1) << 1.75 << QPointF(5.6, 7.3) << true;
        QTest::newRow("mat 2") << QSizeF(250.5, 180.25) << 2.0 << QPointF(30.25, 12.75) << true;
        QTest::newRow("4K edge to edge") << QSizeF(3840, 2160) << 1.0 << QPointF(0, 0) << true;
        QTest::newRow("4/3") << QSizeF(500.5, 300.25) << 4.0 / 3 << QPointF(10.4, 20.6) << false;
        QTest::newRow("one pixel") << QSizeF(0.5, 0.5) << 1.0 << QPointF(3, 3) << true;
    }
    void grainBlendsLikeTheFullSizeLayer() {
        QFETCH(QSizeF, size);
        QFETCH(qreal, ratio);
        QFETCH(QPointF, at);
        QFETCH(bool, placement);
        const CanvasTexturePainter texture(0.35);
        const QSize device(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
        QImage full(device, QImage::Format_ARGB32_Premultiplied);
        full.setDevicePixelRatio(ratio);
        full.fill(Qt::transparent);
        {
            QPainter p(&full);
            p.setClipRect(QRectF(QPointF(0, 0), size));
            texture.paintThreads(p, size);
            texture.paintFlecks(p, size);
        }
        const GrainLayer layer(texture, size, ratio);
        QCOMPARE(layer.deviceSize(), device);

        QImage alone(device, QImage::Format_ARGB32_Premultiplied);
        alone.setDevicePixelRatio(ratio);
        alone.fill(Qt::transparent);
        {
            QPainter p(&alone);
            layer.draw(p);
        }
        QCOMPARE(differingPixels(alone, full), 0);
        if (!placement)
            return;

        // As the composer blends it: over a picture (fine noise, so a shifted pixel shows), clipped to the surface.
        const QSizeF frameSize = size + QSizeF(2 * at.x() + 3, 2 * at.y() + 3);
        QImage picture(QSize(int(std::ceil(frameSize.width() * ratio)), int(std::ceil(frameSize.height() * ratio))),
                       QImage::Format_RGB32);
        QRandomGenerator noise(5);
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] = 0xFF000000 | (noise.generate() & 0x00FFFFFF);
        }
        picture.setDevicePixelRatio(ratio);
        auto blended = [&](auto blend) {
            QImage frame = picture.copy();
            QPainter p(&frame);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setClipRect(QRectF(at, size));
            p.translate(at);
            blend(p);
            return frame;
        };
        const QImage expected = blended([&](QPainter& p) { p.drawImage(QPointF(0, 0), full); });
        QVERIFY(expected != picture);
        QCOMPARE(differingPixels(blended([&](QPainter& p) { layer.draw(p); }), expected), 0);
        // What it saves: a 4K layer of threads is a few rows and the flecks.
        if (device.width() >= 3840)
            QVERIFY2(layer.bytes() * 20 < size_t(full.sizeInBytes()), qPrintable(QString::number(layer.bytes())));
    }

    // As few pool threads as a two-core machine has: grains painted while paintings decode must not end up waiting
    // on each other, since the raster engine hands large fills to the same pool the decodes run in.
    void grainsAndDecodesShareASmallPool() {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(2);
        const auto restore = qScopeGuard([&] {
            pool->waitForDone();
            pool->setMaxThreadCount(threads);
        });
        QStringList files;
        for (int i = 0; i < 4; ++i) {
            files.append(_dir.filePath(QStringLiteral("pool%1.jpg").arg(i)));
            writePainting(files.last(), Qt::red, _noon, QSize(800, 600));
        }
        const int before = _cache.grainPaints();
        QList<QFuture<void>> decodes;
        for (int round = 0; round < 40; ++round) {
            Artwork art;
            art.id = QStringLiteral("pool");
            art.localFilePath = files[round % files.size()];
            // A new size every round, so each preload decodes again.
            decodes.append(_cache.preload(art, FrameSettings::defaults(), QSizeF(200 + round, 150), 1.0));
            _cache.grain(QSizeF(400 + round, 300), 1.0);
        }
        for (QFuture<void>& decode : decodes) {
            decode.waitForFinished();
        }
        QCOMPARE(_cache.grainPaints(), before + 40);
    }

    // A preloaded painting is what the canvas of that size then finds in the cache.
    // A released frame serves the next one of its size from the same pages, and goes back to the system when
    // the cache drops everything or when nobody takes it.
    void releasedFramesAreReusedThenReturned() {
        releasePooledFrameMemory();
        const QSize size(1920, 1200);
        const uchar* first = nullptr;
        {
            QImage frame = newFrameImage(size, QImage::Format_RGB32);
            QVERIFY(!frame.isNull());
            first = frame.constBits();
        }
        QVERIFY(pooledFrameBytes() >= size_t(size.width()) * size_t(size.height()) * 4);
        {
            const QImage again = newFrameImage(size, QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(again.constBits(), first);
            QCOMPARE(pooledFrameBytes(), size_t(0));
        }
        _cache.dropAll();
        QCOMPARE(pooledFrameBytes(), size_t(0));

        setFramePoolTrimDelay(50);
        { const QImage frame = newFrameImage(size, QImage::Format_RGB32); }
        QVERIFY(pooledFrameBytes() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(pooledFrameBytes(), size_t(0), 10000);
        setFramePoolTrimDelay(5000);
    }

    // A composed frame is packed where it lies; its memory is not reused while the packed frame lives, and a frame
    // someone else still holds is copied, not changed under them.
    void packedFramesKeepTheirPixelsAndMemory() {
        releasePooledFrameMemory();
        const QSize size(1920, 1200);
        QImage frame = newFrameImage(size, QImage::Format_RGB32);
        QRandomGenerator rng(11);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(frame.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = rng.generate() | 0xff000000u;
        }
        frame.setDevicePixelRatio(1.5);
        const QImage expected = frame.copy();
        const uchar* bits = frame.constBits();
        const QImage packed = packOpaqueFrame(std::move(frame));
        QCOMPARE(packed.format(), QImage::Format_BGR888);
        QCOMPARE(packed.constBits(), bits);
        QCOMPARE(packed.bytesPerLine(), qsizetype(size.width()) * 3);
        QCOMPARE(packed.devicePixelRatio(), 1.5);
        QVERIFY(pooledFrameBytes() == 0);
        const QImage next = newFrameImage(size, QImage::Format_RGB32);
        QVERIFY(next.constBits() != bits);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (packed.pixel(x, y) != expected.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));

        const QImage shared = next;
        const QImage copied = packOpaqueFrame(next);
        QCOMPARE(copied.format(), QImage::Format_BGR888);
        QVERIFY(copied.constBits() != shared.constBits());
        QCOMPARE(shared.format(), QImage::Format_RGB32);
        QCOMPARE(copied.pixel(7, 7), shared.pixel(7, 7));
    }

    void preloadFillsTheCache() {
        const QString file = path("next.jpg");
        writePainting(file, Qt::red, _noon, QSize(1200, 800));
        Artwork next;
        next.id = QStringLiteral("next");
        next.localFilePath = file;
        const FrameSettings settings = FrameSettings::defaults().copyWith({.fitMode = ArtworkFitMode::smartMat});
        _cache.preload(next, settings, QSizeF(640, 400), 1.0).waitForFinished();
        QCOMPARE(_cache.paintingCount(), 1);

        const FramePicture picture =
            _cache.picture(file, defaultFallbackSource(), QSizeF(640, 400), 1.0, ArtworkFitMode::smartMat);
        QVERIFY(!picture.isFallback);
        QVERIFY(isRed(picture.image));
        QCOMPARE(_cache.paintingCount(), 1);
    }

    // The frame composed ahead at start: the first canvas whose inputs match takes it, with the painting in place
    // at its first paint and the same pixels as its own compose; any other first canvas lets it go.
    void preparedFrameGoesToAMatchingCanvas_data() {
        QTest::addColumn<QSize>("canvasSize");
        QTest::addColumn<FrameBezelStyle>("bezel");
        QTest::addColumn<int>("taken");
        QTest::addColumn<bool>("decoded"); // the canvas needs the decode the frame was made from

        QTest::newRow("same inputs") << QSize(320, 200) << FrameBezelStyle::none << 1 << true;
        QTest::newRow("other size, same decode") << QSize(300, 200) << FrameBezelStyle::none << 0 << true;
        QTest::newRow("other size and decode") << QSize(320, 240) << FrameBezelStyle::none << 0 << false;
        QTest::newRow("other settings") << QSize(320, 200) << FrameBezelStyle::oak << 0 << true;
    }

    void preparedFrameGoesToAMatchingCanvas() {
        QFETCH(QSize, canvasSize);
        QFETCH(FrameBezelStyle, bezel);
        QFETCH(int, taken);
        QFETCH(bool, decoded);

        const QString file = path("first.jpg");
        writePainting(file, Qt::red, _noon, QSize(900, 600));
        Artwork first;
        first.id = QStringLiteral("first");
        first.localFilePath = file;
        first.aspectRatio = 1.2; // learnt as 1.5 from the picture before the canvas composes
        const FrameSettings prepared = FrameSettings::defaults().copyWith({.fitMode = ArtworkFitMode::smartMat});
        const int before = _cache.preparedFramesTaken();
        _cache.prepareFrame(first, prepared, QSize(320, 200), 1.0).waitForFinished();

        const FrameSettings settings = prepared.copyWith({.bezelStyle = bezel});
        FrameCanvas canvas(first, settings);
        canvas.resize(canvasSize);
        QSignalSpy ready(&canvas, &FrameCanvas::imageReady);
        canvas.show();
        // A decode already in the cache is taken at once: the canvas has its painting before any event.
        QCOMPARE(canvas.isImageReady(), decoded);
        canvas.frame();
        QCOMPARE(_cache.preparedFramesTaken() - before, taken);
        QVERIFY(ready.count() > 0 || ready.wait(30000));
        QTest::qWait(20);
        QCOMPARE(ready.count(), 1);

        FrameComposer composer;
        const FrameLayers layers{
            first, settings, _cache.picture(file, defaultFallbackSource(), QSizeF(canvasSize), 1.0, settings.fitMode),
            1.5, localHourNow()};
        QCOMPARE(differingPixels(canvas.frame(), packOpaqueFrame(composer.compose(layers, QSizeF(canvasSize), 1.0))),
                 0);

        // Offered once: a later canvas with the very inputs it was made for composes its own.
        FrameCanvas later(first, prepared);
        later.resize(320, 200);
        later.show();
        later.frame();
        QCOMPARE(_cache.preparedFramesTaken() - before, taken);
    }

    // The show composes the next frame ahead; the canvas made for that painting at the change takes it, so the fade
    // starts without a decode, and nothing decoded stays beside it for a screen-sized painting. The frame is the one
    // the canvas composes itself, and a change made in place later decodes again and composes the same as fresh.
    void frameComposedAheadStartsTheFade_data() {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QSize>("painting");
        QTest::addColumn<ArtworkFitMode>("mode");
        QTest::addColumn<bool>("large"); // a decode of 8 MiB or more goes once its frame is composed
        QTest::newRow("screen-sized, edge to edge")
            << QSize(1920, 1080) << QSize(2400, 1600) << ArtworkFitMode::edgeToEdge << true;
        QTest::newRow("screen-sized, on the mat")
            << QSize(2560, 1440) << QSize(2400, 1600) << ArtworkFitMode::smartMat << true;
        QTest::newRow("small, edge to edge")
            << QSize(640, 400) << QSize(900, 600) << ArtworkFitMode::edgeToEdge << false;
    }

    void frameComposedAheadStartsTheFade() {
        QFETCH(QSize, canvas);
        QFETCH(QSize, painting);
        QFETCH(ArtworkFitMode, mode);
        QFETCH(bool, large);
        FrameCanvas::setPictureReleaseDelay(50);
        const QString file = path("ahead.jpg");
        writeDetailedPainting(file, painting);
        Artwork next;
        next.id = QStringLiteral("ahead");
        next.localFilePath = file;
        next.aspectRatio = 1.2; // learnt from the picture
        const FrameSettings settings = FrameSettings::defaults().copyWith(
            {.bezelStyle = FrameBezelStyle::walnut, .fitMode = mode, .showMuseumPlaque = true});
        const int hour = 12;
        _cache.composeAhead(next, settings, canvas, 1.0, hour).waitForFinished();
        QVERIFY(_cache.hasUpcomingFrame());
        QCOMPARE(_cache.paintingCount(), large ? 0 : 1);

        FrameCanvas shown(next, settings);
        shown.setHourClock([] { return 12; });
        shown.resize(canvas);
        QSignalSpy ready(&shown, &FrameCanvas::imageReady);
        shown.show();
        // Up at once: no worker, no decode.
        QVERIFY(shown.isImageReady());
        QVERIFY(!_cache.hasUpcomingFrame());
        QCOMPARE(shown.imageAspectRatio(), double(painting.width()) / painting.height());
        QVERIFY(ready.wait(5000));

        FrameComposer composer;
        const FramePicture picture =
            _cache.picture(file, defaultFallbackSource(), QSizeF(canvas), 1.0, settings.fitMode);
        const QImage expected = packOpaqueFrame(
            composer.compose(FrameLayers{next, settings, picture, double(painting.width()) / painting.height(), hour},
                             QSizeF(canvas), 1.0));
        QCOMPARE(differingPixels(shown.frame(), expected), 0);

        // Changed in place: the frame as it stood stays up until the painting is decoded again, then the new one
        // is exactly what a fresh compose gives.
        const FrameSettings oak = settings.copyWith({.bezelStyle = FrameBezelStyle::oak});
        shown.setInputs(next, oak);
        const QImage meanwhile = shown.frame();
        QVERIFY(!meanwhile.isNull());
        const QImage fresh = packOpaqueFrame(composer.compose(
            FrameLayers{next, oak, picture, double(painting.width()) / painting.height(), hour}, QSizeF(canvas), 1.0));
        QTRY_COMPARE_WITH_TIMEOUT(differingPixels(shown.frame(), fresh), 0, 30000);
        // A large decode goes again once the new frame has stood a moment; a small one stays.
        QTRY_COMPARE_WITH_TIMEOUT(shown.holdsDecodedPicture(), !large, 5000);
        QTest::qWait(100);
        QCOMPARE(shown.holdsDecodedPicture(), !large);
        FrameCanvas::setPictureReleaseDelay(3000);
    }

    // A frame composed ahead waits for its painting only: a canvas for another painting or other settings leaves it,
    // and a new one replaces it; a drop (back in the tray) lets it go.
    void frameComposedAheadMatchesItsInputs() {
        const QString a = path("one.jpg"), b = path("two.jpg");
        writePainting(a, Qt::red, _noon, QSize(600, 400));
        writePainting(b, Qt::blue, _noon, QSize(600, 400));
        Artwork first, second;
        first.id = QStringLiteral("one");
        first.localFilePath = a;
        second.id = QStringLiteral("two");
        second.localFilePath = b;
        const FrameSettings settings = FrameSettings::defaults();
        _cache.composeAhead(first, settings, QSize(320, 200), 1.0, 12).waitForFinished();
        QVERIFY(_cache.hasUpcomingFrame());
        {
            FrameCanvas other(first, settings.copyWith({.bezelStyle = FrameBezelStyle::oak}));
            other.setHourClock([] { return 12; });
            other.resize(320, 200);
            other.show();
            FrameCanvas later(first, settings);
            later.setHourClock([] { return 13; });
            later.resize(320, 200);
            later.show();
        }
        QVERIFY(_cache.hasUpcomingFrame());
        _cache.composeAhead(second, settings, QSize(320, 200), 1.0, 12).waitForFinished();
        QVERIFY(
            !_cache.takeUpcomingFrame(FrameCanvas::upcomingKeyFor(first, settings, QSize(320, 200), 1.0, 12), false));
        QVERIFY(_cache.hasUpcomingFrame());
        _cache.dropAll();
        QVERIFY(!_cache.hasUpcomingFrame());
    }

    // Back in the tray a hidden canvas gives up its painting and decodes it again when it is needed.
    void hiddenCanvasDropsItsPicture() {
        const QString file = path("canvas.jpg");
        writePainting(file, Qt::red, _noon);
        Artwork art;
        art.id = QStringLiteral("canvas");
        art.localFilePath = file;
        FrameCanvas canvas(art, FrameSettings::defaults().copyWith({.fitMode = ArtworkFitMode::smartMat}));
        canvas.resize(320, 200);
        QSignalSpy ready(&canvas, &FrameCanvas::imageReady);
        // Started in the tray: a canvas that was never shown decodes nothing, whatever it is given.
        canvas.setInputs(art, FrameSettings::defaults());
        canvas.resize(400, 300);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(_cache.paintingCount(), 0);
        QVERIFY(!canvas.isImageReady());

        canvas.show();
        QVERIFY(ready.wait());
        QCOMPARE(_cache.paintingCount(), 1);
        canvas.hide();

        _cache.dropAll();
        QVERIFY(!canvas.isImageReady());
        canvas.show();
        QVERIFY(ready.wait());
        QVERIFY(canvas.isImageReady());
        QVERIFY(!canvas.isShowingFallback());
    }
};

QTEST_MAIN(TestPaintingCache)
#include "tst_painting_cache.moc"
