// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// Folder import of personal images, on one core, against a baseline measured in the same run: for every image, the
// short read of its head and one durable write of a one-entry list, the least any import that writes the list
// after each file can cost. Target: 1,000 images in under 3 s. The 10,000 run shows how the cost grows with the
// list, since each added file rewrites the whole list.
// Usage: bench_import [--runs=N] [images...]   (default 1000 10000)
#include "data/ArtworkRepository.h"
#include "data/DurableFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

using namespace velanto;

namespace {

// Median of several runs, in milliseconds; `work` gets the run's number.
double medianMs(int runs, const std::function<void(int)>& work) {
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work(i);
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void pinToOneCore() {
#ifdef Q_OS_LINUX
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        return;
    }
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            // Threads started later (the importer) inherit it.
            sched_setaffinity(0, sizeof one, &one);
            return;
        }
    }
#endif
}

QByteArray smallPng(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool makeFolder(const QString& dir, int count) {
    QDir().mkpath(dir);
    const QByteArray images[] = {smallPng(32, 24), smallPng(24, 32), smallPng(64, 16)};
    for (int i = 0; i < count; ++i) {
        QFile file(QDir(dir).filePath(QStringLiteral("holiday_photo-%1.png").arg(i, 5, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(images[i % 3]) < 0) {
            return false;
        }
    }
    return true;
}

int measure(int count, int runs) {
    QTemporaryDir tmp;
    const QString folder = tmp.filePath(QStringLiteral("images"));
    if (!tmp.isValid() || !makeFolder(folder, count)) {
        std::fprintf(stderr, "cannot make the image folder\n");
        return 1;
    }
    QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (QString& file : files) {
        file = QDir(folder).filePath(file);
    }

    Artwork entry;
    entry.id = QStringLiteral("custom-0123456789abcdef");
    entry.title = QStringLiteral("holiday photo 00000");
    entry.artist = QStringLiteral("Personal Collection");
    entry.localFilePath = files.first();
    entry.isUserCustom = true;
    const QByteArray oneEntry = '[' + QByteArray::fromStdString(entry.toJson().dump()) + ']';
    const double baseline = medianMs(runs, [&](int) {
        const QString list = tmp.filePath(QStringLiteral("baseline/custom_artworks.json"));
        for (const QString& file : files) {
            (void)ArtworkRepository::_probeFileDimensions(file);
            writeFileDurably(list, oneEntry);
        }
    });

    bool allAdded = true;
    const double import = medianMs(runs, [&](int run) {
        const QString root = tmp.filePath(QStringLiteral("run%1").arg(run));
        ArtworkRepository repo({root + QStringLiteral("/cache"), root + QStringLiteral("/config")});
        const StorageResult<int> added =
            repo.addCustomArtworkFolder(folder, QStringLiteral("Personal Collection")).result();
        allAdded = allAdded && added.ok() && added.value == count;
    });
    if (!allAdded) {
        std::fprintf(stderr, "the import did not add every image\n");
        return 1;
    }

    std::printf("import of %d images: %.0f ms, %.3f ms per image; baseline %.0f ms, ratio %.2fx", count, import,
                import / count, baseline, import / baseline);
    if (count == 1000) {
        std::printf(" (target < 3000 ms) %s", import < 3000 ? "ok" : "MISSED");
    }
    std::printf(" [median of %d]\n", runs);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    pinToOneCore();
    std::vector<int> counts;
    int runs = 0;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--runs=")) {
            runs = arg.mid(7).toInt();
        } else {
            counts.push_back(arg.toInt());
        }
    }
    if (counts.empty()) {
        counts = {1000, 10000};
    }
    int status = 0;
    for (int count : counts) {
        if (count < 1 || runs < 0) {
            std::fprintf(stderr, "usage: bench_import [--runs=N] [images...]\n");
            return 2;
        }
        // Large folders take long: fewer runs unless asked.
        status |= measure(count, runs > 0 ? runs : count <= 2000 ? 5 : 3);
    }
    return status;
}
