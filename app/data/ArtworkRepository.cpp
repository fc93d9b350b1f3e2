// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "data/ArtworkRepository.h"

#include "core/diagnostics/Logging.h"
#include "core/platform/LocalFileNames.h"
#include "data/DurableFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace velanto {

namespace {

QByteArray encode(const Json& value) {
    // Compact; invalid text never stops a write.
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<Json> decodeFile(const QString& path) {
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes) {
        // Missing is the normal first start; anything else there is worth a line.
        if (localFileStatus(path).exists) {
            qCWarning(lcStorage).noquote() << "cannot read" << path << "- using the defaults for it";
        }
        return std::nullopt;
    }
    Json value = parseJsonBounded(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (value.is_discarded()) {
        qCWarning(lcStorage).noquote() << path << "is not valid JSON - using the defaults for it";
        return std::nullopt;
    }
    return value;
}

// The wrong kind of JSON value (an array where an object belongs) counts as unreadable.
void warnUnexpected(const QString& path, const char* expected) {
    qCWarning(lcStorage).noquote() << path << "does not hold" << expected << "- using the defaults for it";
}

void writeOrWarn(const QString& path, const QByteArray& bytes) {
    if (const QString error = writeFileDurably(path, bytes); !error.isEmpty()) {
        qCWarning(lcStorage).noquote() << "cannot save" << path + QStringLiteral(":") << error;
    }
}

// The elements of a stored list that `read` accepts, in order; `damaged` tells whether anything was left out or
// the file could not be used at all (a missing file is not damaged).
template <typename T, typename Read> QList<T> readList(const QString& path, Read read, std::atomic<bool>& damaged) {
    const std::optional<Json> value = decodeFile(path);
    if (!value) {
        damaged = localFileStatus(path).exists;
        return {};
    }
    if (!value->is_array()) {
        warnUnexpected(path, "a list");
        damaged = true;
        return {};
    }
    QList<T> items;
    bool skipped = false;
    for (const Json& element : *value) {
        if (std::optional<T> item = read(element)) {
            items.append(std::move(*item));
        } else {
            skipped = true;
        }
    }
    if (skipped) {
        qCWarning(lcStorage).noquote() << "skipping the unreadable entries of" << path;
    }
    damaged = skipped;
    return items;
}

std::optional<QString> idFrom(const Json& value) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    return fromUtf8(value.get_ref<const std::string&>());
}

} // namespace

Json HiddenArtwork::toJson() const {
    return Json{{"id", toUtf8(id)}, {"title", toUtf8(title)}, {"artist", toUtf8(artist)}};
}

std::optional<HiddenArtwork> HiddenArtwork::fromJson(const Json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto id = object.find("id");
    if (id == object.end() || !idFrom(*id)) {
        return std::nullopt;
    }
    HiddenArtwork hidden;
    hidden.id = *idFrom(*id);
    std::optional<QString> title;
    std::optional<QString> artist;
    if (!json_read::optionalText(object, "title", title) || !json_read::optionalText(object, "artist", artist)) {
        return std::nullopt;
    }
    hidden.title = title.value_or(QString());
    hidden.artist = artist.value_or(QString());
    return hidden;
}

ArtworkRepository::ArtworkRepository(RepositoryDirectories directories)
    : _directories(std::move(directories)), _pendingSettingsWrite(QtFuture::makeReadyFuture()),
      _pendingHistoryWrite(QtFuture::makeReadyFuture()) {}

ArtworkRepository::~ArtworkRepository() = default;

