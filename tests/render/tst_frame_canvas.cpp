// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "RenderProbe.h"
#include "domain/painters/CanvasTexturePainter.h"
#include "domain/painters/MuseumPlaque.h"
#include "imaging/ChannelTables.h"
#include "imaging/ImageSource.h"
#include "presentation/views/FrameCanvas.h"

#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

using namespace velanto;

namespace {

// Plain settings: only the layer under test switched on.
FrameSettings bare(ArtworkFitMode mode) {
    return FrameSettings::defaults().copyWith({.bezelStyle = FrameBezelStyle::none,
                                               .fitMode = mode,
                                               .showMuseumPlaque = false,
                                               .enableCanvasTexture = false,
                                               .enableAmbientDimming = false});
}

Artwork personal(const QString& id, const QString& path) {
    Artwork a;
    a.id = id;
    a.title = id;
    a.localFilePath = path;
    a.isUserCustom = true;
    return a;
}

QColor overlaid(QColor below, quint32 overlay) {
    const double a = (overlay >> 24) / 255.0;
    auto mix = [&](int c, int o) { return int(std::round(c * (1 - a) + o * a)); };
    return QColor(mix(below.red(), (overlay >> 16) & 0xFF), mix(below.green(), (overlay >> 8) & 0xFF),
                  mix(below.blue(), overlay & 0xFF));
}

} // namespace

class TestFrameCanvas : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;

    QString solid(const QString& name, QSize size, QColor color) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        const QString path = _dir.filePath(name);
        image.save(path);
        return path;
    }
    // Top half one colour, bottom half another.
    QString halves(const QString& name, QSize size, QColor top, QColor bottom) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(bottom);
        QPainter(&image).fillRect(0, 0, size.width(), size.height() / 2, top);
        const QString path = _dir.filePath(name);
        image.save(path);
        return path;
    }
    QString fallbackGreen() { return solid(QStringLiteral("fallback.png"), QSize(64, 48), QColor(0, 200, 0)); }

    QImage renderCanvas(FrameCanvas& canvas, QSize size) {
        canvas.resize(size);
        QSignalSpy ready(&canvas, &FrameCanvas::imageReady);
        canvas.show();
        if (!canvas.isImageReady())
            [&] { QVERIFY(ready.wait(5000)); }();
        return canvas.frame();
    }

