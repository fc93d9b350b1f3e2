// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// The program as a whole, each figure against a bare Qt program built in the same tree and run in the same round:
//   P4 start to the first painted window, and to the painting itself visible, against a bare Qt window's first paint
//      (targets <= 1.3x and <= 2.0x); paired runs interleaved.
//   M1 resident memory of a 4K show in each screen's process (the main one and a secondary), on one painting and
//      sampled through several cross-fades (target <= 130 MiB at the peak). Needs an X server with two 3840x2160
//      monitors.
//   P5 sitting in the tray with a real tray host (trayer) and a long idle timeout, beside a bare Qt tray program in
//      the same run: CPU (targets <= 1.5x the bare tray and <= 0.03 % of a core), RSS and PSS (targets <= 1.2x).
//      Twice: on a bus with nothing behind logind and the screensaver service, and with stand-ins providing both
//      (desktop_services; the session bus stands in for the system bus). Then a show with one painting standing
//      still beside the bare tray (CPU target <= 1.5x, the same as the tray). CPU is read from the scheduler's
//      nanosecond counters of every thread. Needs X and a session bus (scripts/bench.sh runs it in both).
// Usage: bench_program [start-runs] [tray-seconds] [show-seconds]; "bench_program 1 20 10" is a short run.
// BENCH_PARTS=start,memory,tray,still (any of them, comma-separated) runs only those parts.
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

// Nanoseconds on a processor of the process's threads since start(), from the scheduler's own counters (the
// tick-based utime and stime are 10 ms coarse, more than a quiet tray spends in minutes). Threads come and go
// (a pool's idle workers expire): each is followed from the sample it first appears in to the last it was seen in.
class CpuMeter {
public:
    explicit CpuMeter(qint64 pid) : _pid(pid) { sample(false); }
    // Adds what every thread ran since the previous sample.
    void sample(bool count = true) {
        const QString tasks = QStringLiteral("/proc/%1/task").arg(_pid);
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile file(tasks + u'/' + task + QStringLiteral("/schedstat"));
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const double ran = file.readAll().split(' ').value(0).toDouble();
            const auto seen = _seen.find(task);
            if (count) {
                _total += ran - (seen == _seen.end() ? 0 : seen->second);
            }
            _seen[task] = ran;
        }
    }
    double nanoseconds() const { return _total; }

private:
    qint64 _pid;
    std::map<QString, double> _seen;
    double _total = 0;
};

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

// The session bus the benchmark runs on plays the system bus too, so the machine's own logind stays out of it;
// with `services` the stand-ins answer as logind and the screensaver service there.
QProcessEnvironment onPrivateBuses(QProcessEnvironment environment) {
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                       environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")));
    return environment;
}

// CPU of `ours` against the bare tray over the same seconds: the ratio (target 1.5x) and the share of a core
// (target 0.03 %).
void reportCpu(const QString& name, double oursNs, double bareNs, double elapsedSeconds) {
    const double oursPercent = 100.0 * oursNs / 1e9 / elapsedSeconds;
    const double barePercent = 100.0 * bareNs / 1e9 / elapsedSeconds;
    const double ratio = bareNs > 0 ? oursNs / bareNs : 0;
    const bool ratioOk = bareNs > 0 && ratio <= 1.5;
    std::printf("%s over %.0f s: %.1f ms of CPU (%.4f %% of a core), bare Qt tray %.1f ms (%.4f %%); ratio %.2fx, "
                "target <= 1.50x %s; target <= 0.03 %% %s [load %.1f]\n",
                qPrintable(name), elapsedSeconds, oursNs / 1e6, oursPercent, bareNs / 1e6, barePercent, ratio,
                ratioOk ? "ok" : "MISSED", oursPercent <= 0.03 ? "ok" : "MISSED", bench::loadAverage());
    std::fflush(stdout);
}

