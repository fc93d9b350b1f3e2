// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// The program as a whole, each figure against a bare Qt program built in the same tree and run in the same round:
//   P4 start to the first painted window, and to the painting itself visible, against a bare Qt window's first paint
//      (targets <= 1.3x and <= 2.0x); paired runs interleaved.
//   M1 resident memory of a 4K show in each screen's process (the main one and a secondary), with the built-in
//      paintings and with 3840x2160 photographs (made from mate-backgrounds' photographs, as museum downloads are
//      stored): one painting standing, once settled (target <= 110 MiB), and the peak of a run whose paintings change
//      every 4 s, start-up included (target <= 130 MiB). Needs an X server with two 3840x2160 monitors.
//   PEER beside Debian's image viewer feh on the same photographs: slideshow CPU and memory, first picture (no target).
//   W1 the same 4K show on Wayland (a headless sway) against X11: resident memory (target <= 1.3x) and the GL
//      libraries loaded (none needed). Needs sway.
//   P5 sitting in the tray with a real tray host (trayer) and a long idle timeout: CPU (target <= 0.03 % of a core),
//      RSS and PSS against a bare Qt tray program (targets <= 1.2x), sampled through the whole run. Needs X.
// scripts/bench.sh runs it under Xvfb. Usage: bench_program [start-runs] [tray-seconds] [show-seconds]
// BENCH_PARTS=start,memory,wayland,peers,tray (any of them, comma-separated) runs only those parts.
#include "../BenchHarness.h"
#include "core/models/Artwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace {

// Its own configuration and cache, with `settings` as the stored settings when given.
QProcessEnvironment isolated(const QTemporaryDir& dir, const QByteArray& settings = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    // The timing points: velanto reports its first frame and the painting shown as render debug lines.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("velanto.render.debug=true"));
    if (!settings.isEmpty()) {
        QDir().mkpath(dir.filePath(QStringLiteral("config/velanto")));
        QFile file(dir.filePath(QStringLiteral("config/velanto/settings.json")));
        if (file.open(QIODevice::WriteOnly))
            file.write(settings);
    }
    return environment;
}

// Real photographs from Debian's mate-backgrounds, each brought to 3840 x 2160 as museum downloads are stored (the
// largest one cut into several views, the others enlarged) and saved as JPEG, quality 90. Empty when the package is
// missing.
QStringList makeFourKPaintings(const QTemporaryDir& dir) {
    const QString root = QStringLiteral("/usr/share/backgrounds/mate/");
    const QSize target(3840, 2160);
    QStringList written;
    auto save = [&](const QImage& image) {
        const QString path = dir.filePath(QStringLiteral("painting-%1.jpg").arg(written.size()));
        if (!image.isNull() && image.save(path, "JPEG", 90))
            written << path;
    };
    const QImage large(root + QStringLiteral("abstract/Elephants_5640x3172.jpg"));
    if (!large.isNull()) {
        // Four 3840 x 2160 windows of the 24-megapixel frame: full photographic detail, no enlarging.
        for (const QPoint& at : {QPoint(0, 0), QPoint(1800, 1012), QPoint(900, 500), QPoint(1800, 0)})
            save(large.copy(QRect(at, target)));
    }
    for (const char* name : {"nature/Garden.jpg", "nature/Storm.jpg", "nature/GreenMeadow.jpg", "nature/Dune.jpg"}) {
        const QImage photo(root + QLatin1String(name));
        if (!photo.isNull())
            save(photo.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                     .copy(QRect(QPoint(0, 0), target)));
    }
    return written;
}

// The largest photograph brought to 6000 x 4000 as a 24-megapixel camera stores it. Empty when missing.
QString makeLargePhotograph(const QTemporaryDir& dir) {
    QImage photo(QStringLiteral("/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg"));
    if (photo.isNull())
        return QString();
    const int width = photo.height() * 3 / 2;
    photo = photo.copy((photo.width() - width) / 2, 0, width, photo.height())
                .scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString path = dir.filePath(QStringLiteral("photo-24mp.jpg"));
    return photo.save(path, "JPEG", 92) ? path : QString();
}

