// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "collections/CollectionManager.h"

#include "collections/PaintingPreparation.h"
#include "core/diagnostics/Logging.h"
#include "core/platform/AsyncResult.h"
#include "data/DurableFile.h"
#include "data/ImageProbe.h"

#include <QDir>
#include <QGuiApplication>
#include <QPromise>
#include <QScreen>
#include <QtConcurrent>
#include <deque>

namespace velanto {

struct CollectionManager::Run {
    RefreshRequest request;
    QPromise<void> promise;
    QStringList museums; // the ones still to do, in order
    QString museum;      // the one being fetched
    int added = 0;       // by the current museum
    int addedTotal = 0;
    int finishedQuota = 0; // quota of museums already finished
    int pages = 0;         // listing pages asked for the current museum
    std::deque<Candidate> candidates;
    QHash<QUrl, Json> listings; // a listing that answers every page at once is asked once
    QSet<QString> addedIds;     // kept out of this refresh's own evictions
    QSet<QString> leftForNow;   // failed in a way worth another try, but not in this refresh
    QFuture<PreparedPainting> work;
    bool cancelled = false;
};

CollectionManager::CollectionManager(Options options, QObject* parent)
    : QObject(parent), _options(std::move(options)),
      _settings(CollectionSettings::load(_options.configDir, &_settingsDamaged)),
      _index(_options.cacheDir + QStringLiteral("/museums")), _queue(new DownloadQueue(_options.network, this)) {
    _sources = makeSources(_options.endpoints);
    if (!_index.load()) {
        // Damaged: start empty and clear the files it owned, so nothing sits outside the budget.
        _index.reconcile();
        _index.save();
    } else if (_index.reconcile()) {
        _index.save();
    }
}

CollectionManager::~CollectionManager() {
    saveShownTimes();
    if (_run) {
        _run->cancelled = true;
        // Cancelling answers the queued requests at once, which may end the run right here.
        QFuture<PreparedPainting> work = _run->work;
        _queue->cancelAll();
        work.waitForFinished();
        if (_run) {
            _run->promise.finish();
        }
    }
}

const MuseumSource* CollectionManager::source(const QString& museum) const {
    for (const auto& s : _sources) {
        if (s->id() == museum) {
            return s.get();
        }
    }
    return nullptr;
}

MuseumSource& CollectionManager::_current() {
    return *const_cast<MuseumSource*>(source(_run->museum));
}

void CollectionManager::setSettings(const CollectionSettings& settings) {
    if (settings == _settings) {
        return;
    }
    const bool museumsChanged = settings.enabledMuseums != _settings.enabledMuseums;
    _settings = settings;
    if (std::exchange(_settingsDamaged, false)) {
        keepDamagedCopy(_options.configDir + u'/' + QLatin1String(CollectionSettings::fileName));
    }
    const QString error = _settings.save(_options.configDir);
    if (!error.isEmpty()) {
        qCWarning(lcCollections) << "cannot write collections.json:" << error;
    }
    if (_index.evictToFit(_settings.budgetBytes(), _keptIds + QSet<QString>{_lastShown}).size() > 0) {
        _index.save();
        emit artworksChanged();
    }
    emit changed();
    if (museumsChanged) {
        emit artworksChanged();
    }
}

QList<Artwork> CollectionManager::artworks() {
    if (_index.reconcile()) {
        _index.save();
    }
    QList<Artwork> list;
    for (Artwork& artwork : _index.artworks()) {
        const QString museum = artwork.id.section(u'-', 0, 0);
        if (_settings.isEnabled(museum)) {
            list.append(std::move(artwork));
        }
    }
    return list;
}

int CollectionManager::progressValue() const {
    return _run ? _run->finishedQuota + _run->added : 0;
}

int CollectionManager::progressMaximum() const {
    if (!_run) {
        return 0;
    }
    return std::max(1, _run->request.newPerMuseum * int(_settings.enabledMuseums.size()));
}

bool RefreshRequest::isSharpEnough(QSize size) const {
    if (size.isEmpty()) {
        return false;
    }
    const int longSide = std::max(size.width(), size.height());
    if (!edgeToEdge) {
        return longSide >= minLongSide;
    }
    const int shortSide = std::min(size.width(), size.height());
    return longSide * edgeToEdgeEnlargement >= targetLongSide && shortSide * edgeToEdgeEnlargement >= targetShortSide;
}

RefreshRequest CollectionManager::requestForScreens(int newPerMuseum, bool edgeToEdge) {
    RefreshRequest request;
    request.newPerMuseum = newPerMuseum;
    request.edgeToEdge = edgeToEdge;
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSize size = screen->geometry().size() * screen->devicePixelRatio();
        if (std::max(size.width(), size.height()) > std::max(largest.width(), largest.height())) {
            largest = size;
        }
    }
    const int longest = std::max(largest.width(), largest.height());
    if (longest > 0) {
        // Stored at most 4K-class: a larger screen is treated as one of that class with its own proportions.
        const double scale = std::min(1.0, double(maxStoredLongSide) / longest);
        request.targetLongSide = std::min(longest, maxStoredLongSide);
        request.targetShortSide = std::max(1, int(std::lround(std::min(largest.width(), largest.height()) * scale)));
        request.minLongSide = std::min(request.minLongSide, longest);
    }
    return request;
}

