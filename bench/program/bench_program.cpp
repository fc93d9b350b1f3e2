// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// The program as a whole, each figure against a bare Qt program built in the same tree and run in the same round:
//   P4 start to the first painted window, and to the painting itself visible, against a bare Qt window's first paint
//      (targets <= 1.3x and <= 2.0x); paired runs interleaved.
//   M1 resident memory of a 4K show in each screen's process (the main one and a secondary), on one painting and
//      sampled through several cross-fades (target <= 130 MiB at the peak). Needs an X server with two 3840x2160
//      monitors.
//   P5 sitting in the tray with a real tray host (trayer) and a long idle timeout: CPU (target <= 0.03 % of a core),
//      RSS and PSS against a bare Qt tray program (targets <= 1.2x), sampled through the whole run. Needs X.
// scripts/bench.sh runs it under Xvfb. Usage: bench_program [start-runs] [tray-seconds] [show-seconds]
// BENCH_PARTS=start,memory,tray (any of them, comma-separated) runs only those parts.
#include "../BenchHarness.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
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

// `cycleSeconds` apart the show changes paintings: 4 for samples that span several cross-fades, 600 for one painting.
void benchShowMemory(int seconds, int cycleSeconds) {
    const QStringList screens = monitors();
    if (screens.size() < 2 || screens[0] != QLatin1String("3840x2160") || screens[1] != QLatin1String("3840x2160")) {
        std::printf("M1: needs an X server with two 3840x2160 monitors (found: %s); left out\n",
                    qPrintable(screens.join(QLatin1Char(' '))));
        return;
    }
    QTemporaryDir dir;
    QProcess show;
    show.setProcessEnvironment(isolated(dir, QStringLiteral(R"({"monitorMode": "allMonitors", "autoCycleSeconds": %1,
                                         "idleTimeoutMinutes": 60, "onboardingCompleted": true})")
                                                 .arg(cycleSeconds)
                                                 .toUtf8()));
    show.setProcessChannelMode(QProcess::MergedChannels);
    show.start(QStringLiteral(VELANTO_EXE), {QStringLiteral("--screensaver")});
    QByteArray output;
    while (!output.contains("painting shown") && show.waitForReadyRead(30000))
        output += show.readAll();
    if (!output.contains("painting shown")) {
        std::printf("M1: the show never appeared\n");
        return;
    }
    std::map<qint64, bench::Samples> rss, pss;
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> secondaries;
    while (clock.elapsed() < seconds * 1000) {
        QThread::msleep(200);
        show.readAll();
        secondaries = childrenOf(show.processId());
        std::vector<qint64> all = secondaries;
        all.push_back(show.processId());
        for (qint64 pid : all) {
            const Usage usage = usageOf(pid);
            if (usage.rssMiB > 0) {
                rss[pid].values.push_back(usage.rssMiB);
                pss[pid].values.push_back(usage.pssMiB);
            }
        }
    }
    const QString phase =
        cycleSeconds < seconds ? QStringLiteral("while paintings change") : QStringLiteral("on one painting");
    auto line = [&](const char* name, qint64 pid) {
        const Usage end = usageOf(pid);
        bench::Samples peak;
        peak.values.push_back(end.peakRssMiB);
        std::printf("M1 %s (pid %lld): RSS median %.1f MiB, max sampled %.1f MiB; PSS median %.1f MiB, max %.1f MiB\n",
                    name, qlonglong(pid), rss[pid].median(), rss[pid].max(), pss[pid].median(), pss[pid].max());
        bench::reportLimit(
            qPrintable(QStringLiteral("M1 %1 peak resident memory of a 4K show %2").arg(QLatin1String(name), phase)),
            peak, 130, "MiB");
    };
    line("main screen's process", show.processId());
    if (secondaries.empty())
        std::printf("M1: no secondary display process was seen\n");
    for (qint64 pid : secondaries)
        line("secondary screen's process", pid);
    show.kill();
    show.waitForFinished(10000);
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
    const QStringList parts = qEnvironmentVariable("BENCH_PARTS", QStringLiteral("start,memory,tray")).split(u',');
    if (parts.contains(QStringLiteral("start")))
        benchStart(runs);
    if (parts.contains(QStringLiteral("memory"))) {
        benchShowMemory(std::max(5, showSeconds / 2), 600);
        benchShowMemory(showSeconds, 4);
    }
    if (parts.contains(QStringLiteral("tray")))
        benchTray(traySeconds);
    return 0;
}