// Stores `paintings` as the user's own artworks and marks every built-in painting as shown in this round, so the
// show plays the 4K paintings first, one after another.
void storeOwnPaintings(const QTemporaryDir& dir, const QStringList& paintings) {
    QDir().mkpath(dir.filePath(QStringLiteral("config/velanto")));
    QDir().mkpath(dir.filePath(QStringLiteral("cache/velanto")));
    velanto::Json custom = velanto::Json::array();
    int i = 0;
    for (const QString& path : paintings) {
        velanto::Artwork art;
        art.id = QStringLiteral("custom_bench_%1").arg(i++);
        art.title = art.id;
        art.artist = QStringLiteral("Bench");
        art.localFilePath = path;
        art.aspectRatio = 16.0 / 9.0;
        art.isUserCustom = true;
        custom.push_back(art.toJson());
    }
    velanto::Json shown = velanto::Json::array();
    for (const velanto::Artwork& art : velanto::builtInCatalogue())
        shown.push_back(art.id.toStdString());
    QFile c(dir.filePath(QStringLiteral("config/velanto/custom_artworks.json")));
    QFile h(dir.filePath(QStringLiteral("cache/velanto/shown_history.json")));
    if (c.open(QIODevice::WriteOnly))
        c.write(QByteArray::fromStdString(custom.dump()));
    if (h.open(QIODevice::WriteOnly))
        h.write(QByteArray::fromStdString(shown.dump()));
}

// Milliseconds from the process start to each marker line, in order; -1 for a marker never seen.
std::vector<double> startTimes(const QString& program, const QStringList& arguments, const QStringList& markers) {
    QTemporaryDir dir;
    QProcess process;
    process.setProcessEnvironment(isolated(dir));
    process.setProcessChannelMode(QProcess::MergedChannels);
    std::vector<double> times(size_t(markers.size()), -1);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray output;
    qsizetype next = 0;
    while (next < markers.size() && process.waitForReadyRead(30000)) {
        output += process.readAll();
        while (next < markers.size() && output.contains(markers[next].toUtf8()))
            times[size_t(next++)] = double(clock.nsecsElapsed()) / 1e6;
    }
    process.kill();
    process.waitForFinished(10000);
    return times;
}

struct Usage {
    double cpuSeconds = 0;
    double rssMiB = 0;
    double peakRssMiB = 0;
    double pssMiB = 0;
    int threads = 0;
};

double kibField(const QByteArray& text, const char* name) {
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith(name))
            return line.mid(qsizetype(strlen(name))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

QByteArray readProc(qint64 pid, const char* what) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(what)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Usage usageOf(qint64 pid) {
    Usage usage;
    const QByteArray stat = readProc(pid, "stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the command name.
    if (fields.size() > 13)
        usage.cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
    const QByteArray status = readProc(pid, "status");
    usage.rssMiB = kibField(status, "VmRSS:");
    usage.peakRssMiB = kibField(status, "VmHWM:");
    usage.threads = int(kibField(status, "Threads:") * 1024);
    usage.pssMiB = kibField(readProc(pid, "smaps_rollup"), "Pss:");
    return usage;
}

std::vector<qint64> childrenOf(qint64 parent) {
    std::vector<qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QByteArray stat = readProc(pid, "stat");
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == parent)
            children.push_back(pid);
    }
    return children;
}

void benchStart(int runs) {
    bench::Samples window, painting, bare;
    for (int i = 0; i < runs; ++i) {
        const std::vector<double> ours = startTimes(
            QStringLiteral(VELANTO_EXE), {}, {QStringLiteral("first frame painted"), QStringLiteral("painting shown")});
        const std::vector<double> theirs =
            startTimes(QStringLiteral(BARE_WINDOW_EXE), {}, {QStringLiteral("first frame painted")});
        if (ours[0] < 0 || ours[1] < 0 || theirs[0] < 0) {
            std::printf("P4: a program did not report its first frame\n");
            return;
        }
        window.values.push_back(ours[0]);
        painting.values.push_back(ours[1]);
        bare.values.push_back(theirs[0]);
    }
    bench::report("P4 start to the first painted window", window, bare, 1.3);
    bench::report("P4 start to the painting visible", painting, bare, 2.0);
}