QFuture<void> CollectionManager::refresh(RefreshRequest request) {
    if (_run) {
        return _run->promise.future();
    }
    if (!_settings.anyEnabled()) {
        QPromise<void> done;
        done.start();
        done.finish();
        return done.future();
    }
    saveShownTimes();
    _run = std::make_unique<Run>();
    _run->request = request;
    _run->request.newPerMuseum = std::max(1, request.newPerMuseum);
    _run->museums = _settings.enabledMuseums;
    _run->promise.start();
    QDir().mkpath(_index.folder());
    _status.outcomes.clear();
    qCDebug(lcCollections) << "refresh:" << _run->museums.join(u',') << "up to" << _run->request.newPerMuseum << "each";
    QFuture<void> future = _run->promise.future();
    emit changed();
    if (request.userAsked || _settings.refreshOnMeteredConnection) {
        QMetaObject::invokeMethod(this, &CollectionManager::_nextSource, Qt::QueuedConnection);
        return future;
    }
    const MeteredCheck check = _options.meteredCheck ? _options.meteredCheck : systemMeteredCheck();
    whenFinished(check(), this, [this](std::optional<bool> metered) {
        if (!_run) {
            return;
        }
        if (metered.value_or(false)) {
            qCDebug(lcCollections) << "metered connection: refresh skipped";
            for (const QString& museum : _run->museums) {
                _status.outcomes.insert(museum, {SourceOutcome::Kind::metered, 0});
            }
            _run->museums.clear();
            _finishRun();
            return;
        }
        _nextSource();
    });
    return future;
}

void CollectionManager::cancel() {
    if (!_run) {
        return;
    }
    _run->cancelled = true;
    _queue->cancelAll();
}

void CollectionManager::removeDownloaded() {
    cancel();
    _index.removeAll();
    _index.reconcile();
    _index.save();
    emit artworksChanged();
    emit changed();
}

void CollectionManager::markShown(const QString& artworkId) {
    if (!museumIds().contains(artworkId.section(u'-', 0, 0))) {
        return;
    }
    _lastShown = artworkId;
    _index.markShown(artworkId, QDateTime::currentDateTimeUtc());
    _shownUnsaved = true;
}

bool CollectionManager::discard(const QString& artworkId) {
    if (!_index.remove(artworkId)) {
        return false;
    }
    _index.save();
    emit artworksChanged();
    emit changed();
    return true;
}

void CollectionManager::saveShownTimes() {
    if (_shownUnsaved) {
        _shownUnsaved = false;
        _index.save();
    }
}

void CollectionManager::_nextSource() {
    if (!_run) {
        return;
    }
    if (_run->cancelled || _run->museums.isEmpty()) {
        if (_run->cancelled) {
            for (const QString& museum : _run->museums) {
                _status.outcomes.insert(museum, {SourceOutcome::Kind::cancelled, 0});
            }
        }
        _finishRun();
        return;
    }
    _run->museum = _run->museums.takeFirst();
    _current().setImageLongSide(_run->request.targetLongSide);
    _run->added = 0;
    _run->pages = 0;
    _run->candidates.clear();
    _run->listings.clear();
    _nextCandidate();
}

