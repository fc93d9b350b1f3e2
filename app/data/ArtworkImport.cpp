// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/diagnostics/Logging.h"
#include "core/platform/LocalFileNames.h"
#include "data/ArtworkRepository.h"

#include <QCryptographicHash>
#include <QDir>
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

StorageResult<Artwork> ArtworkRepository::_addFile(ImportList& list, const QString& path, const QString& museumLabel) {
    if (!localFileStatus(path).isFile || !hasImageExtension(path)) {
        return {};
    }
    const QString localPath = resolvedPath(path);

    std::lock_guard lock(_listMutex);
    _refreshImportList(list);
    if (list.paths.contains(localPath)) {
        return {};
    }

    const std::optional<ImageDimensions> size = _probeFileDimensions(path);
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

    QByteArray entries = list.entries;
    if (!entries.isEmpty()) {
        entries += ',';
    }
    entries += _encodeArtwork(artwork);
    if (StorageStatus status = _writeCustomArtworksEntries(entries); !status.ok()) {
        // Whatever the file holds now, the next file reads it again.
        list.generation = 0;
        return {.value = {}, .error = status.error};
    }
    list.entries = std::move(entries);
    list.paths.insert(localPath);
    list.generation = _listGeneration;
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
    std::filesystem::directory_iterator it(std::filesystem::path(encodeLocal8Bit(dirPath).toStdString()), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // The entry's own type: a link to an image is not followed.
        const std::filesystem::file_status status = it->symlink_status(ec);
        if (ec) {
            break;
        }
        if (!std::filesystem::is_regular_file(status)) {
            continue;
        }
        const std::string name = it->path().filename().native();
        const QString path = dir.filePath(decodeLocal8Bit(name));
        if (!hasImageExtension(path)) {
            continue;
        }
        if (!localBytesRoundTrip(name)) {
            // The name holds characters our escapes use, so its text would name another file.
            ++notAdded;
            qCWarning(lcImport) << "cannot import" << QString::fromUtf8(name) << "in" << dirPath
                                << ": its name cannot be stored";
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

    int added = 0;
    ImportList list;
    for (const QString& path : files) {
        const StorageResult<Artwork> result = _addFile(list, path, museumLabel);
        if (!result.ok()) {
            return {.value = added, .error = result.error, .notAdded = notAdded};
        }
        if (result.value) {
            ++added;
        }
    }
    return {.value = added, .error = {}, .notAdded = notAdded};
}

} // namespace velanto
