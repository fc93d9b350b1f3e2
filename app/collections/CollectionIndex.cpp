// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "collections/CollectionIndex.h"

#include "collections/MuseumSource.h"
#include "core/diagnostics/Logging.h"
#include "data/DurableFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace velanto {

namespace {

QString dateText(const QDateTime& when) {
    return when.toUTC().toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> dateFrom(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    QDateTime when = QDateTime::fromString(fromUtf8(it->get<std::string>()), Qt::ISODateWithMs);
    if (!when.isValid()) {
        return std::nullopt;
    }
    return when.toUTC();
}

std::optional<QString> textFrom(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return fromUtf8(it->get<std::string>());
}

std::optional<qint64> integerFrom(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    return it->get<qint64>();
}

// A stored file name must stay a plain name in the museums folder: the index is outside input too.
bool isOwnFileName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[a-z]{2,8}-[A-Za-z0-9_-][A-Za-z0-9._-]{0,63}\\.jpg$"));
    return pattern.match(name).hasMatch();
}

} // namespace

Json CollectedPainting::toJson() const {
    Json object = {{"source", toUtf8(source)}, {"objectId", toUtf8(objectId)},
                   {"title", toUtf8(title)},   {"artist", toUtf8(artist)},
                   {"year", toUtf8(year)},     {"medium", toUtf8(medium)},
                   {"museum", toUtf8(museum)}, {"file", toUtf8(file)},
                   {"width", width},           {"height", height},
                   {"bytes", bytes},           {"downloadedAt", toUtf8(dateText(downloadedAt))}};
    if (lastShownAt) {
        object["lastShownAt"] = toUtf8(dateText(*lastShownAt));
    }
    const std::pair<const char*, QString> details[] = {{"artistLife", about.artistLife},
                                                       {"dimensions", about.dimensions},
                                                       {"creditLine", about.creditLine},
                                                       {"description", about.description},
                                                       {"pageUrl", about.pageUrl.toString(QUrl::FullyEncoded)}};
    for (const auto& [key, value] : details) {
        if (!value.isEmpty()) {
            object[key] = toUtf8(value);
        }
    }
    return object;
}

std::optional<CollectedPainting> CollectedPainting::fromJson(const Json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    CollectedPainting p;
    const auto source = textFrom(object, "source");
    const auto objectId = textFrom(object, "objectId");
    const auto file = textFrom(object, "file");
    const auto width = integerFrom(object, "width");
    const auto height = integerFrom(object, "height");
    const auto bytes = integerFrom(object, "bytes");
    const auto downloaded = dateFrom(object, "downloadedAt");
    if (!source || !museumIds().contains(*source) || !objectId || !isSafeObjectId(*objectId) || !file ||
        !isOwnFileName(*file) || !width || !height || *width <= 0 || *height <= 0 || *width > 65535 ||
        *height > 65535 || !bytes || *bytes < 0 || !downloaded) {
        return std::nullopt;
    }
    p.source = *source;
    p.objectId = *objectId;
    p.file = *file;
    p.width = static_cast<int>(*width);
    p.height = static_cast<int>(*height);
    p.bytes = *bytes;
    p.downloadedAt = *downloaded;
    p.title = textFrom(object, "title").value_or(QString());
    p.artist = textFrom(object, "artist").value_or(QString());
    p.year = textFrom(object, "year").value_or(QString());
    p.medium = textFrom(object, "medium").value_or(QString());
    p.museum = textFrom(object, "museum").value_or(QString());
    p.lastShownAt = dateFrom(object, "lastShownAt");
    p.about.artistLife = textFrom(object, "artistLife").value_or(QString());
    p.about.dimensions = textFrom(object, "dimensions").value_or(QString());
    p.about.creditLine = textFrom(object, "creditLine").value_or(QString());
    p.about.description = textFrom(object, "description").value_or(QString());
    // The index is outside input too: only an https page ever reaches the browser.
    const QUrl page(textFrom(object, "pageUrl").value_or(QString()), QUrl::StrictMode);
    if (isOpenablePageUrl(page)) {
        p.about.pageUrl = page;
    }
    return p;
}

CollectionIndex::CollectionIndex(QString folder) : _folder(std::move(folder)) {}

QString CollectionIndex::indexPath() const {
    return _folder + QStringLiteral("/index.json");
}

QString CollectionIndex::pathOf(const CollectedPainting& painting) const {
    return _folder + u'/' + painting.file;
}

