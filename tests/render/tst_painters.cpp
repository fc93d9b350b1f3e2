// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "RenderProbe.h"
#include "domain/painters/AmbientLightingOverlay.h"
#include "domain/painters/CanvasTexturePainter.h"
#include "domain/painters/FramePainter.h"
#include "domain/painters/MuseumPlaque.h"
#include "domain/painters/Shadows.h"

#include <QPainter>
#include <QtTest>
#include <cmath>

using namespace velanto;

namespace {

QImage paintBezel(FrameBezelStyle style, int w, int h, double thickness = 24) {
    QImage image = probe::transparentImage(w, h);
    QPainter p(&image);
    FramePainter(style, thickness).paint(p, QSizeF(w, h));
    return image;
}

int alphaAt(const QImage& image, int x, int y) {
    return image.pixelColor(x, y).alpha();
}

// How much of a Gaussian blur (sigma) of a rounded rectangle reaches point p, integrated row by row: exact across
// each row (the normal distribution), fine steps down the rows.
double blurredRoundedRect(const QRectF& r, double radius, double sigma, QPointF p) {
    const auto phi = [](double z) { return 0.5 * (1 + std::erf(z / std::sqrt(2.0))); };
    const double step = 0.02;
    double sum = 0;
    for (double y = std::max(r.top(), p.y() - 6 * sigma) + step / 2; y < std::min(r.bottom(), p.y() + 6 * sigma);
         y += step) {
        const double dy = std::max({0.0, r.top() + radius - y, y - (r.bottom() - radius)});
        const double inset = dy > 0 ? radius - std::sqrt(std::max(0.0, radius * radius - dy * dy)) : 0.0;
        const double g = std::exp(-(y - p.y()) * (y - p.y()) / (2 * sigma * sigma)) / (std::sqrt(2 * M_PI) * sigma);
        sum += step * g * (phi((r.right() - inset - p.x()) / sigma) - phi((r.left() + inset - p.x()) / sigma));
    }
    return sum;
}

// The plaque's two drop shadows at a point outside the plate, composited as painted (the second over the first).
double plaqueShadowAlpha(const QRectF& plate, double cornerRadius, QPointF p) {
    struct Shadow {
        double alpha;
        QPointF offset;
        double blur;
        double spread;
    };
    double result = 0;
    for (const Shadow& s : {Shadow{0.6, {0, 7}, 16, 1}, Shadow{0.35, {0, 2}, 4, 0}}) {
        const QRectF box = plate.translated(s.offset).adjusted(-s.spread, -s.spread, s.spread, s.spread);
        const double radius = cornerRadius > 0 ? cornerRadius + s.spread : 0;
        const double a = s.alpha * blurredRoundedRect(box, radius, sigmaForBlurRadius(s.blur), p);
        result = a + result * (1 - a);
    }
    return result * 255;
}

} // namespace

class TestPainters : public QObject {
    Q_OBJECT
private slots:
    void bandGradientStops_data() {
        QTest::addColumn<FrameBezelStyle>("style");
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("sheen");
        QTest::addColumn<QColor>("third");
        QTest::newRow("walnut") << FrameBezelStyle::walnut << QColor(0x2E, 0x1A, 0x11) << QColor(0x4A, 0x2A, 0x1A)
                                << QColor(0x38, 0x1F, 0x13);
        QTest::newRow("oak") << FrameBezelStyle::oak << QColor(0x8A, 0x62, 0x35) << QColor(0xC4, 0x9F, 0x6E)
                             << QColor(0x9E, 0x74, 0x40);
        QTest::newRow("matteWhite") << FrameBezelStyle::matteWhite << QColor(0xF0, 0xF0, 0xF0)
                                    << QColor(0xFF, 0xFF, 0xFF) << QColor(0xE8, 0xE8, 0xE8);
        QTest::newRow("obsidianBlack") << FrameBezelStyle::obsidianBlack << QColor(0x15, 0x15, 0x15)
                                       << QColor(0x26, 0x26, 0x26) << QColor(0x1C, 0x1C, 0x1C);
    }
    // The gradient runs over the whole surface, top-left to bottom-right; points on the top band
    // where the diagonal reaches 0, 0.35 and 0.7 show the stop colours.
    void bandGradientStops() {
        QFETCH(FrameBezelStyle, style);
        QFETCH(QColor, first);
        QFETCH(QColor, sheen);
        QFETCH(QColor, third);
        const QImage image = paintBezel(style, 1000, 600);
        auto xFor = [](double t) { return int(std::round((t * (1000.0 * 1000 + 600 * 600) - 12 * 600) / 1000)); };
        QVERIFY2(probe::near(image.pixelColor(12, 0 + 3), first, 3),
                 qPrintable(probe::describe(image.pixelColor(12, 3))));
        QVERIFY2(probe::near(image.pixelColor(xFor(0.35), 12), sheen, 2),
                 qPrintable(probe::describe(image.pixelColor(xFor(0.35), 12))));
        QVERIFY2(probe::near(image.pixelColor(xFor(0.7), 12), third, 2),
                 qPrintable(probe::describe(image.pixelColor(xFor(0.7), 12))));
    }

