// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// Start-up to the first painted preview frame, and the cost of sitting in the tray, each against a bare Qt
// program built in the same tree. Usage: bench_program [start-runs] [tray-seconds]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

QProcessEnvironment isolated(const QTemporaryDir& dir) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    return environment;
}

// Milliseconds from process start to the line it prints after its first frame and the same 100 ms wait.
double startToFrameMs(const QString& program, const QStringList& arguments, const QByteArray& marker) {
    QTemporaryDir dir;
    QProcess process;
    process.setProcessEnvironment(isolated(dir));
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    while (process.waitForReadyRead(30000)) {
        if (process.readAllStandardOutput().contains(marker)) {
            break;
        }
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    process.waitForFinished(30000);
    return ms;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Usage {
    double cpuSeconds = 0;
    double rssMiB = 0;
};

Usage usageOf(qint64 pid) {
    Usage usage;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // utime and stime are fields 14 and 15 of the line, 12 and 13 after the command name.
        if (fields.size() > 13) {
            usage.cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
        }
    }
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) {
                usage.rssMiB = line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
            }
        }
    }
    return usage;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int traySeconds = argc > 2 ? std::max(5, atoi(argv[2])) : 60;

    std::vector<double> velanto;
    std::vector<double> bare;
    for (int i = 0; i < runs; ++i) {
        velanto.push_back(
            startToFrameMs(QStringLiteral(VELANTO_EXE), {"--smoke-test", "--smoke-delay-ms=100"}, "[SMOKE_TEST] PASS"));
        bare.push_back(startToFrameMs(QStringLiteral(BARE_WINDOW_EXE), {}, "painted"));
    }
    const double p4 = median(velanto) / median(bare);
    std::printf(
        "P4 start to first preview frame: velanto %.1f ms, bare Qt window %.1f ms, ratio %.2fx (target <= 1.5x)\n",
        median(velanto), median(bare), p4);
    std::fflush(stdout);

    QTemporaryDir dirA;
    QTemporaryDir dirB;
    QProcess tray;
    tray.setProcessEnvironment(isolated(dirA));
    tray.start(QStringLiteral(VELANTO_EXE), {"--background"});
    QProcess baseline;
    baseline.setProcessEnvironment(isolated(dirB));
    baseline.start(QStringLiteral(BARE_TRAY_EXE), {});
    if (!tray.waitForStarted() || !baseline.waitForStarted()) {
        std::fprintf(stderr, "could not start the tray programs\n");
        return 1;
    }
    // Start-up work is not what the tray costs.
    QThread::sleep(3);
    const Usage trayStart = usageOf(tray.processId());
    const Usage baseStart = usageOf(baseline.processId());
    QThread::sleep(traySeconds);
    const Usage trayEnd = usageOf(tray.processId());
    const Usage baseEnd = usageOf(baseline.processId());
    tray.kill();
    baseline.kill();
    tray.waitForFinished();
    baseline.waitForFinished();

    const double cpuPercent = 100.0 * (trayEnd.cpuSeconds - trayStart.cpuSeconds) / traySeconds;
    const double baseCpuPercent = 100.0 * (baseEnd.cpuSeconds - baseStart.cpuSeconds) / traySeconds;
    std::printf("P5 in the tray for %d s: velanto CPU %.3f%% of a core (bare Qt tray %.3f%%; target <= 0.05%%), "
                "RSS %.1f MiB vs %.1f MiB, ratio %.2fx (target <= 1.3x)\n",
                traySeconds, cpuPercent, baseCpuPercent, trayEnd.rssMiB, baseEnd.rssMiB,
                baseEnd.rssMiB > 0 ? trayEnd.rssMiB / baseEnd.rssMiB : 0.0);
    return 0;
}
