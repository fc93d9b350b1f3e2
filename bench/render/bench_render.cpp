// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// Rendering costs, each against the floor of the same work measured in the same run (paired runs interleaved):
//   P1  one 3840 x 2160 cross-fade frame as the program does it (the view's fade layer repainted through Qt into the
//       window's backing store) against memcpy of one frame (target <= 1.3x).
//   P2  a 24-megapixel JPEG decoded for a 3840 x 2160 screen against libjpeg-turbo in this process, at the same n/8
//       scale, same settings, into a buffer it keeps (target <= 1.2x); a synthetic painting and a real photograph.
//   P3  a cold 3840 x 2160 compose with every layer (nothing cached: decode, grain, every painter, the frame packed
//       in 24 bits as the program keeps it) against the same libjpeg-turbo decode plus one full-frame copy
//       (target <= 1.5x).
//   P3b the longest stretch the window thread is busy when a fade starts, the next frame already composed ahead as
//       the show does it (target <= 8 ms), measured in thread CPU time and shown beside wall time; and the time from
//       the rotation tick to the new painting's first fade frame (target <= 100 ms).
// Usage: bench_render [runs] [P1|P2|P3|P3b]   (QT_QPA_PLATFORM defaults to offscreen)
#include "../BenchHarness.h"
#include "imaging/FrameBlend.h"
#include "imaging/FrameMemory.h"
#include "imaging/JpegDecoder.h"
#include "imaging/PaintingDecoder.h"
#include "presentation/views/CrossFadeFrameView.h"
#include "presentation/views/FrameCanvas.h"
#include "presentation/views/FrameComposer.h"
#include "presentation/views/PaintingCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <jpeglib.h>
#include <vector>

using namespace velanto;

namespace {

const QSize screen4k(3840, 2160);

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

// A real photograph from Debian's mate-backgrounds (a Sony RX100 IV frame), cropped to 3:2 and brought to 6000 x 4000
// as a camera would store it. Empty when the package is not installed.
QString makeRealPhoto(const QTemporaryDir& dir) {
    const QString source = QStringLiteral("/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg");
    QImage photo(source);
    if (photo.isNull())
        return QString();
    const int width = photo.height() * 3 / 2;
    photo = photo.copy((photo.width() - width) / 2, 0, width, photo.height())
                .scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString path = dir.filePath(QStringLiteral("photo-24mp.jpg"));
    return photo.save(path, "JPEG", 92) ? path : QString();
}

// --- the libjpeg-turbo floor ---

struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void jpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Decodes `path` at the smallest n/8 covering `cover`, with the program's settings (accurate integer DCT, BGRA out),
// into `buffer`, which it keeps between calls. Returns the decoded size.
QSize libjpegDecode(const char* path, QSize cover, std::vector<uint8_t>& buffer) {
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return {};
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = jpegFail;
    QSize decoded;
    if (setjmp(error.jump) == 0) {
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_BGRA;
        info.dct_method = JDCT_ISLOW;
        // The same n/8 as the program picks.
        chooseJpegScale(info, cover);
        jpeg_start_decompress(&info);
        const size_t stride = size_t(info.output_width) * 4;
        buffer.resize(stride * info.output_height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW rows[16];
            for (int i = 0; i < 16; ++i)
                rows[i] = buffer.data() + stride * std::min<size_t>(info.output_scanline + i, info.output_height - 1);
            jpeg_read_scanlines(&info, rows, 16);
        }
        jpeg_finish_decompress(&info);
        decoded = QSize(int(info.output_width), int(info.output_height));
    }
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return decoded;
}

// --- P1 ---

// Counts paints of the view's widgets, so a frame is timed until it has really been painted.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* view) : _view(view) { qApp->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == _view || _view->isAncestorOf(static_cast<QWidget*>(watched))))
            ++paints;
        return false;
    }

private:
    QWidget* _view;
};