    // 1000 x 600 with 24: opening (24, 24)-(976, 576), shadow 8 deep at the top and 6 at the left only.
    void bandRingAndInnerShadows() {
        const QImage image = paintBezel(FrameBezelStyle::walnut, 1000, 600);
        QCOMPARE(alphaAt(image, 500, 12), 255);
        QCOMPARE(alphaAt(image, 12, 300), 255);
        QCOMPARE(alphaAt(image, 988, 300), 255);
        QCOMPARE(alphaAt(image, 500, 588), 255);
        QVERIFY(alphaAt(image, 500, 24) > 0x50);
        QVERIFY(alphaAt(image, 500, 31) > 0);
        QCOMPARE(alphaAt(image, 500, 33), 0);
        QVERIFY(alphaAt(image, 24, 300) > 0x30);
        QVERIFY(alphaAt(image, 29, 300) > 0);
        QCOMPARE(alphaAt(image, 31, 300), 0);
        // Light from the top left: nothing falls into the opening at the bottom or right.
        QCOMPARE(alphaAt(image, 975, 300), 0);
        QCOMPARE(alphaAt(image, 500, 575), 0);
        QCOMPARE(alphaAt(image, 500, 300), 0);
    }

    void nothingWithoutBandOrThickness() {
        const QImage none = paintBezel(FrameBezelStyle::none, 200, 100);
        const QImage thin = paintBezel(FrameBezelStyle::oak, 200, 100, 0);
        const QImage empty = probe::transparentImage(200, 100);
        QCOMPARE(none, empty);
        QCOMPARE(thin, empty);
    }