// Xvfb monitors as "WxH" texts, from xrandr.
QStringList monitors() {
    QProcess xrandr;
    xrandr.start(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
    if (!xrandr.waitForFinished(10000))
        return {};
    QStringList sizes;
    for (const QByteArray& line : xrandr.readAllStandardOutput().split('\n')) {
        // " 0: +*VIRTUAL-0 3840/1016x2160/571+0+0  VIRTUAL-0"
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 3 && parts[0].endsWith(':')) {
            const QList<QByteArray> geometry = parts[2].split('x');
            if (geometry.size() == 2)
                sizes << QStringLiteral("%1x%2").arg(QString::fromLatin1(geometry[0].split('/').first()),
                                                     QString::fromLatin1(geometry[1].split('/').first()));
        }
    }
    return sizes;
}

// Started like the show: `environment` picks the platform; the process's own memory and its secondaries', sampled
// every 200 ms after the first painting for `seconds`; the first `settle` seconds are left out of the samples.
struct ShowSamples {
    std::map<qint64, bench::Samples> rss, pss;
    std::map<qint64, double> peak; // VmHWM at the end, start-up included
    std::map<qint64, QByteArray> maps;
    qint64 main = 0;
    bool shown = false;
};

ShowSamples sampleShow(const QProcessEnvironment& environment, int seconds, int settle) {
    ShowSamples out;
    QProcess show;
    show.setProcessEnvironment(environment);
    show.setProcessChannelMode(QProcess::MergedChannels);
    show.start(QStringLiteral(VELANTO_EXE), {QStringLiteral("--screensaver")});
    QByteArray output;
    while (!output.contains("painting shown") && show.waitForReadyRead(30000))
        output += show.readAll();
    if (!output.contains("painting shown")) {
        std::printf("the show never appeared:\n%s\n", output.right(2000).constData());
        show.kill();
        show.waitForFinished(10000);
        return out;
    }
    out.shown = true;
    out.main = show.processId();
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> all;
    while (clock.elapsed() < (settle + seconds) * 1000) {
        QThread::msleep(200);
        show.readAll();
        all = childrenOf(show.processId());
        all.push_back(show.processId());
        if (clock.elapsed() < settle * 1000)
            continue;
        for (qint64 pid : all) {
            const Usage usage = usageOf(pid);
            if (usage.rssMiB > 0) {
                out.rss[pid].values.push_back(usage.rssMiB);
                out.pss[pid].values.push_back(usage.pssMiB);
            }
        }
    }
    for (qint64 pid : all) {
        out.peak[pid] = usageOf(pid).peakRssMiB;
        out.maps[pid] = readProc(pid, "maps");
    }
    show.kill();
    show.waitForFinished(10000);
    return out;
}

QProcessEnvironment showEnvironment(const QTemporaryDir& dir, int cycleSeconds, const QStringList& paintings,
                                    const char* monitorMode) {
    QProcessEnvironment environment = isolated(dir, QStringLiteral(R"({"monitorMode": "%1", "autoCycleSeconds": %2,
                                         "idleTimeoutMinutes": 60, "onboardingCompleted": true})")
                                                        .arg(QLatin1String(monitorMode))
                                                        .arg(cycleSeconds)
                                                        .toUtf8());
    if (!paintings.isEmpty())
        storeOwnPaintings(dir, paintings);
    return environment;
}

// How long a large decode and a released frame stay after a painting is up (the canvas's grace for changes made in
// place, then the frame pool's): a painting standing is measured after them.
constexpr int standingSettleSeconds = 10;