bool waitUntil(const std::function<bool()>& done, int ms = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

Artwork artworkFor(const QString& id, const QString& path) {
    Artwork art;
    art.id = id;
    art.title = QStringLiteral("The Monet Family in Their Garden at Argenteuil");
    art.artist = QStringLiteral("Edouard Manet");
    art.year = QStringLiteral("1874");
    art.museum = QStringLiteral("The Metropolitan Museum of Art, New York");
    art.localFilePath = path;
    art.aspectRatio = 1.5;
    return art;
}

FrameSettings everyLayer(ArtworkFitMode mode) {
    return FrameSettings::defaults().copyWith({.bezelStyle = FrameBezelStyle::walnut,
                                               .fitMode = mode,
                                               .showMuseumPlaque = true,
                                               .enableCanvasTexture = true,
                                               .enableAmbientDimming = true});
}

struct ShowWindow {
    QWidget window;
    CrossFadeFrameView* view;
    PaintCounter* counter;
    ShowWindow() {
        window.resize(screen4k);
        view = new CrossFadeFrameView(&window);
        view->setGeometry(QRect(QPoint(0, 0), screen4k));
        counter = new PaintCounter(view);
        window.show();
    }
    ~ShowWindow() { delete counter; }
    bool showFirst(const Artwork& art, const FrameSettings& settings) {
        view->setFrame(art, settings);
        const int before = counter->paints;
        return waitUntil([&] { return view->currentCanvas()->isImageReady() && counter->paints > before; });
    }
};

void benchFadeFrame(const QString& jpegA, const QString& jpegB, int runs) {
    ShowWindow show;
    const FrameSettings settings = everyLayer(ArtworkFitMode::edgeToEdge);
    if (!show.showFirst(artworkFor(QStringLiteral("a"), jpegA), settings)) {
        std::printf("P1: the first painting never showed\n");
        return;
    }
    show.view->setFrame(artworkFor(QStringLiteral("b"), jpegB), settings);
    if (!waitUntil([&] { return show.view->fadeAnimation().state() == QAbstractAnimation::Running; })) {
        std::printf("P1: the fade never started\n");
        return;
    }
    // The frames are driven by hand: every step sets the fade's time and lets Qt repaint, as the animation timer does.
    show.view->fadeAnimation().pause();
    int step = 0;
    auto frame = [&] {
        step = (step + 37) % (CrossFadeFrameView::fadeDurationMs - 1);
        const int before = show.counter->paints;
        show.view->fadeAnimation().setCurrentTime(step + 1);
        while (show.counter->paints == before)
            QCoreApplication::processEvents();
    };
    const size_t bytes = size_t(screen4k.width()) * size_t(screen4k.height()) * 4;
    std::vector<uchar> source(bytes, 0x5a), target(bytes, 0);
    auto copy = [&] { std::memcpy(target.data(), source.data(), bytes); };
    const bench::Pair pair = bench::interleaved(runs * 3, frame, copy);
    bench::report("P1 fade frame 3840x2160 (blend + backing store)", pair.ours, pair.baseline, 1.3);

    // For the notes: the blend alone, into a frame of its own.
    // Packed in 24 bits, as the program keeps composed frames.
    QImage a = packOpaqueFrameCopy(makePainting(screen4k));
    QImage b = a.mirrored(true, false);
    QImage out;
    double t = 0.1;
    const bench::Pair blend = bench::interleaved(
        runs * 3,
        [&] {
            blendFrames(a, b, t, out);
            t = std::fmod(t + 0.07, 1.0);
        },
        copy);
    bench::report("    (blend alone, for comparison)", blend.ours, blend.baseline, 1.3);
    show.view->fadeAnimation().stop();
}

// --- P2 ---

void benchDecode(const char* name, const QString& jpeg, int runs) {
    QImageReader probe(jpeg);
    const QSize natural = probe.size();
    auto coverTarget = [](const QSize& n) {
        return FrameComposer::decodeSize(n, QSizeF(screen4k), 1.0, ArtworkFitMode::edgeToEdge);
    };
    const QSize target = coverTarget(natural);
    const QByteArray path = QFile::encodeName(jpeg);
    std::vector<uint8_t> buffer;
    QSize scaled;
    bool failed = false;
    const bench::Pair pair = bench::interleaved(
        runs,
        [&] {
            const DecodedPainting d = decodePainting(jpeg, coverTarget);
            failed |= !d.ok || d.image.size() != target;
        },
        [&] { scaled = libjpegDecode(path.constData(), target, buffer); });
    if (failed || scaled.isEmpty()) {
        std::printf("%s: decode failed\n", name);
        return;
    }
    std::printf("%s: %dx%d to %dx%d; libjpeg-turbo at the same n/8 gives %dx%d\n", name, natural.width(),
                natural.height(), target.width(), target.height(), scaled.width(), scaled.height());
    bench::report(name, pair.ours, pair.baseline, 1.2);
}

// --- P3 ---

void benchCompose(const char* name, const QString& jpeg, ArtworkFitMode mode, int runs) {
    const Artwork art = artworkFor(QStringLiteral("bench"), jpeg);
    const FrameSettings settings = everyLayer(mode);
    const QSize natural = QImageReader(jpeg).size();
    const QSize target = FrameComposer::decodeSize(natural, QSizeF(screen4k), 1.0, mode);
    const QByteArray path = QFile::encodeName(jpeg);
    std::vector<uint8_t> buffer;
    const size_t bytes = size_t(screen4k.width()) * size_t(screen4k.height()) * 4;
    std::vector<uchar> full(bytes, 0x46), frame(bytes, 0);
    bool failed = false;
    const bench::Pair pair = bench::interleaved(
        runs,
        [&] {
            // Cold: nothing cached, so the decode and the grain are done every time. The program keeps the frame
            // packed in 24 bits.
            PaintingCache::instance().dropAll();
            failed |= packOpaqueFrame(renderFramedPainting(art, settings, screen4k, 1.0, 20)).isNull();
        },
        [&] {
            failed |= libjpegDecode(path.constData(), target, buffer).isEmpty();
            std::memcpy(frame.data(), full.data(), bytes);
        });
    if (failed) {
        std::printf("%s: failed\n", name);
        return;
    }
    bench::report(name, pair.ours, pair.baseline, 1.5);
}

// --- P3b ---

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Beats every millisecond on the window thread; the longest gap between two beats is the longest time it was busy.
class Heartbeat : public QObject {
public:
    Heartbeat() {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setInterval(1);
        connect(&_timer, &QTimer::timeout, this, [this] { beat(); });
    }
    void start() {
        _wall.start();
        _lastWall = 0;
        _lastCpu = threadCpuMs();
        longestWall = longestCpu = 0;
        _timer.start();
    }
    void stop() {
        beat();
        _timer.stop();
    }
    void beat() {
        const double wall = double(_wall.nsecsElapsed()) / 1e6, cpu = threadCpuMs();
        longestWall = std::max(longestWall, wall - _lastWall);
        longestCpu = std::max(longestCpu, cpu - _lastCpu);
        _lastWall = wall;
        _lastCpu = cpu;
    }
    double longestWall = 0, longestCpu = 0;

private:
    QTimer _timer;
    QElapsedTimer _wall;
    double _lastWall = 0, _lastCpu = 0;
};

void benchFadeStart(const QString& jpegA, const QString& jpegB, int runs) {
    bench::Samples cpu, wall, tickToFade;
    const FrameSettings settings = everyLayer(ArtworkFitMode::edgeToEdge);
    for (int run = 0; run < runs; ++run) {
        PaintingCache::instance().dropAll();
        ShowWindow show;
        const QString first = run % 2 ? jpegB : jpegA, next = run % 2 ? jpegA : jpegB;
        if (!show.showFirst(artworkFor(QStringLiteral("first"), first), settings)) {
            std::printf("P3b: the first painting never showed\n");
            return;
        }
        const Artwork upcoming = artworkFor(QStringLiteral("next"), next);
        // What the show does a little before the painting changes: compose the next frame on a worker.
        show.view->composeAhead(upcoming, settings);
        if (!waitUntil([] { return PaintingCache::instance().hasUpcomingFrame(); })) {
            std::printf("P3b: the next frame was never composed ahead\n");
            return;
        }
        Heartbeat heartbeat;
        heartbeat.start();
        const int before = show.counter->paints;
        QElapsedTimer sinceTick;
        // The rotation tick.
        QTimer::singleShot(0, show.view, [&] {
            sinceTick.start();
            show.view->setFrame(upcoming, settings);
        });
        // The fade has started once its first blended frame is painted.
        const bool started = waitUntil([&] {
            return show.view->fadeAnimation().state() == QAbstractAnimation::Running &&
                   show.view->fadeAnimation().currentTime() > 0 && show.counter->paints > before;
        });
        const double fadeIn = double(sinceTick.nsecsElapsed()) / 1e6;
        heartbeat.stop();
        if (!started) {
            std::printf("P3b: the fade never started\n");
            return;
        }
        show.view->fadeAnimation().stop();
        cpu.values.push_back(heartbeat.longestCpu);
        wall.values.push_back(heartbeat.longestWall);
        tickToFade.values.push_back(fadeIn);
    }
    bench::reportLimit("P3b longest window-thread stretch at a fade start, thread CPU", cpu, 8.0, "ms");
    bench::reportLimit("    (the same stretch in wall time)", wall, 8.0, "ms");
    bench::reportLimit("P3b rotation tick to the new painting's first fade frame", tickToFade, 100.0, "ms");
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 7;
    QTemporaryDir dir;
    const QString synthetic = dir.filePath(QStringLiteral("painting-24mp.jpg"));
    if (!makePainting(QSize(6000, 4000)).save(synthetic, "JPEG", 90)) {
        std::printf("could not write the test JPEG\n");
        return 1;
    }
    const QString photo = makeRealPhoto(dir);
    if (photo.isEmpty())
        std::printf("mate-backgrounds is not installed: the real photograph is left out\n");
    const QString second = photo.isEmpty() ? synthetic : photo;

    // An optional second argument picks figures by name: "P1", "P2", "P3" (also P3b) or "P3b".
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    auto wanted = [&](const char* name) { return only.isEmpty() || QByteArray(name).startsWith(only); };
    if (wanted("P1"))
        benchFadeFrame(synthetic, second, runs);
    if (wanted("P2")) {
        benchDecode("P2 decode synthetic 24 MP JPEG for 3840x2160", synthetic, runs);
        if (!photo.isEmpty())
            benchDecode("P2 decode real 24 MP photograph for 3840x2160", photo, runs);
    }
    if (wanted("P3")) {
        benchCompose("P3 cold compose 3840x2160 edge to edge, every layer", second, ArtworkFitMode::edgeToEdge, runs);
        benchCompose("P3 cold compose 3840x2160 on the mat, every layer", second, ArtworkFitMode::smartMat, runs);
    }
    if (wanted("P3b"))
        benchFadeStart(synthetic, second, runs);
    return 0;
}
