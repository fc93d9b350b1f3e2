// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// Folder import of personal photographs, on one core. Targets: 1,000 photos in at most 1 s and 10,000 in at most 8 s,
// the time per photo staying flat as the folder grows. Beside it, the floor measured in the same run, interleaved: the
// probe of every file (its first 128 KiB read and scanned) plus one durable write of the finished list.
// The photos are real: Debian's mate-backgrounds photographs cut and scaled into camera-like JPEGs, each with an EXIF
// block carrying a thumbnail ahead of the frame header, as cameras write them (synthetic pictures without the package).
// Usage: bench_import [--runs=N] [photos...]   (default 1000 10000)
#include "../BenchHarness.h"
#include "data/ArtworkRepository.h"
#include "data/DurableFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

using namespace velanto;

namespace {

void pinToOneCore() {
#ifdef Q_OS_LINUX
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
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

QByteArray jpegBytes(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// An APP1 "Exif" segment: a TIFF header, an empty first directory and a second one pointing at a JPEG thumbnail.
QByteArray exifSegment(const QByteArray& thumbnail) {
    QByteArray tiff("II*\0", 4);
    auto u16 = [&](quint16 v) { tiff.append(char(v & 0xff)).append(char(v >> 8)); };
    auto u32 = [&](quint32 v) { u16(quint16(v & 0xffff)), u16(quint16(v >> 16)); };
    u32(8);  // first directory
    u16(0);  // no entries
    u32(14); // the thumbnail's directory follows
    u16(2);  // JPEGInterchangeFormat, JPEGInterchangeFormatLength
    const quint32 thumbnailAt = 14 + 2 + 2 * 12 + 4;
    u16(0x0201), u16(4), u32(1), u32(thumbnailAt);
    u16(0x0202), u16(4), u32(1), u32(quint32(thumbnail.size()));
    u32(0);
    tiff += thumbnail;
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xff));
    return segment + body;
}

// A camera-like file: the EXIF block with its thumbnail right after the start marker, then the picture.
QByteArray cameraJpeg(const QImage& picture) {
    const QByteArray body = jpegBytes(picture, 88);
    const QByteArray thumbnail = jpegBytes(picture.scaled(160, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation), 80);
    return body.left(2) + exifSegment(thumbnail) + body.mid(2);
}

// About 60 distinct photographs: windows of the packaged ones, landscape and portrait, at ordinary sizes.
std::vector<QByteArray> makePhotos() {
    QStringList sources;
    for (const char* folder : {"/usr/share/backgrounds/mate/nature", "/usr/share/backgrounds/mate/abstract"}) {
        for (const QString& name : QDir(QString::fromLatin1(folder)).entryList({QStringLiteral("*.jpg")}, QDir::Files))
            sources << QString::fromLatin1(folder) + u'/' + name;
    }
    std::vector<QImage> pictures;
    for (const QString& source : sources) {
        QImage image(source);
        if (!image.isNull() && image.width() < 4000)
            pictures.push_back(image.convertToFormat(QImage::Format_RGB32));
    }
    if (pictures.empty()) {
        std::printf("mate-backgrounds is not installed: synthetic pictures stand in for photographs\n");
        QImage image(1600, 1200, QImage::Format_RGB32);
        QRandomGenerator rng(11);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb((x / 7 + int(rng.bounded(40))) & 255, (y / 5 + int(rng.bounded(40))) & 255,
                               int(rng.bounded(256)));
        }
        pictures.push_back(image);
    }
    std::vector<QByteArray> photos;
    QRandomGenerator rng(5);
    for (int i = 0; i < 60; ++i) {
        const QImage& picture = pictures[size_t(i) % pictures.size()];
        const bool portrait = i % 3 == 0;
        const QSize size = portrait ? QSize(900, 1200) : QSize(1280, 853 + (i % 4) * 40);
        const QSize window = size.scaled(picture.size(), Qt::KeepAspectRatio);
        const int x = int(rng.bounded(std::max(1, picture.width() - window.width() + 1)));
        const int y = int(rng.bounded(std::max(1, picture.height() - window.height() + 1)));
        photos.push_back(cameraJpeg(
            picture.copy(QRect(QPoint(x, y), window)).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    return photos;
}

bool makeFolder(const QString& dir, int count, const std::vector<QByteArray>& photos) {
    QDir().mkpath(dir);
    for (int i = 0; i < count; ++i) {
        QFile file(QDir(dir).filePath(QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(photos[size_t(i) % photos.size()]) < 0)
            return false;
    }
    return true;
}

int measure(int count, int runs, const std::vector<QByteArray>& photos, double* perPhoto) {
    QTemporaryDir tmp;
    const QString folder = tmp.filePath(QStringLiteral("photos"));
    if (!tmp.isValid() || !makeFolder(folder, count, photos)) {
        std::fprintf(stderr, "cannot make the photo folder\n");
        return 1;
    }
    QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (QString& file : files)
        file = QDir(folder).filePath(file);

    // The floor: every probe, then the finished list written once (its bytes made outside the timing).
    QByteArray list("[");
    for (const QString& file : files) {
        Artwork entry;
        entry.id = ArtworkRepository::_artworkIdForPath(file);
        entry.title = ArtworkRepository::_titleForPath(file);
        entry.artist = QStringLiteral("Personal Collection");
        entry.localFilePath = file;
        entry.isUserCustom = true;
        if (list.size() > 1)
            list += ',';
        list += QByteArray::fromStdString(entry.toJson().dump());
    }
    list += ']';
    const QString baselineList = tmp.filePath(QStringLiteral("baseline/custom_artworks.json"));
    QDir().mkpath(QFileInfo(baselineList).absolutePath());

    bool allAdded = true;
    int run = 0;
    const bench::Pair pair = bench::interleaved(
        runs,
        [&] {
            const QString root = tmp.filePath(QStringLiteral("run%1").arg(run++));
            ArtworkRepository repo({root + QStringLiteral("/cache"), root + QStringLiteral("/config")});
            const StorageResult<int> added =
                repo.addCustomArtworkFolder(folder, QStringLiteral("Personal Collection")).result();
            allAdded = allAdded && added.ok() && added.value == count;
            QDir(root).removeRecursively();
        },
        [&] {
            int measured = 0;
            for (const QString& file : files)
                measured += ArtworkRepository::_probeFileDimensions(file) ? 1 : 0;
            allAdded = allAdded && measured == count;
            writeFileDurably(baselineList, list);
        });
    if (!allAdded) {
        std::fprintf(stderr, "the import did not add (or the probe did not measure) every photo\n");
        return 1;
    }
    const double limit = count <= 1000 ? 1000.0 : 8.0 * count / 10.0;
    std::printf("import of %d photos: %.3f ms per photo (floor %.3f)\n", count, pair.ours.median() / count,
                pair.baseline.median() / count);
    bench::reportLimit(qPrintable(QStringLiteral("P6 import of %1 photos").arg(count)), pair.ours, limit, "ms");
    bench::reportAgainst("    (against probing every photo plus one durable write)", pair.ours, pair.baseline);
    *perPhoto = pair.ours.median() / count;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Images are read and written with Qt's codecs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<int> counts;
    int runs = 0;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--runs="))
            runs = arg.mid(7).toInt();
        else
            counts.push_back(arg.toInt());
    }
    if (counts.empty())
        counts = {1000, 10000};
    const std::vector<QByteArray> photos = makePhotos();
    pinToOneCore();
    int status = 0;
    std::vector<double> perPhoto;
    for (int count : counts) {
        if (count < 1 || runs < 0) {
            std::fprintf(stderr, "usage: bench_import [--runs=N] [photos...]\n");
            return 2;
        }
        double each = 0;
        // Large folders take long: fewer runs unless asked.
        status |= measure(count, runs > 0 ? runs : count <= 2000 ? 5 : 3, photos, &each);
        perPhoto.push_back(each);
    }
    if (perPhoto.size() >= 2 && perPhoto.front() > 0)
        std::printf("P6 growth: the time per photo at %d photos is %.2fx that at %d (linear: about 1x)\n",
                    counts.back(), perPhoto.back() / perPhoto.front(), counts.front());
    return status;
}
