// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"
#include "core/models/FrameSettings.h"
#include "core/platform/AppDirectories.h"
#include "data/ImageProbe.h"
#include "data/SerialExecutor.h"

#include <QByteArrayView>
#include <QFuture>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

namespace velanto {

// A painting the user chose never to see again, with what the settings panel lists it by after its image may be
// gone (a museum painting's file is deleted when it is hidden).
struct HiddenArtwork {
    QString id;
    QString title;
    QString artist;

    Json toJson() const;
    // Needs a text "id"; the other keys may be missing.
    static std::optional<HiddenArtwork> fromJson(const Json& object);
    bool operator==(const HiddenArtwork&) const = default;
};

// The two per-user directories the repository keeps its files in; neither has to exist yet.
using RepositoryDirectories = AppDirectories;

// Outcome of an operation whose failure reaches its caller: `error` is empty on success.
struct StorageStatus {
    QString error;
    bool ok() const { return error.isEmpty(); }
};

template <typename T> struct StorageResult {
    std::optional<T> value;
    QString error;
    // Files an import found but could not take in: their names cannot be stored and read back.
    int notAdded = 0;
    bool ok() const { return error.isEmpty(); }
};

// The accepted image extensions, lower case, with their dot.
inline const QStringList customImageExtensions{QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png"),
                                               QStringLiteral(".webp")};

// The only reader and writer of the user's stored data: settings, shown history and the personal artworks.
//
// Reads and the personal-list writes are small and run on the calling thread. Settings and history writes go to
// one background writer in call order; each returns a future that finishes with its own write. Imports run one
// at a time on a background thread, so a folder of many images never blocks the UI and two imports never lose
// each other's entries; continue on the UI thread with QFuture::then(context, ...).
class ArtworkRepository {
public:
    explicit ArtworkRepository(RepositoryDirectories directories);
    // Waits for queued imports and writes.
    ~ArtworkRepository();
    ArtworkRepository(const ArtworkRepository&) = delete;
    ArtworkRepository& operator=(const ArtworkRepository&) = delete;

    // Creates the directories once per process; every operation runs it first. A later caller waits for the
    // first one and gets its outcome.
    StorageStatus init();

    FrameSettings loadSettings();
    QFuture<void> saveSettings(const FrameSettings& settings);
    QStringList loadShownHistory();
    QFuture<void> saveShownHistory(const QStringList& ids);
    QList<Artwork> loadArtworks();
    QList<Artwork> loadCustomArtworks();
    StorageStatus _saveCustomArtworksList(const QList<Artwork>& artworks);
    StorageStatus clearCustomArtworks();
    // Takes one personal artwork out of the list (its image file stays where it is); nothing to do when the list
    // does not hold it.
    StorageStatus removeCustomArtwork(const QString& id);

    // The hidden paintings (hidden_artworks.json) and the favourites (favourite_artworks.json, their ids), oldest
    // first. Unreadable entries are skipped alone; the next save keeps a copy of a damaged file first. Saves go to
    // the background writer like the settings.
    QList<HiddenArtwork> loadHiddenArtworks();
    QFuture<void> saveHiddenArtworks(const QList<HiddenArtwork>& hidden);
    QStringList loadFavouriteIds();
    QFuture<void> saveFavouriteIds(const QStringList& ids);

    // Nothing (without an error) when the file is missing, not an accepted image or already in the list.
    QFuture<StorageResult<Artwork>> addCustomArtworkFile(const QString& path, const QString& museumLabel);
    // The number of files added; 0 when the directory does not exist. On a failure, the files added before it
    // stay in the list and are counted.
    QFuture<StorageResult<int>> addCustomArtworkFolder(const QString& dirPath, const QString& museumLabel);

    static QString _artworkIdForPath(const QString& path);
    static std::optional<ImageDimensions> _probeFileDimensions(const QString& path);
    static std::optional<ImageDimensions> _probeImageDimensions(QByteArrayView bytes) {
        return probeImageDimensions(bytes);
    }

    // File name without extension, runs of "_" and "-" as one space.
    static QString _titleForPath(const QString& path);
    static std::optional<QString> _extensionOf(const QString& path);

    QString settingsFilePath() const { return _settingsFile; }
    QString shownHistoryFilePath() const { return _shownHistoryFile; }
    QString customArtworksFilePath() const { return _customArtworksFile; }
    QString hiddenArtworksFilePath() const { return _hiddenArtworksFile; }
    QString favouriteArtworksFilePath() const { return _favouriteArtworksFile; }

private:
    // The personal list as an import sees it, read and its files checked once, then kept equal to what it writes,
    // so a folder of n images costs n list writes instead of n full reads and existence checks as well.
    struct ImportList {
        QSet<QString> paths;    // every entry's localFilePath
        QByteArray entries;     // the entries' JSON texts, comma-separated
        quint64 generation = 0; // `_listGeneration` when it last matched the file; 0: never read
    };
    // Called with `_listMutex` held; re-reads the file when something else wrote it since.
    void _refreshImportList(ImportList& list);
    // The entry for `path`, or nothing when it is missing, not an accepted image or among `known` resolved paths.
    static std::optional<Artwork> _newArtwork(const QSet<QString>& known, const QString& path,
                                              const QString& museumLabel);
    // Adds the `pending` entries that the list does not hold yet and writes the list once; empties `pending`.
    // Yields how many were added. Takes `_listMutex`.
    StorageResult<int> _appendToList(ImportList& list, std::vector<Artwork>& pending);
    StorageResult<Artwork> _addFile(ImportList& list, const QString& path, const QString& museumLabel);
    StorageResult<int> _addFolder(const QString& dirPath, const QString& museumLabel);
    // Writes the comma-separated entry texts as the list file.
    StorageStatus _writeCustomArtworksEntries(const QByteArray& entries);
    static QByteArray _encodeArtwork(const Artwork& artwork);

    const RepositoryDirectories _directories;
    QString _cacheDir;
    QString _configDir;
    QString _settingsFile;
    QString _shownHistoryFile;
    QString _customArtworksFile;
    QString _hiddenArtworksFile;
    QString _favouriteArtworksFile;

    std::mutex _initMutex;
    bool _initialized = false;
    StorageStatus _initStatus;

    // Serialises every read-modify-write and deletion of the personal list, across threads.
    std::recursive_mutex _listMutex;
    // Counts the list file's writes and deletions, under `_listMutex`; starts above an unread `ImportList`.
    quint64 _listGeneration = 1;

    // Set when a load found the file unusable: the next save keeps a copy of it before replacing it.
    std::atomic<bool> _settingsDamaged = false;
    std::atomic<bool> _listDamaged = false;
    std::atomic<bool> _hiddenDamaged = false;
    std::atomic<bool> _favouritesDamaged = false;

    QFuture<void> _pendingSettingsWrite;
    QFuture<void> _pendingHistoryWrite;
    // Declared last so they stop first: their tasks use the members above.
    SerialExecutor _writer;
    SerialExecutor _importer;
};

} // namespace velanto