void CollectionManager::_endSource(SourceOutcome::Kind kind) {
    if (_run->cancelled) {
        kind = SourceOutcome::Kind::cancelled;
    }
    _status.outcomes.insert(_run->museum, {kind, _run->added});
    // Cut short by the show or the network: the next chance tries again rather than waiting a day.
    if (kind != SourceOutcome::Kind::cancelled && kind != SourceOutcome::Kind::offline &&
        kind != SourceOutcome::Kind::timedOut) {
        _index.progress(_run->museum).lastRefreshAt = QDateTime::currentDateTimeUtc();
    }
    _index.save();
    qCDebug(lcCollections) << _run->museum << "done:" << int(kind) << "added" << _run->added;
    _run->finishedQuota += _run->request.newPerMuseum;
    _run->added = 0;
    emit changed();
    _nextSource();
}

void CollectionManager::_finishRun() {
    _status.finishedAt = QDateTime::currentDateTimeUtc();
    auto run = std::move(_run);
    run->promise.finish();
    emit changed();
}

SourceOutcome::Kind CollectionManager::_kindFor(const Download& download) const {
    if (download.askedToWait()) {
        return SourceOutcome::Kind::rateLimited;
    }
    switch (download.status) {
    case Download::Status::network:
        return SourceOutcome::Kind::offline;
    case Download::Status::timedOut:
        return SourceOutcome::Kind::timedOut;
    case Download::Status::rateLimited:
        return SourceOutcome::Kind::rateLimited;
    case Download::Status::cancelled:
        return SourceOutcome::Kind::cancelled;
    default:
        return SourceOutcome::Kind::unavailable;
    }
}

void CollectionManager::_fetchJson(const QUrl& url,
                                   std::function<void(const Download&, const std::optional<Json>&)> done) {
    const MuseumSource& museum = _current();
    DownloadRequest request;
    request.url = url;
    request.maxBytes = _options.metadataLimitBytes;
    request.timeoutMs = _options.metadataTimeoutMs;
    request.allowed = [&museum](const QUrl& u) { return museum.isAllowed(u); };
    request.headers = museum.extraHeaders();
    request.headers.append(std::pair<QByteArray, QByteArray>("Accept", "application/json"));
    _queue->fetch(request, this, [done = std::move(done)](Download download) {
        std::optional<Json> json;
        if (download.ok()) {
            Json parsed = parseJsonBounded(std::string_view(download.body.constData(), size_t(download.body.size())));
            if (!parsed.is_discarded()) {
                json = std::move(parsed);
            }
        }
        done(download, json);
    });
}

void CollectionManager::_nextListing() {
    MuseumSource& museum = _current();
    SourceProgress& progress = _index.progress(_run->museum);
    if (_run->pages >= _options.pagesPerRefresh) {
        _endSource(SourceOutcome::Kind::ok);
        return;
    }
    if (progress.slice >= museum.sliceCount()) {
        // Every slice was walked once: start over, skipping what is already here or was passed.
        if (_run->pages > 0) {
            _endSource(SourceOutcome::Kind::ok);
            return;
        }
        progress.slice = 0;
        progress.page = 0;
        progress.cursor.clear();
    }
    ++_run->pages;
    const int slice = progress.slice;
    const int page = progress.page;
    const QUrl url = museum.listingUrl(slice, page, _options.pageSize, progress.cursor);
    auto handle = [this, slice, page](const Json& body) {
        MuseumSource& museum = _current();
        const auto listing = museum.parseListing(body, page, _options.pageSize);
        if (!listing) {
            qCWarning(lcCollections) << _run->museum << "listing not understood";
            _endSource(SourceOutcome::Kind::unavailable);
            return;
        }
        if (listing->busy) {
            qCDebug(lcCollections) << _run->museum << "is busy; asking again at the next refresh";
            _run->listings.clear();
            _endSource(SourceOutcome::Kind::rateLimited);
            return;
        }
        SourceProgress& progress = _index.progress(_run->museum);
        if (listing->more) {
            progress.page = page + 1;
            progress.cursor = listing->cursor;
        } else {
            progress.slice = slice + 1;
            progress.page = 0;
            progress.cursor.clear();
        }
        for (const QString& id : listing->objectIds) {
            _run->candidates.push_back({id, std::nullopt});
        }
        for (const MuseumRecord& record : listing->records) {
            _run->candidates.push_back({record.objectId, record});
        }
        _nextCandidate();
    };
    if (const auto cached = _run->listings.find(url); cached != _run->listings.end()) {
        handle(*cached);
        return;
    }
    _fetchJson(url, [this, url, handle](const Download& download, const std::optional<Json>& json) {
        if (!_run) {
            return;
        }
        if (!download.ok()) {
            _endSource(_kindFor(download));
            return;
        }
        if (!json) {
            qCWarning(lcCollections) << _run->museum << "listing is not JSON";
            _endSource(SourceOutcome::Kind::unavailable);
            return;
        }
        _run->listings.insert(url, *json);
        handle(*json);
    });
}