// `arguments` and `settings` say what velanto does meanwhile: sit in the tray, or show one painting.
void benchIdleCost(const QString& name, const QStringList& arguments, const QByteArray& settings, bool services,
                   int seconds) {
    const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    if (qEnvironmentVariableIsEmpty("DISPLAY") || trayer.isEmpty() ||
        qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        std::printf("%s: needs an X server, a session bus and a tray host (trayer); left out\n", qPrintable(name));
        return;
    }
    QProcess stand;
    if (services) {
        stand.setProcessEnvironment(onPrivateBuses(QProcessEnvironment::systemEnvironment()));
        stand.start(QStringLiteral(DESKTOP_SERVICES_EXE), {});
        if (!stand.waitForStarted()) {
            std::printf("%s: the stand-in desktop services did not start\n", qPrintable(name));
            return;
        }
    }
    QProcess host;
    host.start(trayer, {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                        QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                        QStringLiteral("--height"), QStringLiteral("24")});
    if (!host.waitForStarted()) {
        std::printf("%s: the tray host did not start\n", qPrintable(name));
        return;
    }
    QThread::sleep(1);
    QTemporaryDir dirA;
    QTemporaryDir dirB;
    QProcess ours;
    ours.setProcessEnvironment(onPrivateBuses(isolated(dirA, settings)));
    ours.start(QStringLiteral(VELANTO_EXE), arguments);
    QProcess baseline;
    baseline.setProcessEnvironment(onPrivateBuses(isolated(dirB)));
    baseline.start(QStringLiteral(BARE_TRAY_EXE), {});
    if (!ours.waitForStarted() || !baseline.waitForStarted()) {
        std::printf("%s: could not start the programs\n", qPrintable(name));
        return;
    }
    // Start-up work is not what sitting there costs; the update check ends within its 5 s limit.
    QThread::sleep(8);
    CpuMeter oursCpu(ours.processId());
    CpuMeter bareCpu(baseline.processId());
    bench::Samples rss, baseRss, pss, basePss;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        QThread::sleep(5);
        ours.readAll();
        oursCpu.sample();
        bareCpu.sample();
        const Usage a = usageOf(ours.processId()), b = usageOf(baseline.processId());
        rss.values.push_back(a.rssMiB);
        pss.values.push_back(a.pssMiB);
        baseRss.values.push_back(b.rssMiB);
        basePss.values.push_back(b.pssMiB);
    }
    const double elapsed = double(clock.elapsed()) / 1000.0;
    const bool stillThere = ours.state() == QProcess::Running;
    for (QProcess* process : {&ours, &baseline, &host, &stand}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
    if (!stillThere) {
        std::printf("%s: velanto ended during the run\n", qPrintable(name));
        return;
    }
    reportCpu(name + QStringLiteral(" CPU"), oursCpu.nanoseconds(), bareCpu.nanoseconds(), elapsed);
    if (arguments.contains(QStringLiteral("--background"))) {
        bench::report(qPrintable(name + QStringLiteral(" RSS")), rss, baseRss, 1.2, "MiB");
        bench::report(qPrintable(name + QStringLiteral(" PSS")), pss, basePss, 1.2, "MiB");
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const int traySeconds = argc > 2 ? std::max(10, atoi(argv[2])) : 300;
    const int showSeconds = argc > 3 ? std::max(5, atoi(argv[3])) : 20;
    const QStringList parts =
        qEnvironmentVariable("BENCH_PARTS", QStringLiteral("start,memory,tray,still")).split(u',');
    if (parts.contains(QStringLiteral("start")))
        benchStart(runs);
    if (parts.contains(QStringLiteral("memory"))) {
        benchShowMemory(std::max(5, showSeconds / 2), 600);
        benchShowMemory(showSeconds, 4);
    }
    // An hour before the show would start: the whole run is spent in the tray.
    const QByteArray inTray = R"({"idleTimeoutMinutes": 60, "onboardingCompleted": true})";
    if (parts.contains(QStringLiteral("tray"))) {
        benchIdleCost(QStringLiteral("P5 in the tray, no logind or screensaver service"), {"--background"}, inTray,
                      false, traySeconds);
        benchIdleCost(QStringLiteral("P5 in the tray, logind and screensaver service present"), {"--background"},
                      inTray, true, traySeconds);
    }
    // One painting for the whole run: no rotation, no fade.
    if (parts.contains(QStringLiteral("still")))
        benchIdleCost(QStringLiteral("P5 a painting standing still in a show"), {"--screensaver"},
                      R"({"autoCycleSeconds": 3600, "idleTimeoutMinutes": 60, "onboardingCompleted": true})", true,
                      traySeconds);
    return 0;
}