StorageStatus ArtworkRepository::init() {
    std::lock_guard lock(_initMutex);
    if (_initialized) {
        return _initStatus;
    }
    _initialized = true;
    _cacheDir = _directories.cacheDir;
    _configDir = _directories.configDir;
    _settingsFile = QDir(_configDir).filePath(QStringLiteral("settings.json"));
    _shownHistoryFile = QDir(_cacheDir).filePath(QStringLiteral("shown_history.json"));
    _customArtworksFile = QDir(_configDir).filePath(QStringLiteral("custom_artworks.json"));
    _hiddenArtworksFile = QDir(_configDir).filePath(QStringLiteral("hidden_artworks.json"));
    _favouriteArtworksFile = QDir(_configDir).filePath(QStringLiteral("favourite_artworks.json"));
    for (const QString& dir : {_cacheDir, _configDir}) {
        if (!QDir().mkpath(dir)) {
            _initStatus.error = QStringLiteral("cannot create the directory %1").arg(dir);
            return _initStatus;
        }
    }
    // What writes cut short by a crash or power loss left behind.
    for (const QString& file :
         {_settingsFile, _shownHistoryFile, _customArtworksFile, _hiddenArtworksFile, _favouriteArtworksFile}) {
        removeStaleTemporaries(file);
    }
    return _initStatus;
}

FrameSettings ArtworkRepository::loadSettings() {
    init();
    _writer.drain(); // a queued save is part of what the caller expects to read
    const std::optional<Json> value = decodeFile(_settingsFile);
    if (!value) {
        _settingsDamaged = localFileStatus(_settingsFile).exists;
        return FrameSettings::defaults();
    }
    const std::optional<FrameSettings> settings =
        value->is_object() ? FrameSettings::fromJson(*value) : std::optional<FrameSettings>();
    if (!settings) {
        warnUnexpected(_settingsFile, "settings");
        _settingsDamaged = true;
        return FrameSettings::defaults();
    }
    _settingsDamaged = false;
    return *settings;
}

QFuture<void> ArtworkRepository::saveSettings(const FrameSettings& settings) {
    init();
    _pendingSettingsWrite = _writer.submit(
        [path = _settingsFile, bytes = encode(settings.toJson()), damaged = _settingsDamaged.exchange(false)] {
            if (damaged) {
                keepDamagedCopy(path);
            }
            writeOrWarn(path, bytes);
        });
    return _pendingSettingsWrite;
}

QStringList ArtworkRepository::loadShownHistory() {
    init();
    _writer.drain();
    const std::optional<Json> value = decodeFile(_shownHistoryFile);
    if (!value) {
        return {};
    }
    if (!value->is_array()) {
        warnUnexpected(_shownHistoryFile, "a list");
        return {};
    }
    QStringList ids;
    ids.reserve(static_cast<qsizetype>(value->size()));
    for (const Json& element : *value) {
        // Numbers become their decimal text; anything else its JSON text, which matches no artwork id.
        ids.append(element.is_string() ? fromUtf8(element.get_ref<const std::string&>())
                                       : fromUtf8(element.dump(-1, ' ', false, Json::error_handler_t::replace)));
    }
    return ids;
}

QFuture<void> ArtworkRepository::saveShownHistory(const QStringList& ids) {
    init();
    Json array = Json::array();
    for (const QString& id : ids) {
        array.push_back(toUtf8(id));
    }
    // Encoded now, so later changes to the caller's list never reach the file.
    _pendingHistoryWrite =
        _writer.submit([path = _shownHistoryFile, bytes = encode(array)] { writeOrWarn(path, bytes); });
    return _pendingHistoryWrite;
}

QList<HiddenArtwork> ArtworkRepository::loadHiddenArtworks() {
    init();
    _writer.drain();
    return readList<HiddenArtwork>(_hiddenArtworksFile, HiddenArtwork::fromJson, _hiddenDamaged);
}

QFuture<void> ArtworkRepository::saveHiddenArtworks(const QList<HiddenArtwork>& hidden) {
    init();
    Json array = Json::array();
    for (const HiddenArtwork& entry : hidden) {
        array.push_back(entry.toJson());
    }
    return _writer.submit(
        [path = _hiddenArtworksFile, bytes = encode(array), damaged = _hiddenDamaged.exchange(false)] {
            if (damaged) {
                keepDamagedCopy(path);
            }
            writeOrWarn(path, bytes);
        });
}

QStringList ArtworkRepository::loadFavouriteIds() {
    init();
    _writer.drain();
    return readList<QString>(_favouriteArtworksFile, idFrom, _favouritesDamaged);
}