bool CollectionIndex::load() {
    _paintings.clear();
    _progress.clear();
    _passedSets.clear();
    const auto bytes = readWholeFile(indexPath());
    if (!bytes) {
        return true;
    }
    const Json json = parseJsonBounded(std::string_view(bytes->constData(), size_t(bytes->size())));
    if (json.is_discarded() || !json.is_object() || !json.contains("paintings") || !json["paintings"].is_array()) {
        qCWarning(lcCollections) << "index.json is damaged; starting an empty collection";
        return false;
    }
    QSet<QString> seen;
    for (const Json& item : json["paintings"]) {
        // One unreadable entry is dropped alone; its file goes at the next reconcile.
        auto painting = CollectedPainting::fromJson(item);
        if (painting && !seen.contains(painting->artworkId()) && !seen.contains(painting->file)) {
            seen.insert(painting->artworkId());
            seen.insert(painting->file);
            _paintings.append(std::move(*painting));
        }
    }
    if (json.contains("sources") && json["sources"].is_object()) {
        for (const auto& [key, value] : json["sources"].items()) {
            const QString source = fromUtf8(key);
            if (!museumIds().contains(source) || !value.is_object()) {
                continue;
            }
            SourceProgress progress;
            progress.slice = static_cast<int>(std::clamp<qint64>(integerFrom(value, "slice").value_or(0), 0, 64));
            progress.page = static_cast<int>(std::clamp<qint64>(integerFrom(value, "page").value_or(0), 0, 100000));
            progress.lastRefreshAt = dateFrom(value, "lastRefreshAt");
            // Outside input like the rest: a cursor too long for any answer starts the slice again.
            progress.cursor = textFrom(value, "cursor").value_or(QString());
            if (progress.cursor.size() > 2000) {
                progress.cursor.clear();
                progress.page = 0;
            }
            if (value.contains("passed") && value["passed"].is_array()) {
                for (const Json& id : value["passed"]) {
                    if (id.is_string() && isSafeObjectId(fromUtf8(id.get<std::string>()))) {
                        progress.passed.append(fromUtf8(id.get<std::string>()));
                    }
                }
            }
            while (progress.passed.size() > SourceProgress::maxPassed) {
                progress.passed.removeFirst();
            }
            _passedSets[source] = QSet<QString>(progress.passed.cbegin(), progress.passed.cend());
            _progress.insert(source, std::move(progress));
        }
    }
    return true;
}

QString CollectionIndex::save() const {
    Json paintings = Json::array();
    for (const auto& painting : _paintings) {
        paintings.push_back(painting.toJson());
    }
    Json sources = Json::object();
    for (const QString& source : museumIds()) {
        if (!_progress.contains(source)) {
            continue;
        }
        const SourceProgress& progress = _progress[source];
        Json passed = Json::array();
        for (const auto& id : progress.passed) {
            passed.push_back(toUtf8(id));
        }
        Json entry = {{"slice", progress.slice}, {"page", progress.page}};
        if (progress.lastRefreshAt) {
            entry["lastRefreshAt"] = toUtf8(dateText(*progress.lastRefreshAt));
        }
        if (!progress.cursor.isEmpty()) {
            entry["cursor"] = toUtf8(progress.cursor);
        }
        entry["passed"] = std::move(passed);
        sources[toUtf8(source)] = std::move(entry);
    }
    const Json json = {{"version", 1}, {"paintings", std::move(paintings)}, {"sources", std::move(sources)}};
    const QString error = writeFileDurably(indexPath(), QByteArray::fromStdString(json.dump(1)));
    if (!error.isEmpty()) {
        qCWarning(lcCollections) << "cannot write index.json:" << error;
    }
    return error;
}

bool CollectionIndex::reconcile() {
    const qsizetype before = _paintings.size();
    _paintings.removeIf([this](const CollectedPainting& p) { return !QFileInfo(pathOf(p)).isFile(); });
    QSet<QString> owned;
    for (const auto& p : _paintings) {
        owned.insert(p.file);
    }
    const QDir dir(_folder);
    const QStringList names = dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.part")}, QDir::Files);
    for (const QString& name : names) {
        if (!owned.contains(name)) {
            QFile::remove(dir.filePath(name));
        }
    }
    return _paintings.size() != before;
}

bool CollectionIndex::contains(const QString& source, const QString& objectId) const {
    return std::any_of(_paintings.cbegin(), _paintings.cend(),
                       [&](const CollectedPainting& p) { return p.source == source && p.objectId == objectId; });
}