void CollectionManager::_nextCandidate() {
    if (!_run) {
        return;
    }
    if (_run->cancelled) {
        _endSource(SourceOutcome::Kind::cancelled);
        return;
    }
    if (_run->added >= _run->request.newPerMuseum) {
        _endSource(SourceOutcome::Kind::ok);
        return;
    }
    while (!_run->candidates.empty()) {
        const Candidate& front = _run->candidates.front();
        if (_index.contains(_run->museum, front.objectId) || _index.wasPassed(_run->museum, front.objectId) ||
            _run->leftForNow.contains(front.objectId) || !isSafeObjectId(front.objectId) ||
            _refusedIds.contains(_run->museum + u'-' + front.objectId)) {
            _run->candidates.pop_front();
            continue;
        }
        break;
    }
    if (_run->candidates.empty()) {
        _nextListing();
        return;
    }
    Candidate candidate = _run->candidates.front();
    _run->candidates.pop_front();
    if (candidate.record) {
        _consider(*candidate.record);
        return;
    }
    const QUrl url = _current().detailUrl(candidate.objectId);
    _fetchJson(url, [this, id = candidate.objectId](const Download& download, const std::optional<Json>& json) {
        if (!_run) {
            return;
        }
        if (!download.ok()) {
            // Turned away for now is no verdict on the object: this museum's part ends and a later refresh asks
            // again.
            if (download.transient() || download.askedToWait()) {
                qCDebug(lcCollections).noquote() << _run->museum << "record" << id << "not answered:" << download.error;
                _endSource(_kindFor(download));
            } else {
                _pass(id, "no record");
            }
            return;
        }
        const auto record = json ? _current().parseDetail(*json) : std::nullopt;
        if (!record || record->objectId != id) {
            _pass(id, "record not understood");
            return;
        }
        _consider(*record);
    });
}

void CollectionManager::_pass(const QString& objectId, const char* why) {
    qCDebug(lcCollections).noquote() << _run->museum << objectId << "passed:" << why;
    _index.notePassed(_run->museum, objectId);
    QMetaObject::invokeMethod(this, &CollectionManager::_nextCandidate, Qt::QueuedConnection);
}