QFuture<void> ArtworkRepository::saveFavouriteIds(const QStringList& ids) {
    init();
    Json array = Json::array();
    for (const QString& id : ids) {
        array.push_back(toUtf8(id));
    }
    return _writer.submit(
        [path = _favouriteArtworksFile, bytes = encode(array), damaged = _favouritesDamaged.exchange(false)] {
            if (damaged) {
                keepDamagedCopy(path);
            }
            writeOrWarn(path, bytes);
        });
}

QList<Artwork> ArtworkRepository::loadArtworks() {
    QList<Artwork> all = builtInCatalogue();
    QSet<QString> ids;
    for (const Artwork& artwork : all) {
        ids.insert(artwork.id);
    }
    for (Artwork& artwork : loadCustomArtworks()) {
        if (!ids.contains(artwork.id)) {
            ids.insert(artwork.id);
            all.append(std::move(artwork));
        }
    }
    return all;
}

QList<Artwork> ArtworkRepository::loadCustomArtworks() {
    init();
    const std::optional<Json> value = decodeFile(_customArtworksFile);
    if (!value) {
        _listDamaged = localFileStatus(_customArtworksFile).exists;
        return {};
    }
    if (!value->is_array()) {
        warnUnexpected(_customArtworksFile, "a list");
        _listDamaged = true;
        return {};
    }
    QList<Artwork> artworks;
    bool skippedUnreadable = false;
    for (const Json& element : *value) {
        // An unreadable entry is skipped alone, so one bad entry never costs the user the whole collection.
        std::optional<Artwork> artwork = Artwork::fromJson(element);
        if (!artwork || !artwork->localFilePath) {
            qCWarning(lcStorage).noquote() << "skipping an unreadable entry of" << _customArtworksFile;
            skippedUnreadable = true;
            continue;
        }
        if (!localFileStatus(*artwork->localFilePath).isFile) {
            qCDebug(lcStorage).noquote() << "skipping" << *artwork->localFilePath << "- the image is gone";
            continue;
        }
        artwork->isUserCustom = true;
        artworks.append(std::move(*artwork));
    }
    _listDamaged = skippedUnreadable;
    return artworks;
}

StorageStatus ArtworkRepository::_saveCustomArtworksList(const QList<Artwork>& artworks) {
    if (StorageStatus status = init(); !status.ok()) {
        return status;
    }
    QByteArray entries;
    for (const Artwork& artwork : artworks) {
        if (!entries.isEmpty()) {
            entries += ',';
        }
        entries += _encodeArtwork(artwork);
    }
    return _writeCustomArtworksEntries(entries);
}

QByteArray ArtworkRepository::_encodeArtwork(const Artwork& artwork) {
    return encode(artwork.toJson());
}

StorageStatus ArtworkRepository::_writeCustomArtworksEntries(const QByteArray& entries) {
    std::lock_guard lock(_listMutex);
    ++_listGeneration;
    if (_listDamaged.exchange(false)) {
        keepDamagedCopy(_customArtworksFile);
    }
    return {writeFileDurably(_customArtworksFile, '[' + entries + ']')};
}

StorageStatus ArtworkRepository::removeCustomArtwork(const QString& id) {
    if (StorageStatus status = init(); !status.ok()) {
        return status;
    }
    std::lock_guard lock(_listMutex);
    QList<Artwork> list = loadCustomArtworks();
    if (list.removeIf([&id](const Artwork& artwork) { return artwork.id == id; }) == 0) {
        return {};
    }
    return _saveCustomArtworksList(list);
}

StorageStatus ArtworkRepository::clearCustomArtworks() {
    if (StorageStatus status = init(); !status.ok()) {
        return status;
    }
    std::lock_guard lock(_listMutex);
    ++_listGeneration;
    QFile file(_customArtworksFile);
    if (file.exists() && !file.remove()) {
        return {file.errorString()};
    }
    return {};
}

} // namespace velanto
