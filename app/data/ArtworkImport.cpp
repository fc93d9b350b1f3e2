// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/diagnostics/Logging.h"
#include "core/platform/LocalFileNames.h"
#include "data/ArtworkRepository.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace velanto {

namespace {

constexpr qint64 probeReadLimit = 131072;

QString resolvedPath(const QString& path) {
    if (std::optional<QString> canonical = canonicalLocalPath(path)) {
        return *canonical;
    }
    return QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path;
}

bool hasImageExtension(const QString& path) {
    const std::optional<QString> extension = ArtworkRepository::_extensionOf(path);
    return extension && customImageExtensions.contains(extension->toLower());
}

} // namespace

std::optional<QString> ArtworkRepository::_extensionOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0) {
        return std::nullopt;
    }
    return name.mid(dot);
}

QString ArtworkRepository::_titleForPath(const QString& path) {
    static const QRegularExpression separators(QStringLiteral("[_-]+"));
    QString name = QFileInfo(path).fileName();
    if (const std::optional<QString> extension = _extensionOf(path)) {
        name.chop(extension->size());
    }
    if (hasEscapedBytes(name)) {
        // Bytes of an unknown 8-bit encoding show as replacement characters, as elsewhere on the desktop.
        name = QString::fromUtf8(encodeLocal8Bit(name));
    }
    return name.replace(separators, QStringLiteral(" "));
}

QString ArtworkRepository::_artworkIdForPath(const QString& path) {
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("custom-") + QString::fromLatin1(digest.first(8).toHex());
}

std::optional<ImageDimensions> ArtworkRepository::_probeFileDimensions(const QString& path) {
    QFile file;
    if (!openForReading(file, path)) {
        return std::nullopt;
    }
    const QByteArray head = file.read(probeReadLimit);
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return _probeImageDimensions(head);
}

QFuture<StorageResult<Artwork>> ArtworkRepository::addCustomArtworkFile(const QString& path,
                                                                        const QString& museumLabel) {
    if (StorageStatus status = init(); !status.ok()) {
        return QtFuture::makeReadyFuture(StorageResult<Artwork>{.value = {}, .error = status.error});
    }
    return _importer.submit([this, path, museumLabel] {
        ImportList list;
        return _addFile(list, path, museumLabel);
    });
}

QFuture<StorageResult<int>> ArtworkRepository::addCustomArtworkFolder(const QString& dirPath,
                                                                      const QString& museumLabel) {
    if (StorageStatus status = init(); !status.ok()) {
        return QtFuture::makeReadyFuture(StorageResult<int>{.value = {}, .error = status.error});
    }
    return _importer.submit([this, dirPath, museumLabel] { return _addFolder(dirPath, museumLabel); });
}

void ArtworkRepository::_refreshImportList(ImportList& list) {
    if (list.generation == _listGeneration) {
        return;
    }
    list = {};
    for (const Artwork& artwork : loadCustomArtworks()) {
        list.paths.insert(*artwork.localFilePath);
        if (!list.entries.isEmpty()) {
            list.entries += ',';
        }
        list.entries += _encodeArtwork(artwork);
    }
    list.generation = _listGeneration;
}

std::optional<Artwork> ArtworkRepository::_newArtwork(const QSet<QString>& known, const QString& path,
                                                      const QString& museumLabel) {
    if (!localFileStatus(path).isFile || !hasImageExtension(path)) {
        return std::nullopt;
    }
    const QString localPath = resolvedPath(path);
    if (known.contains(localPath)) {
        return std::nullopt;
    }
    const std::optional<ImageDimensions> size = _probeFileDimensions(path);
    if (!size) {
        qCWarning(lcImport).noquote() << "cannot read the size of" << path << "- framing it as 3:2";
    }
    const double ratio = size && size->height >= 1 ? double(size->width) / double(size->height) : 1.5;

    Artwork artwork;
    artwork.id = _artworkIdForPath(localPath);
    artwork.title = _titleForPath(path);
    artwork.artist = QStringLiteral("Personal Collection");
    artwork.year = QString();
    artwork.medium = QStringLiteral("Digital / Local Artwork");
    artwork.museum = museumLabel;
    artwork.localFilePath = localPath;
    artwork.aspectRatio = ratio;
    artwork.orientation = artworkOrientationForSize(ratio, 1.0);
    artwork.isUserCustom = true;
    return artwork;
}