void CollectionManager::_consider(const MuseumRecord& record) {
    MuseumSource& museum = _current();
    if (!record.publicDomain) {
        _pass(record.objectId, "not public domain");
        return;
    }
    if (!record.painting) {
        _pass(record.objectId, "not a painting");
        return;
    }
    if (record.imageUrl.isEmpty()) {
        _pass(record.objectId, "no image");
        return;
    }
    if (!museum.isAllowed(record.imageUrl)) {
        _pass(record.objectId, "image not on the museum's https hosts");
        return;
    }
    if (!record.declaredSize.isEmpty() && !_run->request.isSharpEnough(record.declaredSize)) {
        _pass(record.objectId, "image too small");
        return;
    }
    const QString base = _index.folder() + u'/' + museum.id() + u'-' + record.objectId;
    DownloadRequest request;
    request.url = record.imageUrl;
    request.maxBytes = _options.imageLimitBytes;
    request.timeoutMs = _options.imageTimeoutMs;
    request.saveTo = base + QStringLiteral(".part");
    request.allowed = [&museum](const QUrl& u) { return museum.isAllowed(u); };
    request.headers = museum.extraHeaders();
    if (record.declaredSize.isEmpty()) {
        // The size is in the image's first bytes: one too small for the screens ends before the rest comes.
        request.inspectHead = [rule = _run->request](QByteArrayView head) -> std::optional<bool> {
            const auto size = probeImageDimensions(head);
            if (!size) {
                return std::nullopt;
            }
            return rule.isSharpEnough(
                QSize(int(std::min<qint64>(size->width, INT_MAX)), int(std::min<qint64>(size->height, INT_MAX))));
        };
    }
    _queue->fetch(request, this, [this, record, base](Download download) {
        if (!_run) {
            return;
        }
        if (download.status == Download::Status::declined) {
            _pass(record.objectId, "image too small, seen from its first bytes");
            return;
        }
        if (!download.ok()) {
            QFile::remove(base + QStringLiteral(".part"));
            if (download.status == Download::Status::incomplete) {
                // Left for this refresh only: the next one may find it whole.
                qCDebug(lcCollections) << record.objectId << "image cut off; trying it another time";
                _run->leftForNow.insert(record.objectId);
                QMetaObject::invokeMethod(this, &CollectionManager::_nextCandidate, Qt::QueuedConnection);
                return;
            }
            if (download.transient() || download.askedToWait()) {
                _endSource(_kindFor(download));
            } else {
                _pass(record.objectId, "image download refused or failed");
            }
            return;
        }
        const int target = _run->request.targetLongSide;
        _run->work = QtConcurrent::run(preparePainting, base + QStringLiteral(".part"), base + QStringLiteral(".jpg"),
                                       target, [rule = _run->request](QSize size) { return rule.isSharpEnough(size); });
        whenFinished(_run->work, this, [this, record, base](std::optional<PreparedPainting> prepared) {
            if (!_run) {
                return;
            }
            if (!prepared || prepared->outcome == PreparedPainting::Outcome::writeFailed) {
                qCWarning(lcCollections) << "cannot store" << base;
                _endSource(SourceOutcome::Kind::budgetFull);
                return;
            }
            if (prepared->outcome == PreparedPainting::Outcome::tooSmall) {
                _pass(record.objectId, "image too small");
                return;
            }
            if (prepared->outcome == PreparedPainting::Outcome::notAnImage) {
                _pass(record.objectId, "not an image");
                return;
            }
            _stored(record, base.section(u'/', -1) + QStringLiteral(".jpg"), prepared->storedSize, prepared->bytes);
        });
    });
}

void CollectionManager::_stored(const MuseumRecord& record, const QString& file, QSize size, qint64 bytes) {
    CollectedPainting painting;
    painting.source = _run->museum;
    painting.objectId = record.objectId;
    painting.title = record.title;
    painting.artist = record.artist;
    painting.year = record.year;
    painting.medium = record.medium;
    painting.museum = record.holdingMuseum.isEmpty() ? _current().museumName() : record.holdingMuseum;
    painting.file = file;
    painting.width = size.width();
    painting.height = size.height();
    painting.bytes = bytes;
    painting.downloadedAt = QDateTime::currentDateTimeUtc();
    painting.about = record.about;
    _index.add(painting);

    // The least recently shown make room; never the one on the wall or one this refresh brought.
    QSet<QString> keep = _run->addedIds + _keptIds;
    keep.insert(_lastShown);
    keep.insert(painting.artworkId());
    _index.evictToFit(_settings.budgetBytes(), keep);
    if (_index.totalBytes() > _settings.budgetBytes()) {
        _index.remove(painting.artworkId());
        _index.save();
        emit artworksChanged();
        _endSource(SourceOutcome::Kind::budgetFull);
        return;
    }
    _run->addedIds.insert(painting.artworkId());
    ++_run->added;
    ++_run->addedTotal;
    _index.save();
    qCDebug(lcCollections) << "stored" << painting.artworkId() << size;
    emit artworksChanged();
    emit changed();
    _nextCandidate();
}

} // namespace velanto
