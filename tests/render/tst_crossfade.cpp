// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "RenderProbe.h"
#include "presentation/views/CrossFadeFrameView.h"
#include "presentation/views/FrameCanvas.h"
#include "presentation/views/PaintingCache.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace velanto;

class TestCrossFade : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;

    Artwork solidArtwork(const QString& id, QColor color) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(color);
        const QString path = _dir.filePath(id + QStringLiteral(".png"));
        image.save(path);
        Artwork a;
        a.id = id;
        a.localFilePath = path;
        return a;
    }

    static FrameSettings plain() {
        return FrameSettings::defaults().copyWith(
            {.bezelStyle = FrameBezelStyle::none, .enableCanvasTexture = false, .enableAmbientDimming = false});
    }

    // Every pixel of `frame` as the window shows it (the grab may be larger than the view).
    static bool sameOnScreen(const QImage& shown, const QImage& frame) {
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (shown.pixel(x, y) != frame.pixel(x, y)) {
                    qWarning("pixel %d,%d: %08x on screen, %08x in the frame", x, y, shown.pixel(x, y),
                             frame.pixel(x, y));
                    return false;
                }
        return true;
    }

private slots:
    void blendIsALinearMix() {
        QImage from(8, 2, QImage::Format_ARGB32_Premultiplied), to(8, 2, QImage::Format_ARGB32_Premultiplied);
        from.fill(QColor(200, 0, 100));
        to.fill(QColor(0, 200, 40));
        QImage out;
        blendFrames(from, to, 0.0, out);
        QCOMPARE(out, from);
        blendFrames(from, to, 1.0, out);
        QCOMPARE(out, to);
        blendFrames(from, to, 0.5, out);
        QVERIFY2(probe::near(out.pixelColor(7, 1), QColor(100, 100, 70), 1),
                 qPrintable(probe::describe(out.pixelColor(7, 1))));
        blendFrames(from, to, 0.25, out);
        QVERIFY(probe::near(out.pixelColor(3, 0), QColor(150, 50, 85), 1));
    }

    // The vector paths work in blocks after an unaligned head; every byte must still follow the formula.
    void blendMatchesTheFormulaOnEveryByte() {
        QImage from(37, 5, QImage::Format_ARGB32_Premultiplied), to(37, 5, QImage::Format_ARGB32_Premultiplied);
        QRandomGenerator rng(3);
        for (QImage* image : {&from, &to})
            for (int y = 0; y < image->height(); ++y)
                for (int x = 0; x < image->width(); ++x) {
                    const int a = int(rng.bounded(256));
                    image->setPixel(
                        x, y, qRgba(int(rng.bounded(a + 1)), int(rng.bounded(a + 1)), int(rng.bounded(a + 1)), a));
                }
        QImage out;
        for (double t : {0.1, 0.5, 0.93}) {
            blendFrames(from, to, t, out);
            const int w = int(t * 256 + 0.5);
            for (int y = 0; y < out.height(); ++y) {
                const uchar* a = from.constScanLine(y);
                const uchar* b = to.constScanLine(y);
                const uchar* o = out.constScanLine(y);
                for (int i = 0; i < out.width() * 4; ++i)
                    QVERIFY2(o[i] == uchar((a[i] * (256 - w) + b[i] * w) >> 8),
                             qPrintable(QStringLiteral("t %1, row %2, byte %3").arg(t).arg(y).arg(i)));
            }
        }
    }

    // Blending into a larger image: only the asked region changes, each pixel as the plain blend has it.
    void blendIntoWritesOnlyTheRegion() {
        QImage from(20, 10, QImage::Format_RGB32), to(20, 10, QImage::Format_RGB32);
        from.fill(QColor(200, 0, 100));
        to.fill(QColor(0, 200, 40));
        QImage target(40, 30, QImage::Format_RGB32);
        target.fill(Qt::black);
        const QPoint offset(7, 5);
        // Half the frame is asked for, and a strip that lies outside it.
        const QRegion area = QRegion(QRect(offset, QSize(10, 10))) + QRegion(QRect(0, 0, 40, 2));
        QVERIFY(blendFramesInto(from, to, 0.25, target, offset, area));
        QImage expected;
        blendFrames(from, to, 0.25, expected);
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                const bool inside = QRect(offset, QSize(10, 10)).contains(x, y);
                const QRgb want = inside ? expected.pixel(x - offset.x(), y - offset.y()) : qRgb(0, 0, 0);
                QVERIFY2(target.pixel(x, y) == want, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        QImage small(4, 4, QImage::Format_RGB32);
        QVERIFY(!blendFramesInto(small, to, 0.5, target, offset, area));
    }

    // Composed frames are packed in 24 bits; every instruction path must blend them byte for byte as the plain
    // formula does on the 32-bit frames they came from, with the fourth byte 255, at any width and row offset.
    void packedBlendMatchesTheFormula_data() {
        QTest::addColumn<int>("widest");
        QTest::addColumn<int>("width");
        for (const auto& [name, level] :
             {std::pair{"best", BlendInstructions::best}, std::pair{"avx2", BlendInstructions::avx2},
              std::pair{"ssse3", BlendInstructions::ssse3}, std::pair{"plain", BlendInstructions::plain}})
            for (int width : {1, 7, 23, 38, 517})
                QTest::addRow("%s, %d px", name, width) << int(level) << width;
    }

    void packedBlendMatchesTheFormula() {
        QFETCH(int, widest);
        QFETCH(int, width);
        setBlendInstructions(BlendInstructions(widest));
        const auto restore = qScopeGuard([] { setBlendInstructions(BlendInstructions::best); });
        QImage from(width, 3, QImage::Format_RGB32), to(width, 3, QImage::Format_RGB32);
        QRandomGenerator rng{quint32(width)};
        for (QImage* image : {&from, &to})
            for (int y = 0; y < image->height(); ++y)
                for (int x = 0; x < image->width(); ++x)
                    image->setPixel(x, y, rng.generate() | 0xff000000u);
        const QImage packedFrom = packOpaqueFrameCopy(from), packedTo = packOpaqueFrameCopy(to);
        QCOMPARE(packedTo.format(), QImage::Format_BGR888);
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < to.width(); ++x)
                QCOMPARE(packedTo.pixel(x, y), to.pixel(x, y));

        auto expectBlend = [&](const QImage& out, QPoint at, int w) {
            for (int y = 0; y < to.height(); ++y) {
                const uchar* a = from.constScanLine(y);
                const uchar* b = to.constScanLine(y);
                const uchar* o = out.constScanLine(y + at.y()) + at.x() * 4;
                for (int i = 0; i < width * 4; ++i) {
                    const uchar want = i % 4 == 3 ? 255 : uchar((a[i] * (256 - w) + b[i] * w) >> 8);
                    if (o[i] != want)
                        return QStringLiteral("weight %1, row %2, byte %3: %4, want %5")
                            .arg(w)
                            .arg(y)
                            .arg(i)
                            .arg(o[i])
                            .arg(want);
                }
            }
            return QString();
        };
        QImage out;
        // An odd column in a wider target starts the stores off their alignment.
        QImage target(width + 9, 5, QImage::Format_RGB32);
        const QPoint offset(3, 1);
        for (double t : {0.0, 0.1, 0.5, 0.93, 1.0}) {
            const int w = int(t * 256 + 0.5);
            blendFrames(packedFrom, packedTo, t, out);
            QCOMPARE(out.format(), QImage::Format_RGB32);
            QString fault = expectBlend(out, QPoint(0, 0), w);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            target.fill(Qt::black);
            QVERIFY(blendFramesInto(packedFrom, packedTo, t, target, offset, QRegion(target.rect())));
            fault = expectBlend(target, offset, w);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QCOMPARE(target.pixel(offset.x() - 1, offset.y()), qRgb(0, 0, 0));
            QCOMPARE(target.pixel(offset.x() + width, offset.y()), qRgb(0, 0, 0));
        }
        // One frame drawn alone (a plain repaint) is that frame.
        target.fill(Qt::black);
        QVERIFY(blendFramesInto(packedTo, packedTo, 1.0, target, offset, QRegion(target.rect())));
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(target.pixel(x + offset.x(), y + offset.y()), to.pixel(x, y));
        // A packed frame does not blend with a 32-bit one.
        QVERIFY(!blendFramesInto(from, packedTo, 0.5, target, offset, QRegion(target.rect())));
    }

    void keyJoinsIdAndFitMode() {
        Artwork a;
        a.id = QStringLiteral("free-kensett-the-sea");
        QCOMPARE(CrossFadeFrameView::keyFor(a, plain().copyWith({.fitMode = ArtworkFitMode::smartMat})),
                 QStringLiteral("free-kensett-the-sea_smartMat"));
    }

    void onlyIdentityChangesCrossFade() {
        QVERIFY(_dir.isValid());
        PaintingCache::instance().dropAll();
        CrossFadeFrameView view;
        view.setHourClock([] { return 12; });
        view.resize(200, 150);
        view.show();
        const Artwork red = solidArtwork(QStringLiteral("red"), Qt::red);
        view.setFrame(red, plain());
        QPointer<FrameCanvas> first = view.currentCanvas();
        QVERIFY(first);
        QVERIFY(!view.isFading());
        QTRY_VERIFY_WITH_TIMEOUT(first->isImageReady(), 30000);

        // Bezel, mat, plaque or texture: the same canvas, updated in place.
        view.setFrame(red, plain().copyWith({.bezelStyle = FrameBezelStyle::oak, .enableCanvasTexture = true}));
        QCOMPARE(view.currentCanvas(), first);
        QVERIFY(!view.isFading());
        QCOMPARE(view.currentCanvas()->settings().bezelStyle, FrameBezelStyle::oak);

        QCOMPARE(view.fadeAnimation().duration(), 1800);
        QCOMPARE(view.fadeAnimation().easingCurve().type(), QEasingCurve::InOutSine);

        // A new painting: a new canvas and a fade from red that starts once blue is decoded.
        const QColor redShown = probe::at(view.currentFrame(), {100, 75});
        // Held the moment it starts: a stalled test thread must not find the fade already over.
        bool fadeRan = false;
        const auto hold = connect(&view.fadeAnimation(), &QAbstractAnimation::stateChanged, this,
                                  [&](QAbstractAnimation::State state) {
                                      if (state == QAbstractAnimation::Running) {
                                          fadeRan = true;
                                          view.fadeAnimation().pause();
                                      }
                                  });
        view.setFrame(solidArtwork(QStringLiteral("blue"), Qt::blue), plain());
        QVERIFY(first.isNull());
        QVERIFY(view.isFading());
        QTRY_VERIFY_WITH_TIMEOUT(fadeRan, 30000);
        disconnect(hold);
        QCOMPARE(view.fadeAnimation().state(), QAbstractAnimation::Paused);
        view.fadeAnimation().setCurrentTime(900);
        const double t = view.fadeAnimation().currentValue().toDouble();
        QVERIFY(qAbs(t - 0.5) < 0.01);
        const QColor mid = probe::at(view.currentFrame(), {100, 75});
        QVERIFY2(probe::near(mid, QColor((redShown.red() + 0) / 2, 0, (redShown.blue() + 255) / 2), 3),
                 qPrintable(probe::describe(mid)));
        // What reaches the window: the fade layer blends into the backing store itself, every pixel as the blend.
        view.repaint();
        const QImage shown = view.screen()->grabWindow(view.winId()).toImage();
        QVERIFY(!shown.isNull());
        QVERIFY2(probe::near(probe::at(shown, {100, 75}), mid, 1),
                 qPrintable(probe::describe(probe::at(shown, {100, 75}))));
        QVERIFY(sameOnScreen(shown, view.currentFrame()));
        view.fadeAnimation().setCurrentTime(1800);
        QTRY_VERIFY_WITH_TIMEOUT(!view.isFading(), 30000);
        QVERIFY(probe::near(probe::at(view.currentFrame(), {100, 75}), Qt::blue, 2));
        // Red's decode went with its canvas; blue's stays for the canvas that shows it.
        QCOMPARE(PaintingCache::instance().paintingCount(), 1);
        // The canvas alone: its packed frame written into the backing store is the frame as composed.
        QCOMPARE(view.currentFrame().format(), QImage::Format_BGR888);
        view.repaint();
        QVERIFY(sameOnScreen(view.screen()->grabWindow(view.winId()).toImage(), view.currentFrame()));

        // The fit mode is part of the identity too.
        QPointer<FrameCanvas> blue = view.currentCanvas();
        view.setFrame(blue->artwork(), plain().copyWith({.fitMode = ArtworkFitMode::smartMat}));
        QVERIFY(blue.isNull());
        QVERIFY(view.isFading());
    }
};

QTEST_MAIN(TestCrossFade)
#include "tst_crossfade.moc"