StorageResult<int> ArtworkRepository::_appendToList(ImportList& list, std::vector<Artwork>& pending) {
    std::lock_guard lock(_listMutex);
    _refreshImportList(list);
    QByteArray entries = list.entries;
    QSet<QString> paths;
    for (const Artwork& artwork : pending) {
        // Someone else may have added the same file since it was probed.
        if (list.paths.contains(*artwork.localFilePath) || paths.contains(*artwork.localFilePath)) {
            continue;
        }
        if (!entries.isEmpty()) {
            entries += ',';
        }
        entries += _encodeArtwork(artwork);
        paths.insert(*artwork.localFilePath);
    }
    pending.clear();
    if (paths.isEmpty()) {
        return {.value = 0, .error = {}};
    }
    if (StorageStatus status = _writeCustomArtworksEntries(entries); !status.ok()) {
        // Whatever the file holds now, the next write reads it again.
        list.generation = 0;
        return {.value = 0, .error = status.error};
    }
    list.entries = std::move(entries);
    list.paths.unite(paths);
    list.generation = _listGeneration;
    return {.value = int(paths.size()), .error = {}};
}

StorageResult<Artwork> ArtworkRepository::_addFile(ImportList& list, const QString& path, const QString& museumLabel) {
    std::lock_guard lock(_listMutex);
    _refreshImportList(list);
    std::optional<Artwork> artwork = _newArtwork(list.paths, path, museumLabel);
    if (!artwork) {
        return {};
    }
    std::vector<Artwork> pending{*artwork};
    const StorageResult<int> written = _appendToList(list, pending);
    if (!written.ok()) {
        return {.value = {}, .error = written.error};
    }
    return {.value = artwork, .error = {}};
}

StorageResult<int> ArtworkRepository::_addFolder(const QString& dirPath, const QString& museumLabel) {
    if (!localFileStatus(dirPath).isDir) {
        return {.value = 0, .error = {}};
    }
    const QDir dir(dirPath);
    QStringList files;
    int notAdded = 0;
    std::error_code ec;
    // Listed by the names' bytes: a name that is not UTF-8 still names its file.
    std::filesystem::directory_iterator it(toLocalPath(dirPath), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // The entry's own type: a link to an image is not followed.
        const std::filesystem::file_status status = it->symlink_status(ec);
        if (ec) {
            break;
        }
        if (!std::filesystem::is_regular_file(status)) {
            continue;
        }
        const std::optional<QString> name = localFileName(it->path());
        if (!name) {
            // The name holds characters our escapes use, so its text would name another file.
            const QString shown = QString::fromUtf8(it->path().filename().string());
            if (hasImageExtension(shown)) {
                ++notAdded;
                qCWarning(lcImport) << "cannot import" << shown << "in" << dirPath << ": its name cannot be stored";
            }
            continue;
        }
        const QString path = dir.filePath(*name);
        if (!hasImageExtension(path)) {
            continue;
        }
        files.append(path);
    }
    if (ec) {
        return {.value = {},
                .error =
                    QStringLiteral("cannot list %1: %2").arg(dirPath, QString::fromLocal8Bit(ec.message().c_str()))};
    }
    std::sort(files.begin(), files.end());

    // New entries are made durable in batches rather than one list write per file, which made a large folder cost
    // quadratic time. Each batch is at least half the list so far (the bytes written stay linear in the list), and
    // a batch also ends after a while, so a slow import still confirms its progress. An import cut short loses at
    // most the batch not yet written; the list before it and every earlier batch stay.
    constexpr size_t firstBatch = 256;
    constexpr qint64 batchMilliseconds = 2000;
    int added = 0;
    ImportList list;
    {
        std::lock_guard lock(_listMutex);
        _refreshImportList(list);
    }
    std::vector<Artwork> pending;
    QSet<QString> known = list.paths;
    QElapsedTimer sinceWrite;
    sinceWrite.start();
    const auto flush = [&]() -> QString {
        const StorageResult<int> written = _appendToList(list, pending);
        added += written.value.value_or(0);
        known = list.paths;
        sinceWrite.restart();
        return written.error;
    };
    for (const QString& path : files) {
        std::optional<Artwork> artwork = _newArtwork(known, path, museumLabel);
        if (!artwork) {
            continue;
        }
        known.insert(*artwork->localFilePath);
        pending.push_back(std::move(*artwork));
        const size_t batch = std::max(firstBatch, size_t(list.paths.size()) / 2);
        if (pending.size() >= batch || sinceWrite.elapsed() >= batchMilliseconds) {
            if (QString error = flush(); !error.isEmpty()) {
                return {.value = added, .error = error, .notAdded = notAdded};
            }
        }
    }
    if (QString error = flush(); !error.isEmpty()) {
        return {.value = added, .error = error, .notAdded = notAdded};
    }
    return {.value = added, .error = {}, .notAdded = notAdded};
}

} // namespace velanto
