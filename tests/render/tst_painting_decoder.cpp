// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/LocalFileNames.h"
#include "imaging/AreaResizer.h"
#include "imaging/JpegDecoder.h"
#include "imaging/PaintingDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <fcntl.h>
#include <vector>

using namespace velanto;

namespace {

// How much of each source pixel falls under each target pixel along one axis, as fractions of the target
// pixel (computed independently of the resizer, in floating point).
std::vector<std::vector<double>> coverage(int from, int to) {
    std::vector<std::vector<double>> table(size_t(to), std::vector<double>(size_t(from), 0.0));
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i)
        for (int s = 0; s < from; ++s) {
            const double overlap = std::min(double(s + 1), (i + 1) * step) - std::max(double(s), i * step);
            if (overlap > 0)
                table[size_t(i)][size_t(s)] = overlap / step;
        }
    return table;
}

QImage referenceShrink(const QImage& source, QSize size) {
    const auto wx = coverage(source.width(), size.width());
    const auto wy = coverage(source.height(), size.height());
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            double r = 0, g = 0, b = 0;
            for (int sy = 0; sy < source.height(); ++sy) {
                if (wy[size_t(y)][size_t(sy)] == 0)
                    continue;
                for (int sx = 0; sx < source.width(); ++sx) {
                    const double w = wx[size_t(x)][size_t(sx)] * wy[size_t(y)][size_t(sy)];
                    const QRgb p = source.pixel(sx, sy);
                    r += w * qRed(p);
                    g += w * qGreen(p);
                    b += w * qBlue(p);
                }
            }
            out.setPixel(x, y, qRgb(int(std::lround(r)), int(std::lround(g)), int(std::lround(b))));
        }
    return out;
}

// The largest channel difference, and whether every pixel of `a` is opaque.
int maxDifference(const QImage& a, const QImage& b, bool* opaque = nullptr) {
    int worst = 0;
    bool allOpaque = true;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            allOpaque &= qAlpha(p) == 255;
            worst = std::max(
                {worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    if (opaque)
        *opaque = allOpaque;
    return worst;
}

double psnr(const QImage& a, const QImage& b) {
    double squares = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += d * d;
        }
    const double mse = squares / (3.0 * a.width() * a.height());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

QImage noise(QSize size, quint32 seed) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, rng.generate() | 0xFF000000u);
    return image;
}

// A photo-like picture: red to blue across, dark to light down, with a sharp-edged disc and fine detail.
QImage photo(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int across = 255 * x / (size.width() - 1), down = 200 * y / (size.height() - 1);
            image.setPixel(x, y, qRgb(255 - across, std::min(255, down + ((x / 3 + y / 3) % 2) * 40), across));
        }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 240, 20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(size.width() * 0.3, size.height() * 0.3, size.width() * 0.3, size.height() * 0.3));
    return image;
}