void CollectionIndex::add(CollectedPainting painting) {
    remove(painting.artworkId());
    _paintings.append(std::move(painting));
}

bool CollectionIndex::remove(const QString& artworkId) {
    for (qsizetype i = 0; i < _paintings.size(); ++i) {
        if (_paintings.at(i).artworkId() == artworkId) {
            QFile::remove(pathOf(_paintings.at(i)));
            _paintings.removeAt(i);
            return true;
        }
    }
    return false;
}

int CollectionIndex::removeAll(const QString& source) {
    int removed = 0;
    for (qsizetype i = _paintings.size() - 1; i >= 0; --i) {
        if (source.isEmpty() || _paintings.at(i).source == source) {
            QFile::remove(pathOf(_paintings.at(i)));
            _paintings.removeAt(i);
            ++removed;
        }
    }
    if (source.isEmpty()) {
        _progress.clear();
        _passedSets.clear();
    } else {
        _progress.remove(source);
        _passedSets.remove(source);
    }
    return removed;
}

void CollectionIndex::markShown(const QString& artworkId, const QDateTime& when) {
    for (auto& p : _paintings) {
        if (p.artworkId() == artworkId) {
            p.lastShownAt = when.toUTC();
        }
    }
}

qint64 CollectionIndex::totalBytes() const {
    qint64 total = 0;
    for (const auto& p : _paintings) {
        total += p.bytes;
    }
    return total;
}

int CollectionIndex::unshownCount(const QString& source) const {
    return static_cast<int>(std::count_if(_paintings.cbegin(), _paintings.cend(), [&](const CollectedPainting& p) {
        return p.source == source && !p.lastShownAt;
    }));
}

int CollectionIndex::count(const QString& source) const {
    return static_cast<int>(std::count_if(_paintings.cbegin(), _paintings.cend(),
                                          [&](const CollectedPainting& p) { return p.source == source; }));
}

QStringList CollectionIndex::evictToFit(qint64 budgetBytes, const QSet<QString>& keep) {
    QList<CollectedPainting> order = _paintings;
    // A painting never shown counts from the day it came: one fetched yesterday outlasts one shown last month,
    // so a refresh never throws away what the previous one brought before it was ever on the wall.
    const auto lastSeen = [](const CollectedPainting& p) { return p.lastShownAt.value_or(p.downloadedAt); };
    std::stable_sort(order.begin(), order.end(),
                     [&](const CollectedPainting& a, const CollectedPainting& b) { return lastSeen(a) < lastSeen(b); });
    QStringList removed;
    qint64 total = totalBytes();
    for (const auto& p : order) {
        if (total <= budgetBytes) {
            break;
        }
        if (keep.contains(p.artworkId())) {
            continue;
        }
        total -= p.bytes;
        remove(p.artworkId());
        removed.append(p.artworkId());
    }
    return removed;
}

void CollectionIndex::notePassed(const QString& source, const QString& objectId) {
    auto& set = _passedSets[source];
    if (set.contains(objectId)) {
        return;
    }
    SourceProgress& progress = _progress[source];
    progress.passed.append(objectId);
    set.insert(objectId);
    while (progress.passed.size() > SourceProgress::maxPassed) {
        set.remove(progress.passed.takeFirst());
    }
}

bool CollectionIndex::wasPassed(const QString& source, const QString& objectId) const {
    return _passedSets.value(source).contains(objectId);
}

std::optional<ArtworkDetails> CollectionIndex::detailsOf(const QString& artworkId) const {
    for (const auto& p : _paintings) {
        if (p.artworkId() == artworkId) {
            return p.about;
        }
    }
    return std::nullopt;
}

QList<Artwork> CollectionIndex::artworks() const {
    QList<Artwork> list;
    for (const auto& p : _paintings) {
        const QString path = pathOf(p);
        if (!QFileInfo(path).isFile()) {
            continue;
        }
        Artwork artwork;
        artwork.id = p.artworkId();
        artwork.title = p.title;
        artwork.artist = p.artist;
        artwork.year = p.year;
        if (!p.medium.isEmpty()) {
            artwork.medium = p.medium;
        }
        artwork.museum = p.museum;
        artwork.localFilePath = QFileInfo(path).absoluteFilePath();
        artwork.focalX = 0.0;
        artwork.focalY = 0.0;
        artwork.aspectRatio = double(p.width) / double(p.height);
        artwork.orientation = artworkOrientationForSize(p.width, p.height);
        list.append(std::move(artwork));
    }
    return list;
}

} // namespace velanto
