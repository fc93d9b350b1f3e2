// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "domain/painters/CanvasTexturePainter.h"
#include "imaging/FrameMemory.h"
#include "presentation/views/FrameCanvas.h"
#include "presentation/views/PaintingCache.h"

#include <QDateTime>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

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
        QImage grain = _cache.grain(QSizeF(120, 90), 1.0);
        QVERIFY(!decoded.isDetached());
        QVERIFY(!grain.isDetached());
        QSignalSpy dropped(&_cache, &PaintingCache::dropped);

        _cache.dropAll();
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(_cache.paintingCount(), 0);
        QCOMPARE(_cache.grainCount(), 0);
        QVERIFY(decoded.isDetached());
        QVERIFY(grain.isDetached());
    }

    // The grain is drawn once per size and ratio, with the pixels of the painter itself.
    void grainDrawnOncePerSize() {
        const int before = _cache.grainPaints();
        const QImage grain = _cache.grain(QSizeF(90, 60), 2.0);
        QCOMPARE(_cache.grain(QSizeF(90, 60), 2.0).cacheKey(), grain.cacheKey());
        QCOMPARE(_cache.grainPaints(), before + 1);
        _cache.grain(QSizeF(90, 60), 1.0);
        QCOMPARE(_cache.grainPaints(), before + 2);

        QImage expected(180, 120, QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(2.0);
        expected.fill(Qt::transparent);
        {
            QPainter p(&expected);
            const CanvasTexturePainter texture(0.35);
            texture.paintThreads(p, QSizeF(90, 60));
            texture.paintFlecks(p, QSizeF(90, 60));
        }
        QCOMPARE(grain, expected);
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
            _cache.picture(file, FrameCanvas::defaultFallbackSource(), QSizeF(640, 400), 1.0, ArtworkFitMode::smartMat);
        QVERIFY(!picture.isFallback);
        QVERIFY(isRed(picture.image));
        QCOMPARE(_cache.paintingCount(), 1);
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