QByteArray jpegBytes(const QImage& image, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// An EXIF block holding only the orientation tag, placed after the JFIF header.
QByteArray withOrientation(QByteArray jpeg, int orientation) {
    QByteArray exif = QByteArray("Exif\0\0II\x2A\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24);
    exif += char(orientation);
    exif += QByteArray(7, '\0');
    QByteArray segment("\xFF\xE1");
    segment += char((exif.size() + 2) >> 8);
    segment += char((exif.size() + 2) & 0xFF);
    segment += exif;
    const int app0Length = (uchar(jpeg[4]) << 8) | uchar(jpeg[5]);
    jpeg.insert(4 + app0Length, segment);
    return jpeg;
}

DecodeTarget fixed(QSize size) {
    return [size](const QSize&) { return size; };
}

} // namespace

class TestPaintingDecoder : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = _dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(_dir.isValid()); }

    // The streaming shrink is the exact area average, up to rounding, for any pair of sizes, including the
    // last rows and columns where a target pixel takes only part of a source pixel.
    void shrinkIsTheAreaAverage_data() {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("same size") << QSize(13, 9) << QSize(13, 9);
        QTest::newRow("one pixel less") << QSize(9, 8) << QSize(8, 7);
        QTest::newRow("thirds") << QSize(30, 21) << QSize(20, 14);
        QTest::newRow("uneven axes") << QSize(100, 40) << QSize(7, 39);
        QTest::newRow("to one pixel") << QSize(37, 5) << QSize(1, 1);
        QTest::newRow("one row") << QSize(50, 1) << QSize(17, 1);
        QTest::newRow("tall") << QSize(3, 120) << QSize(2, 43);
    }
    void shrinkIsTheAreaAverage() {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        const QImage source = noise(from, quint32(from.width() * 131 + to.height()));
        const QImage shrunk = areaResized(source, to);
        QCOMPARE(shrunk.size(), to);
        bool opaque = false;
        QVERIFY(maxDifference(shrunk, referenceShrink(source, to), &opaque) <= 1);
        QVERIFY(opaque);
    }

    // A flat colour stays exactly that colour up to every edge, whatever the ratio.
    void shrinkKeepsFlatColourExact() {
        QImage source(641, 479, QImage::Format_RGB32);
        source.fill(QColor(201, 3, 254));
        for (QSize to : {QSize(640, 478), QSize(427, 319), QSize(80, 3), QSize(1, 479)}) {
            const QImage shrunk = areaResized(source, to);
            QCOMPARE(shrunk.size(), to);
            for (int y = 0; y < to.height(); ++y)
                for (int x = 0; x < to.width(); ++x)
                    QCOMPARE(shrunk.pixel(x, y), qRgb(201, 3, 254));
        }
    }

    // A JPEG comes out at exactly the asked size and close to the full decode shrunk by area: channels in
    // the right order, no shift, no lost rows at the bottom.
    void jpegDecodesToTheAskedSize_data() {
        QTest::addColumn<bool>("grey");
        QTest::addColumn<QSize>("size");
        QTest::newRow("colour, full size") << false << QSize(640, 480);
        QTest::newRow("colour, just below full") << false << QSize(633, 475);
        QTest::newRow("colour, between eighths") << false << QSize(301, 226);
        QTest::newRow("colour, below one eighth") << false << QSize(50, 37);
        QTest::newRow("colour, one pixel") << false << QSize(1, 1);
        QTest::newRow("colour, squeezed across") << false << QSize(90, 470);
        QTest::newRow("grey, between eighths") << true << QSize(401, 300);
    }
    void jpegDecodesToTheAskedSize() {
        QFETCH(bool, grey);
        QFETCH(QSize, size);
        QImage picture = photo(QSize(640, 480));
        if (grey)
            picture = picture.convertToFormat(QImage::Format_Grayscale8);
        const QString path = write(QStringLiteral("photo.jpg"), jpegBytes(picture));
        QVERIFY(!path.isEmpty());
        const QImage full = QImage(path).convertToFormat(QImage::Format_RGB32);
        const QImage expected = areaResized(full, size);

        if (jpegDecoderAvailable()) {
            const JpegDecode direct = decodeJpeg(path, size);
            QCOMPARE(direct.result, JpegDecode::Result::decoded);
            QCOMPARE(direct.image.format(), QImage::Format_ARGB32_Premultiplied);
        }
        const DecodedPainting decoded = decodePainting(path, fixed(size));
        QVERIFY(decoded.ok);
        QCOMPARE(decoded.naturalSize, QSize(640, 480));
        QCOMPARE(decoded.image.size(), size);
        QCOMPARE(decoded.image.format(), QImage::Format_ARGB32_Premultiplied);
        bool opaque = false;
        const int worst = maxDifference(decoded.image, expected, &opaque);
        QVERIFY(opaque);
        const double quality = psnr(decoded.image, expected);
        QVERIFY2(quality > 34 && worst < 48, qPrintable(QStringLiteral("PSNR %1 dB, max %2").arg(quality).arg(worst)));
    }

    // A file whose name is not UTF-8 (kept with escaped bytes) is read like any other.
    void fileNamedInAnotherEncodingDecodes() {
        const QByteArray name = QFile::encodeName(_dir.path()) + "/caf\xe9 \xa9.jpg";
        QFile file;
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        QVERIFY(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        QVERIFY(file.write(jpegBytes(photo(QSize(320, 240)))) > 0);
        file.close();
        const QString path = decodeLocal8Bit(name);
        const DecodedPainting decoded = decodePainting(path, fixed(QSize(160, 120)));
        QVERIFY(decoded.ok);
        QCOMPARE(decoded.naturalSize, QSize(320, 240));
        QCOMPARE(decoded.image.size(), QSize(160, 120));
    }

    // EXIF orientation turns the picture upright: the natural size is the upright one, and the quadrants
    // (red, green / blue, white as stored) land where the orientation puts them.
    void exifOrientationIsApplied_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QList<QColor>>("quadrants"); // upright: top left, top right, bottom left, bottom right
        const QColor r(Qt::red), g(Qt::green), b(Qt::blue), w(Qt::white);
        QTest::newRow("as stored") << 1 << QList<QColor>{r, g, b, w};
        QTest::newRow("mirrored") << 2 << QList<QColor>{g, r, w, b};
        QTest::newRow("half turn") << 3 << QList<QColor>{w, b, g, r};
        QTest::newRow("flipped") << 4 << QList<QColor>{b, w, r, g};
        QTest::newRow("transposed") << 5 << QList<QColor>{r, b, g, w};
        QTest::newRow("quarter turn") << 6 << QList<QColor>{b, r, w, g};
        QTest::newRow("transversed") << 7 << QList<QColor>{w, g, b, r};
        QTest::newRow("three quarters") << 8 << QList<QColor>{g, w, r, b};
    }
    void exifOrientationIsApplied() {
        QFETCH(int, orientation);
        QFETCH(QList<QColor>, quadrants);
        QImage stored(160, 80, QImage::Format_RGB32);
        {
            QPainter p(&stored);
            p.fillRect(0, 0, 80, 40, Qt::red);
            p.fillRect(80, 0, 80, 40, Qt::green);
            p.fillRect(0, 40, 80, 40, Qt::blue);
            p.fillRect(80, 40, 80, 40, Qt::white);
        }
        const QString path =
            write(QStringLiteral("turned-%1.jpg").arg(orientation), withOrientation(jpegBytes(stored), orientation));
        QVERIFY(!path.isEmpty());
        const bool sideways = orientation >= 5;
        const QSize upright = sideways ? QSize(80, 160) : QSize(160, 80);
        for (qreal scale : {1.0, 0.45}) {
            const QSize size = (QSizeF(upright) * scale).toSize();
            const DecodedPainting decoded = decodePainting(path, fixed(size));
            QVERIFY(decoded.ok);
            QCOMPARE(decoded.naturalSize, upright);
            QCOMPARE(decoded.image.size(), size);
            const int w = size.width(), h = size.height();
            const QPoint probes[] = {{w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}};
            for (int i = 0; i < 4; ++i) {
                const QColor seen = decoded.image.pixelColor(probes[i]);
                const QColor& want = quadrants[i];
                QVERIFY2(
                    std::abs(seen.red() - want.red()) < 40 && std::abs(seen.green() - want.green()) < 40 &&
                        std::abs(seen.blue() - want.blue()) < 40,
                    qPrintable(QStringLiteral("quadrant %1 at scale %2 is %3").arg(i).arg(scale).arg(seen.name())));
            }
        }
    }

    // A JPEG cut off anywhere, even just before its end marker, is broken rather than padded with grey.
    void cutOffJpegIsBroken_data() {
        QTest::addColumn<double>("kept");
        QTest::addColumn<int>("dropped");
        QTest::newRow("header only") << 0.0 << -700;
        QTest::newRow("a third") << 0.33 << 0;
        QTest::newRow("nearly all") << 0.97 << 0;
        QTest::newRow("only the end marker") << 1.0 << 2;
    }
    void cutOffJpegIsBroken() {
        QFETCH(double, kept);
        QFETCH(int, dropped);
        for (bool progressive : {false, true}) {
            const QByteArray whole = jpegBytes(photo(QSize(640, 480)), progressive);
            const qsizetype length = dropped < 0 ? -dropped : qsizetype(whole.size() * kept) - dropped;
            const QString path = write(QStringLiteral("cut.jpg"), whole.left(length));
            QVERIFY(!path.isEmpty());
            if (jpegDecoderAvailable())
                QCOMPARE(decodeJpeg(path, QSize(300, 225)).result, JpegDecode::Result::broken);
            QVERIFY(!decodePainting(path, fixed(QSize(300, 225))).ok);
            QVERIFY(!decodePainting(path, fixed(QSize(640, 480))).ok);
        }
    }

    // Damaged bytes anywhere (header, tables, scan data) give either a picture of the asked size or a clean
    // refusal; the sanitizer build watches the reads and writes on the way.
    void damagedJpegGivesPictureOrRefusal() {
        if (!jpegDecoderAvailable())
            QSKIP("JPEG is left to Qt's reader in this build");
        QRandomGenerator rng(2026);
        for (bool progressive : {false, true}) {
            const QByteArray whole = jpegBytes(photo(QSize(96, 64)), progressive);
            for (int round = 0; round < 150; ++round) {
                QByteArray damaged = whole;
                for (int hits = 1 + int(rng.bounded(3)); hits > 0; --hits)
                    damaged[qsizetype(rng.bounded(quint32(damaged.size())))] = char(rng.bounded(256));
                const QString path = write(QStringLiteral("damaged.jpg"), damaged);
                QVERIFY(!path.isEmpty());
                const JpegDecode decoded = decodeJpeg(path, QSize(41, 27));
                if (decoded.result == JpegDecode::Result::decoded)
                    QCOMPARE(decoded.image.size(), QSize(41, 27));
                else
                    QVERIFY(decoded.image.isNull());
            }
        }
    }

    // A small progressive file whose header claims 30,000 x 30,000 would need gigabytes of coefficients:
    // it is refused instead of allocated (ASan would fail the run on an allocation that size).
    void hugeProgressiveClaimIsRefused() {
        QByteArray jpeg = jpegBytes(photo(QSize(64, 64)), true);
        const qsizetype sof = jpeg.indexOf("\xFF\xC2");
        QVERIFY(sof > 0);
        for (int i : {5, 7}) {
            jpeg[sof + i] = char(30000 >> 8);
            jpeg[sof + i + 1] = char(30000 & 0xFF);
        }
        const QString path = write(QStringLiteral("claims-huge.jpg"), jpeg);
        QVERIFY(!path.isEmpty());
        QVERIFY(!decodePainting(path, fixed(QSize(1920, 1080))).ok);
    }
};

QTEST_GUILESS_MAIN(TestPaintingDecoder)
#include "tst_painting_decoder.moc"
