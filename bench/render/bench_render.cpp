// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// Rendering costs against baselines measured in the same run:
//   P1 one cross-fade frame at 3840 x 2160 against memcpy of the same bytes (target <= 1.5x). The blend
//      reads two frames where memcpy reads one, so about 1.5x is the memory-bound floor; streaming stores
//      keep it there (medians 1.0x to 1.9x on a busy machine).
//   P2 decoding a 24-megapixel JPEG for a 3840 x 2160 screen against djpeg -scale (target <= 1.3x).
//      libjpeg-turbo decodes at the n/8 scale and each row is shrunk by area as it streams out, into a
//      huge-page-backed frame: no intermediate frame at the n/8 scale. Medians 0.45x to 0.8x on a busy
//      machine (Qt's reader with a smooth resize after it measured 1.3x to 1.8x).
//   P3 a cold 4K compose with every layer on against decode + one full-frame blit (target <= 2x)
#include "imaging/PaintingDecoder.h"
#include "presentation/views/CrossFadeFrameView.h"
#include "presentation/views/FrameCanvas.h"
#include "presentation/views/FrameComposer.h"
#include "presentation/views/PaintingCache.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace velanto;

namespace {

// Median of several runs, in milliseconds.
double timeMs(int runs, const std::function<void()>& work) {
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void report(const char* name, double figure, double baseline, double target) {
    const double ratio = figure / baseline;
    std::printf("%s: %.2f ms, baseline %.2f ms, ratio %.2fx (target <= %.1fx) %s\n", name, figure, baseline, ratio,
                target, ratio <= target ? "ok" : "MISSED");
}

// A painting-like picture: smooth gradients with fine noise, which JPEG cannot compress away.
QImage makePainting(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(40, 70, 120));
    g.setColorAt(0.5, QColor(200, 160, 90));
    g.setColorAt(1, QColor(60, 30, 20));
    p.fillRect(image.rect(), g);
    p.end();
    QRandomGenerator rng(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int n = int(rng.bounded(24)) - 12;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return image;
}

void benchCrossFade() {
    const QSize size(3840, 2160);
    QImage a = makePainting(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage b = a.mirrored(true, false);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    std::vector<uchar> copy(size_t(out.sizeInBytes()));
    double t = 0.1;
    const double blend = timeMs(30, [&] {
        blendFrames(a, b, t, out);
        t = std::fmod(t + 0.07, 1.0);
    });
    const double memcpyMs = timeMs(30, [&] { std::memcpy(copy.data(), a.constBits(), copy.size()); });
    report("P1 cross-fade frame 3840x2160", blend, memcpyMs, 1.5);
}

QSize coverTarget(const QSize& natural) {
    return FrameComposer::decodeSize(natural, QSizeF(3840, 2160), 1.0, ArtworkFitMode::samsungNoMat);
}

void benchDecode(const QString& jpeg) {
    const QSize natural(6000, 4000);
    const QSize target = coverTarget(natural);
    const double ours = timeMs(7, [&] {
        const DecodedPainting d = decodePainting(jpeg, coverTarget);
        if (!d.ok)
            std::printf("P2: decode failed\n");
    });
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (djpeg.isEmpty()) {
        std::printf("P2 decode 24 MP JPEG: %.2f ms to %dx%d; djpeg not found (install libjpeg-turbo-progs), no ratio\n",
                    ours, target.width(), target.height());
        return;
    }
    // libjpeg-turbo scales by n/8; like our decoder, take the smallest scale that still covers the target
    // (a smaller one would show a blurred painting). What remains above djpeg is the one smooth resize from
    // that scale to the exact size, which djpeg does not do.
    const int eighths = std::clamp(int(std::ceil(8.0 * target.width() / natural.width())), 1, 16);
    const QStringList args{QStringLiteral("-scale"),   QStringLiteral("%1/8").arg(eighths), QStringLiteral("-bmp"),
                           QStringLiteral("-outfile"), QStringLiteral("/dev/null"),         jpeg};
    bool failed = false;
    const double theirs = timeMs(7, [&] {
        QProcess process;
        process.start(djpeg, args);
        failed |= !process.waitForFinished(60000) || process.exitCode() != 0;
    });
    if (failed) {
        std::printf("P2 decode 24 MP JPEG: %.2f ms; djpeg failed to run, no ratio\n", ours);
        return;
    }
    std::printf("P2 decodes to %dx%d; djpeg -scale %d/8\n", target.width(), target.height(), eighths);
    report("P2 decode 24 MP JPEG for 3840x2160", ours, theirs, 1.3);
}

void benchCompose(const QString& jpeg) {
    Artwork art;
    art.id = QStringLiteral("bench");
    art.title = QStringLiteral("The Monet Family in Their Garden at Argenteuil");
    art.artist = QStringLiteral("Edouard Manet");
    art.year = QStringLiteral("1874");
    art.museum = QStringLiteral("The Metropolitan Museum of Art, New York");
    art.localFilePath = jpeg;
    const FrameSettings settings = FrameSettings::defaults().copyWith({.bezelStyle = FrameBezelStyle::walnut,
                                                                       .fitMode = ArtworkFitMode::smartMat,
                                                                       .showMuseumPlaque = true,
                                                                       .enableCanvasTexture = true,
                                                                       .enableAmbientDimming = true});
    const QSize screen(3840, 2160);
    {
        const FramePicture shown = PaintingCache::instance().picture(jpeg, FrameCanvas::defaultFallbackSource(),
                                                                     QSizeF(screen), 1.0, settings.fitMode);
        std::printf("P3 shows %dx%d%s\n", shown.image.width(), shown.image.height(),
                    shown.isFallback ? " (fallback)" : "");
    }
    // Cold: nothing cached, so the decode and the grain are done every time.
    const double cold = timeMs(5, [&] {
        PaintingCache::instance().dropAll();
        renderFramedPainting(art, settings, screen, 1.0, 20);
    });
    QImage frame(screen, QImage::Format_ARGB32_Premultiplied);
    QImage full(screen, QImage::Format_ARGB32_Premultiplied);
    full.fill(QColor(90, 80, 70));
    // The blit copies a whole frame unscaled: a scaled draw would make the baseline slower than a plain copy.
    const double baseline = timeMs(5, [&] {
        const DecodedPainting d = decodePainting(jpeg, [&](const QSize& n) {
            return FrameComposer::decodeSize(n, QSizeF(screen), 1.0, ArtworkFitMode::smartMat);
        });
        if (!d.ok)
            std::printf("P3: decode failed\n");
        QPainter p(&frame);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), full);
    });
    report("P3 cold compose 3840x2160, every layer", cold, baseline, 2.0);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString jpeg = dir.filePath(QStringLiteral("painting-24mp.jpg"));
    if (!makePainting(QSize(6000, 4000)).save(jpeg, "JPEG", 90)) {
        std::printf("could not write the test JPEG\n");
        return 1;
    }
    benchCrossFade();
    benchDecode(jpeg);
    benchCompose(jpeg);
    return 0;
}