// `cycleSeconds` apart the show changes paintings: 4 for samples that span several cross-fades, 600 for one painting.
// One painting standing is judged by its resident memory once settled; changing paintings by the peak of the whole
// run, start-up included.
void benchShowMemory(int seconds, int cycleSeconds, const QStringList& paintings) {
    const QStringList screens = monitors();
    if (screens.size() < 2 || screens[0] != QLatin1String("3840x2160") || screens[1] != QLatin1String("3840x2160")) {
        std::printf("M1: needs an X server with two 3840x2160 monitors (found: %s); left out\n",
                    qPrintable(screens.join(QLatin1Char(' '))));
        return;
    }
    QTemporaryDir dir;
    const bool standing = cycleSeconds >= seconds;
    const ShowSamples show = sampleShow(showEnvironment(dir, cycleSeconds, paintings, "allMonitors"), seconds,
                                        standing ? standingSettleSeconds : 0);
    if (!show.shown)
        return;
    const QString phase =
        (standing ? QStringLiteral("with one painting standing") : QStringLiteral("while paintings change")) +
        (paintings.isEmpty() ? QStringLiteral(" (built-in paintings)") : QStringLiteral(" (3840x2160 photographs)"));
    const double limit = standing ? 110 : 130;
    for (const auto& [pid, rss] : show.rss) {
        const char* name = pid == show.main ? "main screen's process" : "secondary screen's process";
        std::printf("M1 %s (pid %lld): RSS median %.1f MiB, max sampled %.1f MiB, peak since start %.1f MiB; PSS "
                    "median %.1f MiB, max %.1f MiB\n",
                    name, qlonglong(pid), rss.median(), rss.max(), show.peak.at(pid), show.pss.at(pid).median(),
                    show.pss.at(pid).max());
        bench::Samples figure;
        figure.values.push_back(standing ? rss.max() : show.peak.at(pid));
        bench::reportLimit(qPrintable(QStringLiteral("M1 %1 %2 resident memory of a 4K show %3")
                                          .arg(QLatin1String(name),
                                               standing ? QStringLiteral("largest") : QStringLiteral("peak"), phase)),
                           figure, limit, "MiB");
    }
    if (show.rss.size() < 2)
        std::printf("M1: no secondary display process was seen\n");
}

// A headless sway with one 3840 x 2160 output, for the Wayland side of W1; stopped with the object. sway refuses to
// run as root: then it runs as nobody, in a runtime folder of nobody's.
class HeadlessSway {
public:
    bool start() {
        if (QStandardPaths::findExecutable(QStringLiteral("sway")).isEmpty() || !_dir.isValid())
            return false;
        const QString config = _dir.filePath(QStringLiteral("sway.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) || file.write("output HEADLESS-1 mode 3840x2160 pos 0 0\n") < 0)
            return false;
        file.close();
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
        environment.insert(QStringLiteral("HOME"), _dir.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), _dir.path());
        environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        environment.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QStringLiteral("1"));
        environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        QString program = QStringLiteral("sway");
        QStringList arguments{QStringLiteral("-c"), config};
        if (geteuid() == 0) {
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("nobody:"), _dir.path()});
            QFile::setPermissions(_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            arguments = QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                    QStringLiteral("--clear-groups"), QStringLiteral("--"), program} +
                        arguments;
            program = QStringLiteral("setpriv");
        }
        _sway.setProcessEnvironment(environment);
        _sway.setProcessChannelMode(QProcess::MergedChannels);
        _sway.start(program, arguments);
        QElapsedTimer clock;
        clock.start();
        _sway.waitForStarted(10000);
        QByteArray log;
        while (clock.elapsed() < 20000 && _sway.state() == QProcess::Running) {
            log = (log + _sway.readAll()).right(2000);
            for (const QString& name : QDir(_dir.path()).entryList({QStringLiteral("wayland-*")}, QDir::System)) {
                if (!name.endsWith(QLatin1String(".lock"))) {
                    _socket = name;
                    return true;
                }
            }
            QThread::msleep(100);
        }
        std::printf("W1: sway did not start: %s\n", (log + _sway.readAll()).right(1000).constData());
        return false;
    }
    ~HeadlessSway() {
        if (_sway.state() != QProcess::NotRunning) {
            _sway.terminate();
            if (!_sway.waitForFinished(5000))
                _sway.kill();
            _sway.waitForFinished(5000);
        }
    }
    void addClientEnvironment(QProcessEnvironment& environment) const {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), _dir.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), _socket);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.remove(QStringLiteral("DISPLAY"));
    }

private:
    QTemporaryDir _dir;
    QProcess _sway;
    QString _socket;
};

// The shared libraries of the GL stack a process has loaded, by file name.
QStringList glLibraries(const QByteArray& maps) {
    QStringList found;
    for (const QByteArray& line : maps.split('\n')) {
        const QByteArray path = line.mid(line.lastIndexOf(' ') + 1);
        const QString name = QString::fromLocal8Bit(path.mid(path.lastIndexOf('/') + 1));
        if ((name.startsWith(QLatin1String("libLLVM")) || name.startsWith(QLatin1String("libEGL_mesa")) ||
             name.contains(QLatin1String("_dri.so")) || name.startsWith(QLatin1String("libgallium"))) &&
            !found.contains(name))
            found << name;
    }
    return found;
}