private slots:
    void initTestCase() { QVERIFY(_dir.isValid()); }

    void modulateColor_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("0.85 day") << 0.85 << 12 << QColor(219, 216, 204);
        QTest::newRow("0.85 night") << 0.85 << 22 << QColor(208, 203, 185);
        QTest::newRow("1.0 day, red clamped") << 1.0 << 12 << QColor(255, 254, 240);
        QTest::newRow("1.0 night") << 1.0 << 22 << QColor(244, 239, 218);
        QTest::newRow("0.3 night raised") << 0.3 << 3 << QColor(117, 114, 104);
        QTest::newRow("0.3 day") << 0.3 << 12 << QColor(77, 76, 72);
        QTest::newRow("06 is night") << 0.85 << 6 << QColor(208, 203, 185);
        QTest::newRow("07 is day") << 0.85 << 7 << QColor(219, 216, 204);
        QTest::newRow("17 is day") << 0.85 << 17 << QColor(219, 216, 204);
        QTest::newRow("18 is night") << 0.85 << 18 << QColor(208, 203, 185);
    }
    void modulateColor() {
        QFETCH(double, factor);
        QFETCH(int, hour);
        QFETCH(QColor, expected);
        const QColor c = FrameCanvas::_calculateGalleryModulateColor(factor, hour);
        QCOMPARE(c.alpha(), 255);
        QCOMPARE(c.rgb(), expected.rgb());
    }

    void focalAlignment_data() {
        QTest::addColumn<std::optional<double>>("focalX");
        QTest::addColumn<std::optional<double>>("focalY");
        QTest::addColumn<double>("imageRatio");
        QTest::addColumn<double>("screenRatio");
        QTest::addColumn<QPointF>("expected");
        const std::optional<double> none;
        QTest::newRow("portrait screen, landscape painting") << none << none << 1.6 << 0.56 << QPointF(0, 0);
        QTest::newRow("landscape screen, landscape painting") << none << none << 1.6 << 1.77 << QPointF(0, -0.1);
        QTest::newRow("squarish painting") << none << none << 1.2 << 1.77 << QPointF(0, -0.28);
        QTest::newRow("tall painting") << none << none << 0.9 << 1.77 << QPointF(0, -0.45);
        QTest::newRow("boundary 0.95") << none << none << 0.95 << 1.77 << QPointF(0, -0.28);
        QTest::newRow("boundary 1.45") << none << none << 1.45 << 1.77 << QPointF(0, -0.1);
        QTest::newRow("not a number") << none << none << std::nan("") << 1.77 << QPointF(0, -0.1);
        QTest::newRow("focal clamped") << std::optional(3.0) << std::optional(-2.0) << 1.6 << 1.77 << QPointF(1, -1);
        QTest::newRow("focalY wins") << std::optional(-0.4) << std::optional(0.3) << 1.6 << 0.56 << QPointF(-0.4, 0.3);
    }
    void focalAlignment() {
        QFETCH(std::optional<double>, focalX);
        QFETCH(std::optional<double>, focalY);
        QFETCH(double, imageRatio);
        QFETCH(double, screenRatio);
        QFETCH(QPointF, expected);
        Artwork a;
        a.focalX = focalX;
        a.focalY = focalY;
        QCOMPARE(FrameCanvas::_calculateFocalAlignment(a, imageRatio, screenRatio), expected);
    }

    void screenRatioWithoutHeight() {
        QCOMPARE(FrameCanvas::screenRatio(QSizeF(1920, 0)), 1.77);
        QCOMPARE(FrameCanvas::screenRatio(QSizeF(1000, 500)), 2.0);
    }

    void imageSourcePrecedence() {
        const QString path = solid(QStringLiteral("mine.png"), QSize(8, 8), Qt::red);
        Artwork a = personal(QStringLiteral("p1"), path);
        a.assetPath = QStringLiteral("assets/paintings/x.jpg");
        QCOMPARE(imageSourceFor(a, QStringLiteral("fb")), path);
        QVERIFY(QFile::remove(path));
        QCOMPARE(imageSourceFor(a, QStringLiteral("fb")), QStringLiteral(":/assets/paintings/x.jpg"));
        a.assetPath.reset();
        QCOMPARE(imageSourceFor(a, QStringLiteral("fb")), QStringLiteral("fb"));
    }

    void matColors_data() {
        QTest::addColumn<PassepartoutStyle>("style");
        QTest::addColumn<QColor>("center");
        QTest::newRow("warmCream") << PassepartoutStyle::warmCream << QColor(0xF1, 0xE9, 0xDA);
        QTest::newRow("modernWhite") << PassepartoutStyle::modernWhite << QColor(0xFA, 0xF8, 0xF5);
        QTest::newRow("antiqueGray") << PassepartoutStyle::antiqueGray << QColor(0x2C, 0x2C, 0x2E);
        QTest::newRow("none keeps the mat") << PassepartoutStyle::none << QColor(0x18, 0x18, 0x1A);
    }
    // Mat colour at the gradient centre (middle, 40 % down), 15 % towards black beyond 1.2 x the shorter side.
    void matColors() {
        QFETCH(PassepartoutStyle, style);
        QFETCH(QColor, center);
        const QString path = solid(QStringLiteral("tiny.png"), QSize(20, 10), Qt::blue);
        const FrameSettings s = bare(ArtworkFitMode::smartMat).copyWith({.matStyle = style});
        const QImage image = renderFramedPainting(personal(QStringLiteral("m"), path), s, QSize(2000, 400), 1, 12);
        const QColor atCenter = probe::at(image, {1000, 160});
        QVERIFY2(probe::near(atCenter, center, 1), qPrintable(probe::describe(atCenter)));
        const QColor rim(qRound(center.red() * 0.85), qRound(center.green() * 0.85), qRound(center.blue() * 0.85));
        QVERIFY2(probe::near(probe::at(image, {2, 398}), rim, 1),
                 qPrintable(probe::describe(probe::at(image, {2, 398}))));
        QVERIFY(probe::near(probe::at(image, {1997, 2}), rim, 1));
    }

    // Liner with its four bevel colours and cream inset; the painting at its natural size, never enlarged.
    void linerBevelAndNaturalSize() {
        const QString path = solid(QStringLiteral("small.png"), QSize(200, 100), QColor(30, 60, 90));
        const QImage image = renderFramedPainting(personal(QStringLiteral("s"), path), bare(ArtworkFitMode::smartMat),
                                                  QSize(1000, 600), 4, 12);
        const auto g = FrameComposer::matGeometry(QSizeF(1000, 600), QSizeF(200, 100));
        QCOMPARE(g.painting.size(), QSizeF(200, 100));
        QCOMPARE(g.liner.size(), QSizeF(210, 110.5));
        QCOMPARE(g.liner.center(), QPointF(500, 300));
        const QRectF l = g.liner;
        const struct {
            QPointF at;
            QColor color;
        } expected[] = {
            {{l.center().x(), l.top() + 0.75}, QColor(0xD2, 0xC7, 0xB4)},
            {{l.right() - 0.75, l.center().y()}, QColor(0xFF, 0xFD, 0xF8)},
            {{l.center().x(), l.bottom() - 1.0}, QColor(0xFF, 0xFF, 0xFF)},
            {{l.left() + 0.75, l.center().y()}, QColor(0xDA, 0xD0, 0xBE)},
            {{l.left() + 3.25, l.center().y()}, QColor(0xFD, 0xF9, 0xEE)},
            {{l.center().x(), l.bottom() - 3.75}, QColor(0xFD, 0xF9, 0xEE)},
            {g.painting.topLeft() + QPointF(0.3, 0.3), QColor(30, 60, 90)},
            {g.painting.bottomRight() - QPointF(0.3, 0.3), QColor(30, 60, 90)},
        };
        for (const auto& e : expected)
            QVERIFY2(probe::near(probe::at(image, e.at), e.color, 2),
                     qPrintable(QStringLiteral("(%1, %2): %3")
                                    .arg(e.at.x())
                                    .arg(e.at.y())
                                    .arg(probe::describe(probe::at(image, e.at)))));
        // The drop shadow darkens the mat just below the liner and fades out further away.
        const QColor shaded = probe::at(image, {500, l.bottom() + 6});
        const QColor far = probe::at(image, {500, l.bottom() + 90});
        QVERIFY2(shaded.red() < far.red() - 40, qPrintable(probe::describe(shaded) + probe::describe(far)));
        QVERIFY(probe::at(image, {500, l.top() - 3}).red() < far.red());
    }

    void matLayoutShrinksLargePaintings() {
        const auto g = FrameComposer::matGeometry(QSizeF(1000, 600), QSizeF(4000, 1000));
        QCOMPARE(g.painting.width(), 1000 - 122.0);
        QCOMPARE(g.painting.height(), (1000 - 122.0) / 4);
        const auto bareLiner = FrameComposer::matGeometry(QSizeF(1000, 600), QSizeF());
        QCOMPARE(bareLiner.liner.size(), QSizeF(10, 10.5));
    }

    // The 1.04 overscan cuts about 2 % on every side: a 1.5 % red border never shows.
    void edgeToEdgeOverscan() {
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QPainter(&picture).fillRect(12, 9, 776, 582, Qt::blue);
        const QString path = _dir.filePath(QStringLiteral("bordered.png"));
        picture.save(path);
        const QImage image = renderFramedPainting(personal(QStringLiteral("b"), path), bare(ArtworkFitMode::edgeToEdge),
                                                  QSize(400, 300), 1, 12);
        for (QPointF at : {QPointF(0, 0), QPointF(399, 0), QPointF(0, 299), QPointF(399, 299), QPointF(200, 150)})
            QVERIFY2(probe::near(probe::at(image, at), Qt::blue, 8), qPrintable(probe::describe(probe::at(image, at))));
    }

    void edgeToEdgeFollowsFocalPoint_data() {
        QTest::addColumn<double>("focalY");
        QTest::addColumn<QColor>("seen");
        QTest::newRow("top") << -1.0 << QColor(Qt::green);
        QTest::newRow("bottom") << 1.0 << QColor(Qt::blue);
    }
    void edgeToEdgeFollowsFocalPoint() {
        QFETCH(double, focalY);
        QFETCH(QColor, seen);
        Artwork a =
            personal(QStringLiteral("tall"), halves(QStringLiteral("tall.png"), QSize(100, 400), Qt::green, Qt::blue));
        a.focalY = focalY;
        const QImage image = renderFramedPainting(a, bare(ArtworkFitMode::edgeToEdge), QSize(400, 300), 1, 12);
        QVERIFY(probe::near(probe::at(image, {200, 10}), seen, 8));
        QVERIFY(probe::near(probe::at(image, {200, 290}), seen, 8));
    }

    // Dimming multiplies the colour into the painting, then lays the overlay over everything.
    void dimmingModulatesThePainting_data() {
        QTest::addColumn<bool>("dimming");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("off") << false << 22 << QColor(255, 255, 255);
        QTest::newRow("day") << true << 12 << overlaid(QColor(219, 216, 204), 0x0A080604);
        QTest::newRow("night") << true << 22 << overlaid(QColor(208, 203, 185), 0x14080604);
    }
    void dimmingModulatesThePainting() {
        QFETCH(bool, dimming);
        QFETCH(int, hour);
        QFETCH(QColor, expected);
        const QString path = solid(QStringLiteral("white.png"), QSize(300, 200), Qt::white);
        const FrameSettings s = bare(ArtworkFitMode::edgeToEdge).copyWith({.enableAmbientDimming = dimming});
        const QImage image = renderFramedPainting(personal(QStringLiteral("w"), path), s, QSize(300, 200), 1, hour);
        QVERIFY2(probe::near(probe::at(image, {150, 100}), expected, 1),
                 qPrintable(probe::describe(probe::at(image, {150, 100}))));
    }

    // The dimming multiply and the grain's wash, laid by table lookups, give the very pixels of the two fills, over
    // the same pixels: edge to edge and on the mat at fractional positions, at the common ratios, each alone and both.
    void dimAndWashLikeTheFills_data() {
        QTest::addColumn<QSizeF>("canvas");
        QTest::addColumn<QRectF>("painting"); // empty: edge to edge
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("dim");
        QTest::addColumn<bool>("wash");
        QTest::newRow("edge to edge") << QSizeF(320, 200) << QRectF() << 1.0 << true << true;
        QTest::newRow("edge to edge, wash alone") << QSizeF(320, 200) << QRectF() << 1.0 << false << true;
        QTest::newRow("edge to edge, dimming alone") << QSizeF(320, 200) << QRectF() << 2.0 << true << false;
        QTest::newRow("edge to edge 1.25") << QSizeF(301.6, 200.8) << QRectF() << 1.25 << true << true;
        QTest::newRow("mat") << QSizeF(320, 200) << QRectF(40.5, 30.25, 200.3, 120.6) << 1.0 << true << true;
        QTest::newRow("mat 1.25") << QSizeF(320, 200) << QRectF(41.3, 29.7, 199.9, 121.1) << 1.25 << true << true;
        QTest::newRow("mat 1.5") << QSizeF(320, 200) << QRectF(40.1, 30.5, 201.7, 119.5) << 1.5 << true << true;
        QTest::newRow("mat 2, wash alone")
            << QSizeF(320, 200) << QRectF(40.25, 30.75, 200.5, 120.25) << 2.0 << false << true;
        QTest::newRow("mat, edges on half pixels")
            << QSizeF(320, 200) << QRectF(40.5, 30.5, 200, 120) << 1.0 << true << true;
        QTest::newRow("mat 4/3") << QSizeF(320, 200) << QRectF(40.6, 30.4, 200.2, 120.8) << 4.0 / 3 << true << true;
    }
    void dimAndWashLikeTheFills() {
        QFETCH(QSizeF, canvas);
        QFETCH(QRectF, painting);
        QFETCH(qreal, ratio);
        QFETCH(bool, dim);
        QFETCH(bool, wash);
        const QRectF whole(QPointF(0, 0), canvas);
        const QRectF area = painting.isEmpty() ? whole : painting;
        // Every channel value, dark ones too (the wash leaves those below its own colour alone).
        QImage picture(QSize(int(std::ceil(canvas.width() * ratio)), int(std::ceil(canvas.height() * ratio))),
                       QImage::Format_RGB32);
        QRandomGenerator noise(9);
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] = 0xFF000000 | (noise.generate() & 0x00FFFFFF);
        }
        picture.setDevicePixelRatio(ratio);
        const QColor modulate = FrameCanvas::_calculateGalleryModulateColor(0.85, 21);

        QImage expected = picture.copy();
        {
            QPainter p(&expected);
            p.setClipRect(whole);
            if (dim) {
                p.save();
                p.setCompositionMode(QPainter::CompositionMode_Multiply);
                p.fillRect(area, modulate);
                p.restore();
            }
            if (wash) {
                if (!painting.isEmpty())
                    p.setClipRect(painting, Qt::IntersectClip);
                p.translate(area.topLeft());
                CanvasTexturePainter(0.35).paintWash(p, area.size());
            }
        }
        QVERIFY(expected != picture);
        QImage actual = picture.copy();
        {
            QPainter p(&actual);
            p.setClipRect(whole);
            dimAndWash(p, actual, dim ? std::optional<QColor>(modulate) : std::nullopt, area,
                       CanvasTexturePainter::washColor(), wash ? area : QRectF(), whole, painting);
        }
        int differing = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                differing += actual.pixel(x, y) != expected.pixel(x, y);
        QCOMPARE(differing, 0);
    }

    // On the mat the grain lies over the painting only; edge to edge over everything.
    void grainPlacement() {
        const QString path = solid(QStringLiteral("gray.png"), QSize(200, 100), QColor(128, 128, 128));
        const Artwork a = personal(QStringLiteral("g"), path);
        for (ArtworkFitMode mode : {ArtworkFitMode::smartMat, ArtworkFitMode::edgeToEdge}) {
            const QImage plain = renderFramedPainting(a, bare(mode), QSize(600, 400), 1, 12);
            const QImage grained =
                renderFramedPainting(a, bare(mode).copyWith({.enableCanvasTexture = true}), QSize(600, 400), 1, 12);
            const QRect painting(200, 150, 200, 100);
            bool paintingDiffers = false, outsideDiffers = false;
            for (int y = 0; y < 400; ++y)
                for (int x = 0; x < 600; ++x) {
                    const bool differs = plain.pixel(x, y) != grained.pixel(x, y);
                    (painting.contains(x, y) ? paintingDiffers : outsideDiffers) |= differs;
                }
            QVERIFY(paintingDiffers);
            QCOMPARE(outsideDiffers, mode == ArtworkFitMode::edgeToEdge);
        }
    }

    void decodeNeverLargerThanShown_data() {
        QTest::addColumn<ArtworkFitMode>("mode");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("cover at 1x") << ArtworkFitMode::edgeToEdge << QSize(6000, 4000) << 1.0 << QSize(1040, 694);
        QTest::newRow("cover of a small image")
            << ArtworkFitMode::edgeToEdge << QSize(640, 480) << 2.0 << QSize(640, 480);
        QTest::newRow("mat at 2x") << ArtworkFitMode::smartMat << QSize(4000, 2000) << 2.0 << QSize(1756, 878);
        QTest::newRow("mat natural size") << ArtworkFitMode::smartMat << QSize(300, 200) << 1.0 << QSize(300, 200);
    }
    void decodeNeverLargerThanShown() {
        QFETCH(ArtworkFitMode, mode);
        QFETCH(QSize, natural);
        QFETCH(qreal, ratio);
        QFETCH(QSize, expected);
        QCOMPARE(FrameComposer::decodeSize(natural, QSizeF(1000, 1000 / 0.75 * 0.5), ratio, mode), expected);
    }

    // A missing image simply has the fallback as its source (dimmed like any painting); a corrupt,
    // cut-off or absurdly large one is replaced by it, without the modulate colour.
    void brokenImagesShowTheFallback_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("missing") << QByteArray("missing") << false;
        QTest::newRow("corrupt") << QByteArray("corrupt") << true;
        QTest::newRow("truncated") << QByteArray("truncated") << true;
        QTest::newRow("huge header") << QByteArray("huge") << true;
    }
    void brokenImagesShowTheFallback() {
        QFETCH(QByteArray, kind);
        QFETCH(bool, replaced);
        const QString path = _dir.filePath(QStringLiteral("broken-%1.jpg").arg(QString::fromLatin1(kind)));
        QByteArray jpeg;
        {
            QImage img(64, 64, QImage::Format_RGB32);
            img.fill(Qt::magenta);
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "JPEG");
        }
        QFile file(path);
        if (kind != "missing") {
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == "corrupt")
                file.write(QByteArray(4096, 'x'));
            else if (kind == "truncated")
                file.write(jpeg.left(jpeg.size() / 2));
            else {
                // Patch the frame header to claim 50,000 x 50,000 pixels.
                const qsizetype sof = jpeg.indexOf("\xFF\xC0");
                QVERIFY(sof > 0);
                for (int i : {5, 7}) {
                    jpeg[sof + i] = char(50000 >> 8);
                    jpeg[sof + i + 1] = char(50000 & 0xFF);
                }
                file.write(jpeg);
            }
            file.close();
        }
        FrameCanvas canvas(personal(QStringLiteral("broken"), path),
                           bare(ArtworkFitMode::edgeToEdge).copyWith({.enableAmbientDimming = true}));
        canvas.setHourClock([] { return 12; });
        canvas.setFallbackSource(fallbackGreen());
        const QImage image = renderCanvas(canvas, QSize(320, 240));
        QCOMPARE(canvas.isShowingFallback(), replaced);
        // A failure teaches nothing about the painting's shape; the fallback as a source does.
        QCOMPARE(canvas.imageAspectRatio(), replaced ? 1.5 : 64.0 / 48);
        // Modulating pulls green to 200 x 0.995 x 0.85 before the day overlay.
        const QColor green = replaced ? QColor(0, 200, 0) : QColor(0, 169, 0);
        const QColor seen = probe::at(image, {160, 120});
        QVERIFY2(probe::near(seen, overlaid(green, 0x0A080604), 2), qPrintable(probe::describe(seen)));
    }

    // Whatever the built-in fallback is, a broken image never leaves garbage: the fallback picture when it
    // is among the assets, else the plain black ground (edge to edge) or the bare liner on the mat.
    void builtInFallbackIsSane() {
        FrameCanvas canvas(personal(QStringLiteral("gone"), _dir.filePath(QStringLiteral("gone.png"))),
                           bare(ArtworkFitMode::edgeToEdge));
        const QImage image = renderCanvas(canvas, QSize(160, 120));
        const bool shipped = QFile::exists(defaultFallbackSource());
        const QColor center = probe::at(image, {80, 60});
        if (shipped)
            QVERIFY(center != QColor(Qt::black));
        else
            QCOMPARE(center, QColor(Qt::black));
    }

    void learnsAspectAndDropsStaleResults() {
        const QString wide = solid(QStringLiteral("wide.png"), QSize(400, 100), Qt::red);
        const QString tall = solid(QStringLiteral("tall2.png"), QSize(100, 400), Qt::blue);
        FrameCanvas canvas(personal(QStringLiteral("a"), wide), bare(ArtworkFitMode::edgeToEdge));
        QCOMPARE(canvas.imageAspectRatio(), 1.5);
        canvas.resize(200, 200);
        canvas.show();
        // Replaced before the first decode lands: only the second painting may ever show.
        Artwork second = personal(QStringLiteral("b"), tall);
        second.aspectRatio = 0.7;
        canvas.setInputs(second, bare(ArtworkFitMode::edgeToEdge));
        QCOMPARE(canvas.imageAspectRatio(), 0.7);
        QSignalSpy ready(&canvas, &FrameCanvas::imageReady);
        QVERIFY(ready.wait(30000));
        QTest::qWait(50);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(canvas.imageAspectRatio(), 0.25);
        QVERIFY(probe::near(probe::at(canvas.frame(), {100, 100}), Qt::blue, 8));

        // Same artwork, other settings: rebuilt in place, nothing learnt is lost.
        canvas.setInputs(second, bare(ArtworkFitMode::edgeToEdge).copyWith({.bezelStyle = FrameBezelStyle::oak}));
        QVERIFY(canvas.isImageReady());
        QCOMPARE(canvas.imageAspectRatio(), 0.25);
        QVERIFY(probe::near(probe::at(canvas.frame(), {100, 100}), Qt::blue, 8));
        const QColor band = probe::at(canvas.frame(), {10, 100});
        QVERIFY2(band.red() > 140 && band.blue() < 110, qPrintable(probe::describe(band)));
    }

    // A recompose lets go of the stale frame before composing, so the new frame takes over its memory: a canvas never
    // holds two frames at once (at 4K each is 32 MiB).
    void recomposeReusesTheStaleFrame() {
        const Artwork art = personal(QStringLiteral("r"), solid(QStringLiteral("reuse.png"), QSize(400, 300), Qt::red));
        FrameCanvas canvas(art, bare(ArtworkFitMode::edgeToEdge));
        canvas.resize(1920, 1200);
        QSignalSpy ready(&canvas, &FrameCanvas::imageReady);
        canvas.show();
        QVERIFY(ready.count() > 0 || ready.wait(30000));
        const uchar* stale = canvas.frame().constBits();
        canvas.setInputs(art, bare(ArtworkFitMode::edgeToEdge).copyWith({.bezelStyle = FrameBezelStyle::oak}));
        const QImage fresh = canvas.frame();
        QCOMPARE(fresh.constBits(), stale);
        QVERIFY(probe::near(probe::at(fresh, {960, 600}), Qt::red, 8));
        QVERIFY(!probe::near(probe::at(fresh, {5, 600}), Qt::red, 8));
    }

    // Edge to edge, a picture's transparent parts show black, never the picture of an earlier frame whose memory
    // the new frame reuses.
    void transparentPictureShowsBlackOverAReusedFrame() {
        const QSize size(1920, 1200);
        QImage white(size, QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        QImage clear(size, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        QPainter(&clear).fillRect(960, 0, 960, 1200, Qt::blue);
        FrameLayers layers{.artwork = personal(QStringLiteral("c"), QString()),
                           .settings = bare(ArtworkFitMode::edgeToEdge),
                           .picture = {white, size, false},
                           .imageAspectRatio = 1.6};
        FrameComposer composer;
        const uchar* reused = nullptr;
        {
            const QImage earlier = composer.compose(layers, QSizeF(size), 1.0);
            QVERIFY(probe::near(probe::at(earlier, {480, 600}), Qt::white, 8));
            reused = earlier.constBits();
        }
        layers.picture = {clear, size, false};
        const QImage frame = composer.compose(layers, QSizeF(size), 1.0);
        QCOMPARE(frame.constBits(), reused);
        QVERIFY(probe::near(probe::at(frame, {480, 600}), Qt::black, 8));
        QVERIFY(probe::near(probe::at(frame, {1500, 600}), Qt::blue, 8));
    }

    void canvasGoneBeforeDecodeLands() {
        auto* canvas =
            new FrameCanvas(personal(QStringLiteral("z"), solid(QStringLiteral("z.png"), QSize(2000, 2000), Qt::red)),
                            bare(ArtworkFitMode::smartMat));
        canvas->resize(300, 200);
        canvas->show();
        delete canvas;
        // Let the decode finish and its result be delivered; a canvas that is still touched shows under ASan.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        QTest::qWait(50);
    }

    void plaqueSitsAboveTheBottom() {
        const QString path = solid(QStringLiteral("p.png"), QSize(300, 200), QColor(40, 40, 40));
        Artwork a = personal(QStringLiteral("pl"), path);
        a.artist = QStringLiteral("Someone");
        const QImage image = renderFramedPainting(
            a, bare(ArtworkFitMode::edgeToEdge).copyWith({.showMuseumPlaque = true}), QSize(800, 400), 1, 12);
        const MuseumPlaque plaque(a);
        const double bottom = 400 - 24 - 20;
        const double top = bottom - plaque.plateSize().height();
        // Brass just inside the plate's lower edge, the painting just below it.
        QVERIFY(probe::at(image, {400 - 100, bottom - 9}).red() > 120);
        QVERIFY(probe::at(image, {400, bottom + 15}).red() < 60);
        QVERIFY(probe::at(image, {400, top + 2}).red() > 120);
        QVERIFY(probe::at(image, {400 - 160 - 10, top + 10}).red() < 60);
    }
};

QTEST_MAIN(TestFrameCanvas)
#include "tst_frame_canvas.moc"
