// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "RenderProbe.h"
#include "presentation/views/CrossFadeFrameView.h"
#include "presentation/views/FrameCanvas.h"

#include <QPointer>
#include <QRandomGenerator>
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

    void keyJoinsIdAndFitMode() {
        Artwork a;
        a.id = QStringLiteral("free-kensett-the-sea");
        QCOMPARE(CrossFadeFrameView::keyFor(a, plain().copyWith({.fitMode = ArtworkFitMode::smartMat})),
                 QStringLiteral("free-kensett-the-sea_smartMat"));
    }

    void onlyIdentityChangesCrossFade() {
        QVERIFY(_dir.isValid());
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
        // What reaches the window: the fade layer blends into the backing store itself.
        view.repaint();
        const QImage shown = view.screen()->grabWindow(view.winId()).toImage();
        QVERIFY(!shown.isNull());
        QVERIFY2(probe::near(probe::at(shown, {100, 75}), mid, 1),
                 qPrintable(probe::describe(probe::at(shown, {100, 75}))));
        QVERIFY(probe::near(probe::at(shown, {3, 140}), probe::at(view.currentFrame(), {3, 140}), 1));
        view.fadeAnimation().setCurrentTime(1800);
        QTRY_VERIFY_WITH_TIMEOUT(!view.isFading(), 30000);
        QVERIFY(probe::near(probe::at(view.currentFrame(), {100, 75}), Qt::blue, 2));

        // The fit mode is part of the identity too.
        QPointer<FrameCanvas> blue = view.currentCanvas();
        view.setFrame(blue->artwork(), plain().copyWith({.fitMode = ArtworkFitMode::smartMat}));
        QVERIFY(blue.isNull());
        QVERIFY(view.isFading());
    }
};

QTEST_MAIN(TestCrossFade)
#include "tst_crossfade.moc"