    void monitorBezelScale_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("scale");
        QTest::newRow("720p") << QSizeF(1280, 720) << 1.0;
        QTest::newRow("1080p clamped up") << QSizeF(1920, 1080) << 1.35;
        QTest::newRow("portrait twin") << QSizeF(1080, 1920) << 1.35;
        QTest::newRow("preview clamped down") << QSizeF(300, 200) << 0.55;
        QTest::newRow("in between") << QSizeF(1000, 900) << 1.25;
    }
    void monitorBezelScale() {
        QFETCH(QSizeF, size);
        QFETCH(double, scale);
        QCOMPARE(FramePainter::monitorBezelScale(size), scale);
    }

    // Shadows only: translucent everywhere, heaviest at the top, bands as deep as the scale says.
    void monitorBezelIsTranslucentShade() {
        const QImage image = paintBezel(FrameBezelStyle::monitorBezel, 1920, 1080);
        int maxAlpha = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); x += 7)
                maxAlpha = std::max(maxAlpha, alphaAt(image, x, y));
        QVERIFY(maxAlpha > 0x60 && maxAlpha < 255);
        // Top band 48.6 deep, sides 29.7, bottom 18.9 at this size.
        QVERIFY(alphaAt(image, 960, 47) > 0);
        QCOMPARE(alphaAt(image, 960, 50), 0);
        QVERIFY(alphaAt(image, 28, 540) > 0);
        QCOMPARE(alphaAt(image, 31, 540), 0);
        QVERIFY(alphaAt(image, 1891, 540) > 0);
        QCOMPARE(alphaAt(image, 1888, 540), 0);
        QVERIFY(alphaAt(image, 960, 1062) > 0);
        QCOMPARE(alphaAt(image, 960, 1059), 0);
        QVERIFY(alphaAt(image, 960, 0) > alphaAt(image, 960, 1079));
        QImage untouched = probe::transparentImage(10, 10);
        QPainter p(&untouched);
        FramePainter(FrameBezelStyle::monitorBezel, 24).paint(p, QSizeF(0, 100));
        p.end();
        QCOMPARE(untouched, probe::transparentImage(10, 10));
    }

    void repaintOnlyOnStyleChange() {
        const FramePainter walnut(FrameBezelStyle::walnut, 24);
        QVERIFY(!FramePainter(FrameBezelStyle::walnut, 24).shouldRepaint(walnut));
        QVERIFY(!FramePainter(FrameBezelStyle::walnut, 40).shouldRepaint(walnut));
        QVERIFY(FramePainter(FrameBezelStyle::oak, 24).shouldRepaint(walnut));
    }

    void bezelReferences_data() {
        QTest::addColumn<FrameBezelStyle>("style");
        QTest::addColumn<QString>("name");
        QTest::newRow("walnut") << FrameBezelStyle::walnut << "bezel_walnut_160x100.png";
        QTest::newRow("monitor") << FrameBezelStyle::monitorBezel << "bezel_monitor_160x100.png";
    }
    void bezelReferences() {
        QFETCH(FrameBezelStyle, style);
        QFETCH(QString, name);
        QString why;
        QVERIFY2(probe::matchesReference(paintBezel(style, 160, 100), name, 3, &why), qPrintable(why));
    }

    // At 2 device pixels per logical pixel a 1-wide line at y covers device rows 2y-1 and 2y.
    void grainThreadPositions() {
        QImage image(60, 18, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(QColor(128, 128, 128));
        {
            QPainter p(&image);
            CanvasTexturePainter(0.35).paintThreads(p, QSizeF(30, 9));
        }
        const int gray = 128;
        auto g = [&](int x, int y) { return image.pixelColor(x, y).green(); };
        // Column 3 lies between warp lines (x = 0 covers column 0, x = 3 columns 5 and 6).
        for (int row : {0, 5, 6, 11, 12})
            QVERIFY2(g(3, row) < gray, qPrintable(QString::number(row)));
        for (int row : {1, 2, 7, 8, 13, 14})
            QVERIFY2(g(3, row) > gray, qPrintable(QString::number(row)));
        for (int row : {3, 4, 9, 10, 15, 16})
            QCOMPARE(g(3, row), gray);
        // Warp lines at x = 0, 3, ..., 27 and none beyond.
        for (int x = 0; x <= 27; x += 3)
            QVERIFY2(g(2 * x, 3) < gray, qPrintable(QString::number(x)));
        QCOMPARE(g(3, 3), gray);
        QCOMPARE(g(58, 3), gray);
    }

    void grainIsDeterministic() {
        auto paint = [](int w, int h) {
            QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(90, 120, 150));
            QPainter p(&image);
            CanvasTexturePainter(0.35).paint(p, QSizeF(w, h));
            return image;
        };
        const QImage a = paint(200, 120);
        QCOMPARE(paint(200, 120), a);
        QImage plain(200, 120, QImage::Format_ARGB32_Premultiplied);
        plain.fill(QColor(90, 120, 150));
        QVERIFY(a != plain);
        QVERIFY(!CanvasTexturePainter(0.35).shouldRepaint(CanvasTexturePainter(0.8)));
        QCOMPARE(CanvasTexturePainter(0.35).strength(), 1.0);
        QCOMPARE(CanvasTexturePainter(5.0).strength(), 2.0);
        QCOMPARE(CanvasTexturePainter(0.0).strength(), 0.4);
    }

    void overlayFollowsTheHour_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<quint32>("color");
        QTest::newRow("00") << 0 << 0x14080604u;
        QTest::newRow("06") << 6 << 0x14080604u;
        QTest::newRow("07") << 7 << 0x0A080604u;
        QTest::newRow("17") << 17 << 0x0A080604u;
        QTest::newRow("18") << 18 << 0x14080604u;
        QTest::newRow("23") << 23 << 0x14080604u;
    }
    void overlayFollowsTheHour() {
        QFETCH(int, hour);
        QFETCH(quint32, color);
        const AmbientLightingOverlay overlay([hour] { return hour; });
        QCOMPARE(overlay.color().rgba(), color);
        QImage image = probe::transparentImage(4, 4);
        QPainter p(&image);
        overlay.paint(p, QRectF(0, 0, 4, 4));
        p.end();
        QCOMPARE(image.pixelColor(3, 3).alpha(), int(color >> 24));
    }

    void plaqueTexts() {
        Artwork a;
        a.title = QStringLiteral("Irises");
        a.artist = QStringLiteral("Vincent van Gogh");
        a.year = QStringLiteral("1890");
        const MuseumPlaque shortOne(a);
        QCOMPARE(shortOne.plateSize().width(), MuseumPlaque::minWidth);
        QCOMPARE(shortOne.titleLines(), QStringList{QStringLiteral("IRISES")});
        QCOMPARE(shortOne.artistLines(), QStringList{QStringLiteral("Vincent van Gogh \u2022 1890")});
        QVERIFY(shortOne.museumLines().isEmpty());

        a.year.clear();
        a.museum = QStringLiteral("The Metropolitan Museum of Art, New York");
        const MuseumPlaque withMuseum(a);
        QCOMPARE(withMuseum.artistLines(), QStringList{a.artist});
        QCOMPARE(withMuseum.museumLines(), QStringList{a.museum.toUpper()});
        QVERIFY(withMuseum.plateSize().height() > shortOne.plateSize().height());

        a.title = QStringLiteral("A very long title that goes on and on about the garden, the river, the boats, "
                                 "the family and the dog in the afternoon light of a summer day");
        a.artist = QStringLiteral("An artist with an uncommonly long name who also signed with several other "
                                  "names throughout a long and productive life");
        const MuseumPlaque longOne(a);
        QCOMPARE(longOne.plateSize().width(), MuseumPlaque::maxWidth);
        QCOMPARE(longOne.titleLines().size(), 2);
        QVERIFY(longOne.titleLines().at(1).endsWith(QChar(0x2026)));
        QVERIFY(longOne.artistLines().size() >= 2);
        QVERIFY(longOne.plateSize().height() > withMuseum.plateSize().height());
    }

    void plaqueWidthFollowsWidestLine() {
        Artwork a;
        a.title = QStringLiteral("The Monet Family in Their Garden");
        a.artist = QStringLiteral("Edouard Manet");
        const double width = MuseumPlaque(a).plateSize().width();
        QVERIFY(width > MuseumPlaque::minWidth && width < MuseumPlaque::maxWidth);
    }

    // The shadows under the plate have corners rounded to 3 (grown by the spread); the pixels around the plate's
    // lower corners are compared with the blur of that shape worked out independently.
    void plaqueShadowsHaveRoundedCorners_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << qreal(1);
        QTest::newRow("2x") << qreal(2);
    }
    void plaqueShadowsHaveRoundedCorners() {
        QFETCH(qreal, ratio);
        Artwork a;
        a.title = QStringLiteral("Irises");
        a.artist = QStringLiteral("Vincent van Gogh");
        const MuseumPlaque plaque(a);
        const QPointF at(40, 40);
        const QRectF plate(at, plaque.plateSize());
        QImage image = probe::transparentImage(int(plate.right()) + 40, int(plate.bottom()) + 60, ratio);
        QPainter p(&image);
        plaque.paint(p, at);
        p.end();

        double errorRounded = 0;
        double errorSquare = 0;
        for (const QPointF corner : {plate.bottomLeft(), plate.bottomRight()}) {
            // Device pixels in a block around the corner, below the plate.
            const int cx = int(std::round(corner.x() * ratio));
            const int cy = int(std::ceil(corner.y() * ratio)) + 1;
            for (int y = cy; y < cy + int(8 * ratio); ++y) {
                for (int x = cx - int(6 * ratio); x < cx + int(6 * ratio); ++x) {
                    const QPointF logical((x + 0.5) / ratio, (y + 0.5) / ratio);
                    const double rounded = plaqueShadowAlpha(plate, 3, logical);
                    const double square = plaqueShadowAlpha(plate, 0, logical);
                    const int actual = alphaAt(image, x, y);
                    QVERIFY2(std::abs(actual - rounded) <= 1.5,
                             qPrintable(QStringLiteral("at %1,%2: %3, expected %4 (square corners: %5)")
                                            .arg(x)
                                            .arg(y)
                                            .arg(actual)
                                            .arg(rounded)
                                            .arg(square)));
                    errorRounded += std::abs(actual - rounded);
                    errorSquare += std::abs(actual - square);
                }
            }
        }
        // The block shows the rounding: square corners would be measurably further off.
        QVERIFY2(errorSquare > 3 * errorRounded + 20,
                 qPrintable(QStringLiteral("%1 vs %2").arg(errorRounded).arg(errorSquare)));
    }

    void brassPlateReference() {
        QImage image = probe::transparentImage(200, 60);
        QPainter p(&image);
        _AntiqueBrassPlaquePainter().paint(p, QSizeF(200, 60));
        p.end();
        QString why;
        QVERIFY2(probe::matchesReference(image, QStringLiteral("brass_plate_200x60.png"), 3, &why), qPrintable(why));
        // Body gradient: light brass at the top, darker at the bottom; screws at the corners.
        QVERIFY(image.pixelColor(100, 12).red() > image.pixelColor(100, 48).red());
        QVERIFY(probe::near(image.pixelColor(100, 30), QColor(0xBA, 0x97, 0x4E), 12));
    }
};

QTEST_MAIN(TestPainters)
#include "tst_painters.moc"