// W1: the same one-monitor 4K show on Wayland (headless sway) and on X11 (the Xvfb this runs under), one painting
// standing and paintings changing every 4 s: resident memory of the show's process, Wayland against X11 (target
// <= 1.3x), and the GL libraries each has loaded (none are needed: drawing goes through shared memory).
void benchWaylandMemory(int seconds, const QStringList& paintings) {
    HeadlessSway sway;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !sway.start()) {
        std::printf("W1: needs an X server and sway; left out\n");
        return;
    }
    for (const int cycle : {600, 4}) {
        const bool standing = cycle >= seconds;
        bench::Samples wayland, x11;
        QStringList waylandGl, x11Gl;
        for (const bool onWayland : {true, false}) {
            QTemporaryDir dir;
            QProcessEnvironment environment = showEnvironment(dir, cycle, paintings, "primaryOnly");
            if (onWayland)
                sway.addClientEnvironment(environment);
            const ShowSamples show = sampleShow(environment, seconds, standing ? standingSettleSeconds : 0);
            if (!show.shown || !show.rss.count(show.main)) {
                std::printf("W1: the show on %s never appeared\n", onWayland ? "Wayland" : "X11");
                return;
            }
            const bench::Samples& rss = show.rss.at(show.main);
            (onWayland ? wayland : x11).values.push_back(standing ? rss.max() : show.peak.at(show.main));
            (onWayland ? waylandGl : x11Gl) = glLibraries(show.maps.at(show.main));
        }
        std::printf("W1 GL libraries loaded: Wayland %s; X11 %s\n",
                    waylandGl.isEmpty() ? "none" : qPrintable(waylandGl.join(u' ')),
                    x11Gl.isEmpty() ? "none" : qPrintable(x11Gl.join(u' ')));
        bench::report(standing ? "W1 Wayland against X11, largest resident memory of a 4K show, one painting standing"
                               : "W1 Wayland against X11, peak resident memory of a 4K show, paintings changing",
                      wayland, x11, 1.3, "MiB");
    }
}

// --- peers: an image viewer from Debian (feh) on the same photographs ---

