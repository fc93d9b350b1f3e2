// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "DurableWriteProbe.h"
#include "ImageFixtures.h"
#include "core/platform/LocalFileNames.h"
#include "data/ArtworkRepository.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>

using namespace velanto;
using namespace fixtures;

namespace {

const QString label = QStringLiteral("Personal Collection");

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray encodeImage(int width, int height, const char* format, int quality = -1, bool progressive = false,
                       bool alpha = false) {
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? QColor(200, 120, 40, 100) : QColor(200, 120, 40));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image)) {
        qWarning() << "cannot encode" << format << writer.errorString();
    }
    return buffer.data();
}

template <typename T> T await(QFuture<T> future) {
    future.waitForFinished();
    return future.result();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList fileNames(const QList<Artwork>& list) {
    QStringList names;
    for (const Artwork& a : list) {
        names.append(QFileInfo(*a.localFilePath).fileName());
    }
    return names;
}

} // namespace

class TestArtworkImport : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _tmp;
    std::unique_ptr<ArtworkRepository> _repo;

    QString path(const QString& name) const { return _tmp->filePath(name); }
    QString listFile() const { return _repo->customArtworksFilePath(); }

private slots:
    void init() {
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        _repo = std::make_unique<ArtworkRepository>(
            RepositoryDirectories{path(QStringLiteral("cache")), path(QStringLiteral("config"))});
        QVERIFY(_repo->init().ok());
    }
    void cleanup() { _repo.reset(); }

    void probeHeaders_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("width"); // 0: nothing
        QTest::addColumn<qint64>("height");

        QTest::newRow("png") << png(4000, 1000) << qint64(4000) << qint64(1000);
        QTest::newRow("png largest") << png(0xFFFFFFFF, 1) << qint64(0xFFFFFFFF) << qint64(1);
        QTest::newRow("png zero height") << png(10, 0) << qint64(0) << qint64(0);
        QTest::newRow("png truncated") << png(10, 10).left(23) << qint64(0) << qint64(0);
        QTest::newRow("webp extended") << webpExtended(3000, 2000) << qint64(3000) << qint64(2000);
        QTest::newRow("webp extended largest") << webpExtended(1 << 24, 1) << qint64(1 << 24) << qint64(1);
        QTest::newRow("webp lossy") << webpLossy(640, 480) << qint64(640) << qint64(480);
        QTest::newRow("webp lossy scale bits") << webpLossy(0xC000 | 640, 0x4000 | 480) << qint64(640) << qint64(480);
        QTest::newRow("webp lossy bad start code") << webpLossy(640, 480, false) << qint64(0) << qint64(0);
        QTest::newRow("webp lossy zero width") << webpLossy(0x4000, 480) << qint64(0) << qint64(0);
        QTest::newRow("webp lossless") << webpLossless(1024, 768) << qint64(1024) << qint64(768);
        QTest::newRow("webp lossless largest") << webpLossless(16384, 16384) << qint64(16384) << qint64(16384);
        QTest::newRow("webp lossless bad signature") << webpLossless(1024, 768, 0x2E) << qint64(0) << qint64(0);
        QTest::newRow("webp other chunk") << riff("ALPH", QByteArray(20, '\x01')) << qint64(0) << qint64(0);
        QTest::newRow("webp truncated") << webpExtended(30, 20).left(29) << qint64(0) << qint64(0);
        QTest::newRow("jpeg baseline") << jpeg(0xC0, 1000, 1200) << qint64(1000) << qint64(1200);
        QTest::newRow("jpeg extended") << jpeg(0xC1, 7, 9) << qint64(7) << qint64(9);
        QTest::newRow("jpeg progressive") << jpeg(0xC2, 640, 480) << qint64(640) << qint64(480);
        QTest::newRow("jpeg lossless") << jpeg(0xC3, 640, 480) << qint64(0) << qint64(0);
        QTest::newRow("jpeg arithmetic") << jpeg(0xC9, 640, 480) << qint64(0) << qint64(0);
        QTest::newRow("jpeg fill bytes") << jpegStart + jfif + QByteArray(5, '\xff') + jpegFrame(0xC0, 33, 44)
                                         << qint64(33) << qint64(44);
        QTest::newRow("jpeg stray bytes and bare markers")
            << jpegStart + QByteArray("\x00\x12\xff\x01\xff\xd3", 6) + jfif + jpegFrame(0xC2, 5, 6) << qint64(5)
            << qint64(6);
        QTest::newRow("jpeg empty frame then real one")
            << jpegStart + jpegFrame(0xC0, 0, 0) + jpegFrame(0xC0, 8, 9) << qint64(8) << qint64(9);
        QTest::newRow("jpeg short frame skipped")
            << jpegStart + jpegSegment(0xC0, QByteArray(4, '\x7f')) + jpegFrame(0xC0, 8, 9) << qint64(8) << qint64(9);
        QTest::newRow("jpeg scan before frame")
            << jpegStart + jfif + startOfScan + jpegFrame(0xC0, 8, 9) << qint64(0) << qint64(0);
        QTest::newRow("jpeg end before frame")
            << jpegStart + QByteArray("\xff\xd9", 2) + jfif + jpegFrame(0xC0, 8, 9) << qint64(0) << qint64(0);
        QTest::newRow("jpeg length below two")
            << jpegStart + QByteArray("\xff\xe1\x00\x01", 4) + jpegFrame(0xC0, 8, 9) << qint64(0) << qint64(0);
        QTest::newRow("jpeg segment past the end")
            << jpegStart + QByteArray("\xff\xe1\xff\xf0", 4) + jpegFrame(0xC0, 8, 9) << qint64(0) << qint64(0);
        // Phones store the sensor's rows and record how to turn them: 5 to 8 swap the sides.
        QTest::newRow("jpeg exif 6") << jpegStart + exif(6) + jpegFrame(0xC0, 4000, 3000) << qint64(3000)
                                     << qint64(4000);
        QTest::newRow("jpeg exif 8 big-endian")
            << jpegStart + exif(8, false) + jfif + jpegFrame(0xC2, 40, 30) << qint64(30) << qint64(40);
        QTest::newRow("jpeg exif 5") << jpegStart + exif(5) + jpegFrame(0xC0, 40, 30) << qint64(30) << qint64(40);
        QTest::newRow("jpeg exif 1") << jpegStart + exif(1) + jpegFrame(0xC0, 40, 30) << qint64(40) << qint64(30);
        QTest::newRow("jpeg exif 3 upside down")
            << jpegStart + exif(3) + jpegFrame(0xC0, 40, 30) << qint64(40) << qint64(30);
        QTest::newRow("jpeg exif cut short")
            << jpegStart + jpegSegment(0xE1, exif(6).mid(4, 20)) + jpegFrame(0xC0, 40, 30) << qint64(40) << qint64(30);
        QTest::newRow("jpeg only fill bytes") << jpegStart + QByteArray(40, '\xff') << qint64(0) << qint64(0);
        QTest::newRow("eleven bytes") << png(1, 1).left(11) << qint64(0) << qint64(0);
        QTest::newRow("gif") << QByteArray("GIF89a\x10\x00\x10\x00\x00\x00\x00\x00", 14) << qint64(0) << qint64(0);
        QTest::newRow("empty") << QByteArray() << qint64(0) << qint64(0);
    }

    void probeHeaders() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        const std::optional<ImageDimensions> size = ArtworkRepository::_probeImageDimensions(bytes);
        if (width == 0) {
            QVERIFY2(!size, qPrintable(QStringLiteral("%1 x %2").arg(size->width).arg(size->height)));
        } else {
            QVERIFY(size);
            QCOMPARE(size->width, width);
            QCOMPARE(size->height, height);
        }
    }

    // Every cut of every header, in a buffer of exactly that size, so a read past the end trips the sanitizer.
    void probeNeverReadsPastTheEnd() {
        const QList<QByteArray> headers{png(5, 5),        webpExtended(5, 5),
                                        webpLossy(5, 5),  webpLossless(5, 5),
                                        jpeg(0xC0, 5, 5), jpegStart + QByteArray(3, '\xff') + jpegFrame(0xC2, 5, 5)};
        int measured = 0;
        for (const QByteArray& header : headers) {
            for (qsizetype n = 0; n <= header.size(); ++n) {
                const auto exact = std::make_unique<char[]>(std::size_t(std::max<qsizetype>(n, 1)));
                std::memcpy(exact.get(), header.constData(), std::size_t(n));
                const auto size = ArtworkRepository::_probeImageDimensions(QByteArrayView(exact.get(), n));
                if (size) {
                    QCOMPARE(*size, (ImageDimensions{.height = 5, .width = 5}));
                    ++measured;
                }
            }
            QVERIFY(ArtworkRepository::_probeImageDimensions(header)); // the whole header is enough
        }
        QVERIFY(measured >= headers.size());
    }

    void probeRealFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("chunk"); // WebP chunk the encoder is expected to write
        QTest::addColumn<bool>("measured");

        const QByteArray baseline = encodeImage(1000, 1200, "jpeg", 80);
        QTest::newRow("png") << encodeImage(400, 100, "png") << QByteArray() << true;
        QTest::newRow("jpeg baseline") << baseline << QByteArray() << true;
        QTest::newRow("jpeg progressive") << encodeImage(64, 48, "jpeg", 80, true) << QByteArray() << true;
        // A large embedded preview before the frame header: measured while it ends inside the first
        // 128 KiB, not when it pushes the frame header beyond them.
        QTest::newRow("jpeg turned by exif") << jpegStart + exif(6) + baseline.mid(2) << QByteArray() << true;
        const QByteArray preview = jpegSegment(0xE1, QByteArray(60000, 'p'));
        QTest::newRow("jpeg large segment") << jpegStart + preview + baseline.mid(2) << QByteArray() << true;
        QTest::newRow("jpeg frame beyond the probe")
            << jpegStart + preview + preview + preview + baseline.mid(2) << QByteArray() << false;
        QTest::newRow("webp lossy") << encodeImage(300, 200, "webp", 75) << QByteArray("VP8 ") << true;
        QTest::newRow("webp lossless") << encodeImage(300, 200, "webp", 100) << QByteArray("VP8L") << true;
        // Transparency makes the encoder write the extended container.
        QTest::newRow("webp extended") << encodeImage(301, 199, "webp", 75, false, true) << QByteArray("VP8X") << true;
    }

    void probeRealFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, chunk);
        QFETCH(bool, measured);
        QVERIFY(!bytes.isEmpty());
        if (!chunk.isEmpty()) {
            QCOMPARE(bytes.mid(12, 4), chunk);
        }
        const QString file = path(QStringLiteral("image.bin"));
        writeBytes(file, bytes);
        // The size as the picture is shown, which is what the frame is shaped for.
        QImageReader reader(file);
        reader.setAutoTransform(true);
        const QSize decoded = reader.read().size();
        QVERIFY(decoded.isValid());
        const std::optional<ImageDimensions> size = ArtworkRepository::_probeFileDimensions(file);
        QCOMPARE(bool(size), measured);
        if (measured) {
            QCOMPARE(size->width, decoded.width());
            QCOMPARE(size->height, decoded.height());
        }
    }

    void probeMissingFileGivesNothing() {
        QVERIFY(!ArtworkRepository::_probeFileDimensions(path(QStringLiteral("missing.png"))));
    }

    void titlesAndExtensions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("title");
        QTest::newRow("separators") << "sunset_over-the--sea.JPG" << true << "sunset over the sea";
        QTest::newRow("edges") << "_x_.png" << true << " x ";
        QTest::newRow("mixed run") << "A_-_b.jpeg" << true << "A b";
        QTest::newRow("case and blanks kept") << " Mona LISA .WebP" << true << " Mona LISA ";
        QTest::newRow("last dot counts") << "trip.2024.png" << true << "trip.2024";
        QTest::newRow("hidden with extension") << ".cover.jpg" << true << ".cover";
        QTest::newRow("only a leading dot") << ".png" << false << ".png";
        QTest::newRow("other extension") << "notes.txt" << false << "notes";
        QTest::newRow("no extension") << "png" << false << "png";
        QTest::newRow("double extension") << "photo.png.bak" << false << "photo.png";
    }

    void titlesAndExtensions() {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFETCH(QString, title);
        QCOMPARE(ArtworkRepository::_titleForPath(QStringLiteral("/pictures/") + name), title);
        const QString file = path(name);
        writeBytes(file, png(10, 10));
        const std::optional<Artwork> added = await(_repo->addCustomArtworkFile(file, label)).value;
        QCOMPARE(bool(added), accepted);
        if (added) {
            QCOMPARE(added->title, title);
        }
    }

    void idIsTheStartOfTheSha256OfThePath() {
        QCOMPARE(ArtworkRepository::_artworkIdForPath(QStringLiteral("/tmp/a.png")),
                 QStringLiteral("custom-5f49909a04dde878"));
        QCOMPARE(ArtworkRepository::_artworkIdForPath(QStringLiteral("/home/ülla/Bilder/x.jpg")),
                 QStringLiteral("custom-26be96074bedc4c7"));
    }

    void addedFileCarriesItsRecord() {
        QVERIFY(QDir().mkpath(path(QStringLiteral("real"))));
        writeBytes(path(QStringLiteral("real/sunset_over-the--sea.JPG")), encodeImage(1000, 1200, "jpeg"));
        QVERIFY(QFile::link(path(QStringLiteral("real")), path(QStringLiteral("link"))));
        // Added through a link and a relative detour: stored under its resolved path.
        const QString given = path(QStringLiteral("link/../real/sunset_over-the--sea.JPG"));
        const QString resolved = QFileInfo(path(QStringLiteral("real/sunset_over-the--sea.JPG"))).canonicalFilePath();
        const StorageResult<Artwork> result = await(_repo->addCustomArtworkFile(given, QStringLiteral("Eigene")));
        QVERIFY(result.ok());
        QVERIFY(result.value);
        const Artwork& a = *result.value;
        QCOMPARE(a.id, ArtworkRepository::_artworkIdForPath(resolved));
        QVERIFY(QRegularExpression(QStringLiteral("^custom-[0-9a-f]{16}$")).match(a.id).hasMatch());
        QCOMPARE(a.title, QStringLiteral("sunset over the sea"));
        QCOMPARE(a.artist, QStringLiteral("Personal Collection"));
        QCOMPARE(a.year, QString());
        QCOMPARE(a.medium, QStringLiteral("Digital / Local Artwork"));
        QCOMPARE(a.museum, QStringLiteral("Eigene"));
        QCOMPARE(a.localFilePath, resolved);
        QVERIFY(!a.assetPath && !a.focalX && !a.focalY);
        QCOMPARE(a.aspectRatio, 1000.0 / 1200.0);
        QCOMPARE(a.orientation, ArtworkOrientation::portrait);
        QVERIFY(a.isUserCustom);
        QCOMPARE(_repo->loadCustomArtworks(), QList<Artwork>{a});
        QCOMPARE(_repo->loadArtworks().last(), a);

        // The same file again, by any path, is not added twice.
        QVERIFY(!await(_repo->addCustomArtworkFile(given, label)).value);
        QVERIFY(!await(_repo->addCustomArtworkFile(resolved, label)).value);
        QCOMPARE(_repo->loadCustomArtworks().size(), 1);
    }

    void shapeFromTheProbe_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<ArtworkOrientation>("orientation");
        QTest::newRow("ultrawide") << "w.png" << png(4000, 1000) << 4.0 << ArtworkOrientation::ultrawide;
        QTest::newRow("just ultrawide") << "u.webp" << webpExtended(5, 2) << 2.5 << ArtworkOrientation::ultrawide;
        QTest::newRow("square") << "s.webp" << webpLossless(1000, 1000) << 1.0 << ArtworkOrientation::landscape;
        QTest::newRow("just portrait") << "p.jpg" << jpeg(0xC0, 899, 1000) << 0.899 << ArtworkOrientation::portrait;
        QTest::newRow("upright phone photo")
            << "phone.jpg" << jpegStart + exif(6) + jpegFrame(0xC0, 4032, 3024) << 0.75 << ArtworkOrientation::portrait;
        QTest::newRow("unrecognised") << "x.png" << QByteArray("not an image at all") << 1.5
                                      << ArtworkOrientation::landscape;
        QTest::newRow("empty file") << "e.jpg" << QByteArray() << 1.5 << ArtworkOrientation::landscape;
    }

    void shapeFromTheProbe() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(double, ratio);
        QFETCH(ArtworkOrientation, orientation);
        writeBytes(path(name), bytes);
        const std::optional<Artwork> a = await(_repo->addCustomArtworkFile(path(name), label)).value;
        QVERIFY(a);
        QCOMPARE(a->aspectRatio, ratio);
        QCOMPARE(a->orientation, orientation);
    }

    void fileNotAdded_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.png";
        QTest::newRow("directory") << "folder.png";
        QTest::newRow("wrong extension") << "notes.txt";
    }

    void fileNotAdded() {
        QFETCH(QString, name);
        QVERIFY(QDir().mkpath(path(QStringLiteral("folder.png"))));
        writeBytes(path(QStringLiteral("notes.txt")), png(10, 10));
        const StorageResult<Artwork> result = await(_repo->addCustomArtworkFile(path(name), label));
        QVERIFY(result.ok());
        QVERIFY(!result.value);
        QVERIFY(!QFile::exists(listFile()));
    }

    void folderImportTakesTheFolderOwnImagesInPathOrder() {
        const QString dir = path(QStringLiteral("pictures"));
        for (const char* name : {"b.jpg", "A.png", "a.webp", ".hidden.jpeg", "notes.txt", ".png", "sub/c.png"}) {
            writeBytes(dir + u'/' + QLatin1String(name), png(20, 10));
        }
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/d.png")));
        writeBytes(path(QStringLiteral("outside.png")), png(20, 10));
        QVERIFY(QFile::link(path(QStringLiteral("outside.png")), dir + QStringLiteral("/link.png")));

        const StorageResult<int> result = await(_repo->addCustomArtworkFolder(dir, label));
        QVERIFY(result.ok());
        QCOMPARE(result.value, 4);
        QCOMPARE(fileNames(_repo->loadCustomArtworks()), (QStringList{".hidden.jpeg", "A.png", "a.webp", "b.jpg"}));

        // Again: everything is known already.
        QCOMPARE(await(_repo->addCustomArtworkFolder(dir, label)).value, 0);
        QCOMPARE(await(_repo->addCustomArtworkFolder(path(QStringLiteral("nowhere")), label)).value, 0);
        QCOMPARE(_repo->loadCustomArtworks().size(), 4);
    }

    // Names that are not UTF-8 (a Latin-1 archive) are imported and their files found again; a name that cannot be
    // stored is counted as not added, never left out silently.
    void folderImportTakesNamesThatAreNotUtf8() {
        const QString dir = path(QStringLiteral("archive"));
        QVERIFY(QDir().mkpath(dir));
        const QByteArray root = QFile::encodeName(dir);
        for (const QByteArray& name : {QByteArray("caf\xe9.png"), QByteArray("ok.png"),
                                       QByteArray("x\xf3\xb0\x82\x80.png"), QByteArray("notes \xe9.txt")}) {
            QFile file;
            const int fd = ::open((root + '/' + name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            QVERIFY(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            QVERIFY(file.write(png(40, 10)) > 0);
        }
        const StorageResult<int> result = await(_repo->addCustomArtworkFolder(dir, label));
        QVERIFY(result.ok());
        QCOMPARE(result.value, 2);
        QCOMPARE(result.notAdded, 1);

        // Read back from the stored list: the file is still found by its own bytes, and measured.
        const QList<Artwork> stored = _repo->loadCustomArtworks();
        QCOMPARE(stored.size(), 2);
        const Artwork& latin = stored.at(0);
        QCOMPARE(encodeLocal8Bit(*latin.localFilePath), root + "/caf\xe9.png");
        QCOMPARE(latin.aspectRatio, 4.0);
        QCOMPARE(latin.title, QStringLiteral("caf\uFFFD"));
        QCOMPARE(QFileInfo(*stored.at(1).localFilePath).fileName(), QStringLiteral("ok.png"));

        // Again: nothing new, the unstorable name counted again.
        const StorageResult<int> again = await(_repo->addCustomArtworkFolder(dir, label));
        QCOMPARE(again.value, 0);
        QCOMPARE(again.notAdded, 1);
    }

    void importsStartedTogetherKeepEveryEntry() {
        QList<QFuture<StorageResult<int>>> folders;
        QList<QFuture<StorageResult<Artwork>>> files;
        for (int f = 0; f < 3; ++f) {
            const QString dir = path(QStringLiteral("set%1").arg(f));
            for (int i = 0; i < 15; ++i) {
                writeBytes(dir + QStringLiteral("/img%1.png").arg(i, 2, 10, QChar(u'0')), png(10 + i, 10));
            }
        }
        for (int f = 0; f < 3; ++f) {
            folders.append(_repo->addCustomArtworkFolder(path(QStringLiteral("set%1").arg(f)), label));
            const QString single = path(QStringLiteral("single%1.jpg").arg(f));
            writeBytes(single, jpeg(0xC0, 10, 10));
            files.append(_repo->addCustomArtworkFile(single, label));
        }
        int added = 0;
        for (auto& f : folders) {
            added += await(f).value.value_or(-100);
        }
        for (auto& f : files) {
            added += await(f).value ? 1 : -100;
        }
        QCOMPARE(added, 48);
        QCOMPARE(_repo->loadCustomArtworks().size(), 48);
        // Results come back to the thread that asked for them.
        QThread* resultThread = nullptr;
        auto reload = _repo->addCustomArtworkFolder(path(QStringLiteral("set0")), label)
                          .then(this, [&](const StorageResult<int>&) { resultThread = QThread::currentThread(); });
        QTRY_VERIFY(reload.isFinished());
        QCOMPARE(resultThread, thread());
    }

    // A folder import keeps the list between its files; a list written meanwhile by anyone else must still be
    // what the next file is added to.
    void listWrittenDuringAFolderImportIsKept() {
        const QString dir = path(QStringLiteral("pictures"));
        QStringList names;
        for (int i = 0; i < 200; ++i) {
            names.append(QStringLiteral("img%1.png").arg(i, 3, 10, QChar(u'0')));
            writeBytes(dir + u'/' + names.last(), png(10, 10));
        }
        const QString marker = path(QStringLiteral("marker.png"));
        writeBytes(marker, png(10, 10));
        Artwork saved;
        saved.id = QStringLiteral("custom-marker");
        saved.title = QStringLiteral("marker");
        saved.artist = QStringLiteral("Personal Collection");
        saved.localFilePath = QFileInfo(marker).canonicalFilePath();

        QFuture<StorageResult<int>> import = _repo->addCustomArtworkFolder(dir, label);
        // Polled closely, so the write lands while the import still has files to go.
        const QDeadlineTimer deadline(10000);
        while (!QFile::exists(listFile()) && !deadline.hasExpired()) {
            QThread::usleep(100);
        }
        QVERIFY(_repo->_saveCustomArtworksList({saved}).ok());
        const StorageResult<int> result = await(import);
        QVERIFY(result.ok());

        // The saved list, then the files added after it: the import's last files, in order.
        const QStringList stored = fileNames(_repo->loadCustomArtworks());
        QVERIFY(!stored.isEmpty());
        QCOMPARE(stored.first(), QStringLiteral("marker.png"));
        QCOMPARE(stored.mid(1), names.mid(names.size() - (stored.size() - 1)));
        QCOMPARE(result.value.value_or(-1), 200);
    }

    // A folder import killed at random moments: the list always holds every earlier entry, then the folder's first
    // files in order, each whole; never a torn file, never an earlier entry lost.
    void killedFolderImportKeepsEarlierEntries() {
        const QString dir = path(QStringLiteral("pictures"));
        QStringList names;
        for (int i = 0; i < 1200; ++i) {
            names.append(QStringLiteral("img%1.png").arg(i, 4, 10, QChar(u'0')));
            writeBytes(dir + u'/' + names.last(), png(16, 9));
        }
        const QStringList earlier{QStringLiteral("earlier-a.png"), QStringLiteral("earlier-b.png")};
        for (const QString& name : earlier) {
            writeBytes(path(name), png(10, 10));
            QVERIFY(await(_repo->addCustomArtworkFile(path(name), label)).value);
        }
        QFile list(listFile());
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QByteArray before = list.readAll();
        list.close();
        bool sawPartial = false;
        for (int round = 0; round < 6; ++round) {
            writeBytes(listFile(), before);
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--import-child"), path(QString()), dir});
            QVERIFY(child.waitForReadyRead(30000));
            // Early rounds kill right away, later ones once the first batch has landed.
            if (round >= 2) {
                const QDeadlineTimer deadline(20000);
                while (readAll(listFile()) == before && child.state() == QProcess::Running && !deadline.hasExpired())
                    QThread::usleep(200);
            }
            QThread::usleep(QRandomGenerator::global()->bounded(20000));
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(30000));

            ArtworkRepository reader({path(QStringLiteral("cache")), path(QStringLiteral("config"))});
            const QStringList stored = fileNames(reader.loadCustomArtworks());
            QVERIFY2(stored.mid(0, 2) == earlier, qPrintable(stored.mid(0, 2).join(u',')));
            const QStringList imported = stored.mid(2);
            QCOMPARE(imported, names.mid(0, imported.size()));
            sawPartial = sawPartial || (!imported.isEmpty() && imported.size() < names.size());
        }
        QVERIFY2(sawPartial, "no round was cut short after a batch had landed");
    }

    void failedListWriteEndsTheImport() {
        const QString dir = path(QStringLiteral("pictures"));
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            writeBytes(dir + u'/' + QLatin1String(name), png(20, 10));
        }
        QVERIFY(await(_repo->addCustomArtworkFile(dir + QStringLiteral("/a.png"), label)).value);
        {
            const durable_probe::FileSizeLimit full(16); // no list fits on the disk any more
            const StorageResult<int> folder = await(_repo->addCustomArtworkFolder(dir, label));
            QVERIFY(!folder.ok());
            QCOMPARE(folder.value, 0);
            const StorageResult<Artwork> file =
                await(_repo->addCustomArtworkFile(dir + QStringLiteral("/c.png"), label));
            QVERIFY(!file.ok());
        }
        QCOMPARE(fileNames(_repo->loadCustomArtworks()), QStringList{"a.png"});
    }

    // An entry the program cannot read costs only that entry; a deleted image leaves the list at the next write.
    void importKeepsTheReadableRestOfTheList() {
        const QString kept = path(QStringLiteral("kept.png"));
        const QString gone = path(QStringLiteral("gone.png"));
        writeBytes(kept, png(10, 10));
        writeBytes(gone, png(10, 10));
        QVERIFY(await(_repo->addCustomArtworkFile(kept, label)).value);
        QVERIFY(await(_repo->addCustomArtworkFile(gone, label)).value);
        QFile list(listFile());
        QVERIFY(list.open(QIODevice::ReadOnly));
        Json stored = Json::parse(list.readAll().toStdString());
        list.close();
        stored.push_back(Json::object({{"id", "custom-broken"}, {"localFilePath", toUtf8(kept)}}));
        writeBytes(listFile(), QByteArray::fromStdString(stored.dump()));
        QVERIFY(QFile::remove(gone));

        const QString added = path(QStringLiteral("new.png"));
        writeBytes(added, png(10, 10));
        QVERIFY(await(_repo->addCustomArtworkFile(added, label)).value);
        QCOMPARE(fileNames(_repo->loadCustomArtworks()), (QStringList{"kept.png", "new.png"}));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The child of killedFolderImportKeepsEarlierEntries: imports the folder into the root's directories.
    if (argc == 4 && qstrcmp(argv[1], "--import-child") == 0) {
        const QString root = QString::fromLocal8Bit(argv[2]);
        ArtworkRepository repo({root + QStringLiteral("/cache"), root + QStringLiteral("/config")});
        std::puts("started");
        std::fflush(stdout);
        return repo.addCustomArtworkFolder(QString::fromLocal8Bit(argv[3]), label).result().ok() ? 0 : 1;
    }
    TestArtworkImport test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_artwork_import.moc"