// Reads pixels of the X screen, to see when a program's first picture is there: the same test for every program.
class ScreenProbe {
public:
    ScreenProbe() : _display(XOpenDisplay(nullptr)) {}
    ~ScreenProbe() {
        if (_display)
            XCloseDisplay(_display);
    }
    bool valid() const { return _display != nullptr; }
    // Two points of the first 3840 x 2160 monitor, away from the middle (where a loading indicator may turn).
    std::vector<unsigned long> sample() const {
        std::vector<unsigned long> pixels;
        for (const QPoint& at : {QPoint(900, 500), QPoint(2900, 1650)}) {
            XImage* image = XGetImage(_display, DefaultRootWindow(_display), at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
            pixels.push_back(image ? XGetPixel(image, 0, 0) : 0);
            if (image)
                XDestroyImage(image);
        }
        return pixels;
    }
    // Both points far from what they were before the program started.
    static bool changed(const std::vector<unsigned long>& before, const std::vector<unsigned long>& now) {
        auto distance = [](unsigned long a, unsigned long b) {
            int sum = 0;
            for (int shift : {0, 8, 16})
                sum += std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
            return sum;
        };
        for (size_t i = 0; i < before.size(); ++i)
            if (distance(before[i], now[i]) < 48)
                return false;
        return true;
    }

private:
    Display* _display;
};

// Milliseconds from the start of `program` to its first picture on the screen; -1 when none came in 30 s.
double firstPicture(const ScreenProbe& probe, const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment) {
    const std::vector<unsigned long> before = probe.sample();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    double shown = -1;
    while (clock.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
        if (ScreenProbe::changed(before, probe.sample())) {
            shown = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        process.waitForReadyRead(2);
        process.readAll();
    }
    process.kill();
    process.waitForFinished(10000);
    // The screen goes back to what it was before the next start.
    QThread::msleep(300);
    return shown;
}

struct Running {
    double cpuPercent = 0;
    bench::Samples rss;
    double peak = 0;
};

// `seconds` of a program showing the photographs full screen, after `settle` seconds of start-up.
Running runningCost(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                    int seconds, int settle) {
    Running out;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return out;
    QThread::sleep(settle);
    const Usage start = usageOf(process.processId());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000 && process.state() == QProcess::Running) {
        QThread::msleep(200);
        process.readAll();
        out.rss.values.push_back(usageOf(process.processId()).rssMiB);
    }
    const Usage end = usageOf(process.processId());
    out.cpuPercent = 100.0 * (end.cpuSeconds - start.cpuSeconds) / (double(clock.elapsed()) / 1000.0);
    out.peak = end.peakRssMiB;
    process.kill();
    process.waitForFinished(10000);
    return out;
}

// PEER Velanto beside Debian's image viewer feh on the same photographs, on one 3840 x 2160 monitor: a slideshow
// changing every 4 s (feh's own slideshow mode), CPU and resident memory; and the first picture of a 24-megapixel
// photograph. For the record, no target: the figures show where the program stands against a common tool.
void benchPeers(int runs, int seconds, const QStringList& paintings, const QString& photo24) {
    const QString feh = QStandardPaths::findExecutable(QStringLiteral("feh"));
    ScreenProbe probe;
    if (feh.isEmpty() || !probe.valid() || paintings.isEmpty() || photo24.isEmpty()) {
        std::printf("PEER: needs an X server, feh and mate-backgrounds; left out\n");
        return;
    }
    const QStringList fehShow = QStringList{QStringLiteral("--fullscreen"), QStringLiteral("--hide-pointer"),
                                            QStringLiteral("--slideshow-delay"), QStringLiteral("4")} +
                                paintings;
    {
        QTemporaryDir dir;
        const Running ours = runningCost(QStringLiteral(VELANTO_EXE), {QStringLiteral("--screensaver")},
                                         showEnvironment(dir, 4, paintings, "primaryOnly"), seconds, 3);
        const Running theirs = runningCost(feh, fehShow, QProcessEnvironment::systemEnvironment(), seconds, 3);
        std::printf("PEER slideshow of %lld 3840x2160 photographs every 4 s for %d s: CPU velanto %.1f %% of a core, "
                    "feh %.1f %%; RSS median velanto %.1f MiB, feh %.1f MiB; peak velanto %.1f MiB, feh %.1f MiB\n",
                    qlonglong(paintings.size()), seconds, ours.cpuPercent, theirs.cpuPercent, ours.rss.median(),
                    theirs.rss.median(), ours.peak, theirs.peak);
        std::printf("PEER slideshow ratios, velanto against feh: CPU %.2fx, RSS median %.2fx, peak %.2fx\n",
                    theirs.cpuPercent > 0 ? ours.cpuPercent / theirs.cpuPercent : 0,
                    theirs.rss.median() > 0 ? ours.rss.median() / theirs.rss.median() : 0,
                    theirs.peak > 0 ? ours.peak / theirs.peak : 0);
    }
    bench::Samples ours, theirs;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        const double a = firstPicture(probe, QStringLiteral(VELANTO_EXE), {QStringLiteral("--screensaver")},
                                      showEnvironment(dir, 600, {photo24}, "primaryOnly"));
        const double b = firstPicture(probe, feh, {QStringLiteral("--fullscreen"), photo24},
                                      QProcessEnvironment::systemEnvironment());
        if (a < 0 || b < 0) {
            std::printf("PEER: a program showed no picture (velanto %.0f ms, feh %.0f ms)\n", a, b);
            return;
        }
        ours.values.push_back(a);
        theirs.values.push_back(b);
    }
    std::printf("PEER first picture of a 24 MP photograph full screen: velanto %.0f ms (min %.0f), feh %.0f ms (min "
                "%.0f); ratio %.2fx [%zu runs, load %.1f]\n",
                ours.median(), ours.min(), theirs.median(), theirs.min(),
                theirs.median() > 0 ? ours.median() / theirs.median() : 0, ours.values.size(), bench::loadAverage());
}

void benchTray(int seconds) {
    const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    if (qEnvironmentVariableIsEmpty("DISPLAY") || trayer.isEmpty()) {
        std::printf("P5: needs an X server and a tray host (trayer); left out\n");
        return;
    }
    QProcess host;
    host.start(trayer, {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                        QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                        QStringLiteral("--height"), QStringLiteral("24")});
    if (!host.waitForStarted()) {
        std::printf("P5: the tray host did not start\n");
        return;
    }
    QThread::sleep(1);
    QTemporaryDir dirA;
    QTemporaryDir dirB;
    QProcess tray;
    // An hour before the show would start: the whole run is spent in the tray.
    tray.setProcessEnvironment(isolated(dirA, R"({"idleTimeoutMinutes": 60, "onboardingCompleted": true})"));
    tray.start(QStringLiteral(VELANTO_EXE), {QStringLiteral("--background")});
    QProcess baseline;
    baseline.setProcessEnvironment(isolated(dirB));
    baseline.start(QStringLiteral(BARE_TRAY_EXE), {});
    if (!tray.waitForStarted() || !baseline.waitForStarted()) {
        std::printf("P5: could not start the tray programs\n");
        return;
    }
    // Start-up work is not what the tray costs; the update check ends within its 5 s limit.
    QThread::sleep(8);
    const Usage trayStart = usageOf(tray.processId());
    const Usage baseStart = usageOf(baseline.processId());
    bench::Samples rss, baseRss, pss, basePss;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        QThread::sleep(5);
        const Usage a = usageOf(tray.processId()), b = usageOf(baseline.processId());
        rss.values.push_back(a.rssMiB);
        pss.values.push_back(a.pssMiB);
        baseRss.values.push_back(b.rssMiB);
        basePss.values.push_back(b.pssMiB);
    }
    const double elapsed = double(clock.elapsed()) / 1000.0;
    const Usage trayEnd = usageOf(tray.processId());
    const Usage baseEnd = usageOf(baseline.processId());
    const bool stillInTray = tray.state() == QProcess::Running;
    tray.kill();
    baseline.kill();
    host.kill();
    tray.waitForFinished();
    baseline.waitForFinished();
    host.waitForFinished();
    if (!stillInTray) {
        std::printf("P5: velanto ended during the run\n");
        return;
    }
    bench::Samples cpu;
    cpu.values.push_back(100.0 * (trayEnd.cpuSeconds - trayStart.cpuSeconds) / elapsed);
    std::printf("P5 in the tray for %.0f s: bare Qt tray CPU %.4f %% of a core; threads %d vs %d\n", elapsed,
                100.0 * (baseEnd.cpuSeconds - baseStart.cpuSeconds) / elapsed, trayEnd.threads, baseEnd.threads);
    bench::reportLimit("P5 CPU in the tray", cpu, 0.03, "% of a core");
    bench::report("P5 RSS in the tray", rss, baseRss, 1.2, "MiB");
    bench::report("P5 PSS in the tray", pss, basePss, 1.2, "MiB");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const int traySeconds = argc > 2 ? std::max(10, atoi(argv[2])) : 300;
    const int showSeconds = argc > 3 ? std::max(5, atoi(argv[3])) : 20;
    const QStringList parts =
        qEnvironmentVariable("BENCH_PARTS", QStringLiteral("start,memory,wayland,peers,tray")).split(u',');
    if (parts.contains(QStringLiteral("start")))
        benchStart(runs);
    if (parts.contains(QStringLiteral("memory"))) {
        QTemporaryDir photos;
        const QStringList fourK = makeFourKPaintings(photos);
        if (fourK.isEmpty())
            std::printf("M1: mate-backgrounds is not installed: the 4K photographs are left out\n");
        benchShowMemory(std::max(5, showSeconds / 2), 600, {});
        benchShowMemory(showSeconds, 4, {});
        if (!fourK.isEmpty()) {
            benchShowMemory(std::max(5, showSeconds / 2), 600, fourK);
            benchShowMemory(showSeconds, 4, fourK);
        }
    }
    if (parts.contains(QStringLiteral("wayland"))) {
        QTemporaryDir photos;
        benchWaylandMemory(showSeconds, makeFourKPaintings(photos));
    }
    if (parts.contains(QStringLiteral("peers"))) {
        QTemporaryDir photos;
        benchPeers(runs, showSeconds, makeFourKPaintings(photos), makeLargePhotograph(photos));
    }
    if (parts.contains(QStringLiteral("tray")))
        benchTray(traySeconds);
    return 0;
}
