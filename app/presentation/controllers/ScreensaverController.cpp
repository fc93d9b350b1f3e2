// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/controllers/ScreensaverController.h"

#include "core/diagnostics/Logging.h"

#include <QFileInfo>
#include <QPointer>
#include <QPromise>
#include <algorithm>
#include <limits>
#include <utility>

namespace velanto {

namespace {

// Artworks and screens share the names landscape, portrait and ultrawide.
bool sameShape(ArtworkOrientation artwork, ScreenOrientation screen) {
    return enumName(artwork) == enumName(screen);
}

template <typename E> E nextInOrder(E value) {
    constexpr auto count = EnumNames<E>::names.size();
    return static_cast<E>((static_cast<std::size_t>(value) + 1) % count);
}

QSet<QString> idsOf(const QList<Artwork>& artworks) {
    QSet<QString> ids;
    ids.reserve(artworks.size());
    for (const Artwork& artwork : artworks) {
        ids.insert(artwork.id);
    }
    return ids;
}

bool containsId(const QList<Artwork>& artworks, const QString& id) {
    return std::any_of(artworks.cbegin(), artworks.cend(), [&](const Artwork& a) { return a.id == id; });
}

template <typename T> QFuture<T> readyFuture(T value) {
    QPromise<T> promise;
    QFuture<T> future = promise.future();
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return future;
}

} // namespace

struct ScreensaverController::FileImport {
    QStringList paths;
    QString museumLabel;
    qsizetype next = 0;
    int added = 0;
    std::optional<QString> firstId;
    QPromise<StorageResult<int>> promise;
};

ScreensaverController::ScreensaverController(ArtworkRepository& repository, QObject* parent)
    : ScreensaverController(repository, Options{}, parent) {}

ScreensaverController::ScreensaverController(ArtworkRepository& repository, Options options, QObject* parent)
    : QObject(parent), _repository(repository), _collections(options.collections),
      _random(options.random ? std::move(options.random) : systemRandomSource()),
      _statusLifetime(options.statusLifetime), _artworks(builtInCatalogue()), _settings(FrameSettings::defaults()) {
    connect(&_autoCycleTimer, &QTimer::timeout, this, [this] {
        if (!_autoCyclePaused) {
            nextArtwork();
        }
    });
    _personalFolderSettle.setSingleShot(true);
    _personalFolderSettle.setInterval(150);
    connect(&_personalFolderSettle, &QTimer::timeout, this, &ScreensaverController::_onPersonalFolderChanged);
    connect(&_personalFolders, &QFileSystemWatcher::directoryChanged, this, [this] { _personalFolderSettle.start(); });
    if (_collections) {
        connect(_collections, &CollectionManager::artworksChanged, this, [this] {
            if (!_isLoading) {
                _reloadArtworks();
            }
        });
    }
}

ScreensaverController::~ScreensaverController() = default;

void ScreensaverController::dispose() {
    _disposed = true;
    _autoCycleTimer.stop();
    _personalFolderSettle.stop();
    if (!_personalFolders.directories().isEmpty()) {
        _personalFolders.removePaths(_personalFolders.directories());
    }
}

Artwork ScreensaverController::currentArtwork() const {
    if (_currentIndex >= 0 && _currentIndex < _artworks.size()) {
        return _artworks.at(_currentIndex);
    }
    return _artworks.isEmpty() ? builtInCatalogue().first() : _artworks.first();
}

qsizetype ScreensaverController::_indexOfId(const QString& id) const {
    for (qsizetype i = 0; i < _artworks.size(); ++i) {
        if (_artworks.at(i).id == id) {
            return i;
        }
    }
    return -1;
}

void ScreensaverController::initialize() {
    if (_disposed) {
        return;
    }
    _isLoading = true;
    emit changed();

    try {
        _settings = _repository.loadSettings();
        _loadChoices();
        _artworks = _loadPlayable();
        _queue.restoreShownIds(_repository.loadShownHistory(), idsOf(_artworks));
    } catch (const std::exception& error) {
        qCWarning(lcStorage) << "cannot load the stored settings, paintings and history:" << error.what()
                             << "- showing the built-in paintings";
        _artworks = builtInCatalogue();
    } catch (...) {
        qCWarning(lcStorage) << "cannot load the stored settings, paintings and history - showing the built-in "
                                "paintings";
        _artworks = builtInCatalogue();
    }
    _isLoading = false;
    _watchPersonalFolders();

    // Before the first pick nothing was on screen; the painting shown most recently stands for it.
    const QStringList& shown = _queue.shownIds();
    _beforeLastPick = PickState{static_cast<int>(shown.isEmpty() ? -1 : _indexOfId(shown.last())), _queue.cycleState()};
    const QList<Artwork> candidates = filterArtworksForOrientation(_screenOrientation);
    QList<Artwork> unseen = _queue.unseen(candidates);
    std::optional<QString> avoid;
    if (unseen.isEmpty()) {
        // Every candidate was shown: a new cycle, which must not open with the painting shown last.
        if (!shown.isEmpty()) {
            avoid = shown.last();
        }
        const bool keepAvoided = candidates.size() > 1 && avoid && containsId(candidates, *avoid);
        _queue.resetShown(keepAvoided ? avoid : std::nullopt);
        unseen = _queue.unseen(candidates);
        if (unseen.isEmpty()) {
            unseen = candidates;
        }
    }
    _queue.shuffle(unseen, avoid, _random);
    const QString currentId = _queue.takeNext();
    _currentIndex = static_cast<int>(std::max<qsizetype>(0, _indexOfId(currentId)));
    _queue.beginCycleWith(currentId);
    // Queued, not waited for: the repository's writer keeps it ahead of every later write and every later read
    // waits for it, so nothing can read an older history; only the window's first frame no longer waits for its
    // fsync.
    _recordArtworkShown(currentId);

    emit changed();
    if (!_autoCyclePaused) {
        _startAutoCycleTimer();
    }
}

QList<Artwork> ScreensaverController::filterArtworksForOrientation(ScreenOrientation orientation) const {
    if (_artworks.isEmpty()) {
        return {};
    }
    QList<Artwork> result;
    QSet<QString> taken;
    for (const Artwork& artwork : _artworks) {
        bool matches = false;
        switch (_settings.orientationPreference) {
        case ArtworkOrientationPreference::all:
            matches = true;
            break;
        case ArtworkOrientationPreference::portraitOnly:
            matches = artwork.orientation == ArtworkOrientation::portrait;
            break;
        case ArtworkOrientationPreference::landscapeOnly:
            matches = artwork.orientation == ArtworkOrientation::landscape;
            break;
        case ArtworkOrientationPreference::autoMatchScreen:
            matches = sameShape(artwork.orientation, orientation);
            break;
        }
        if (matches) {
            result.append(artwork);
            taken.insert(artwork.id);
        }
    }
    // Personal artworks are offered on every surface, whatever their shape.
    for (const Artwork& artwork : _artworks) {
        if (artwork.isUserCustom && !taken.contains(artwork.id)) {
            result.append(artwork);
        }
    }
    return result.isEmpty() ? _artworks : result;
}

void ScreensaverController::_restartCycle(const QList<Artwork>& candidates, QList<Artwork>& toPlay) {
    // The painting on screen stays shown, so that the new cycle does not open with it.
    _queue.endCycle(candidates.size() > 1 ? std::optional(currentArtwork().id) : std::nullopt);
    toPlay = _queue.unseen(candidates);
    if (toPlay.isEmpty()) {
        toPlay = candidates;
    }
}

void ScreensaverController::nextArtwork(bool random) {
    if (_disposed || _artworks.isEmpty()) {
        return;
    }
    const QString previousId = currentArtwork().id;
    _beforeLastPick = PickState{_currentIndex, _queue.cycleState()};
    _queue.pushBack(_currentIndex);
    _queue.clearDisplayPicks();

    const QList<Artwork> candidates = filterArtworksForOrientation(_screenOrientation);
    _queue.prune(idsOf(candidates));

    if (random) {
        _advanceThroughQueue(candidates, currentArtwork().id);
    } else {
        QList<Artwork> toPlay = _queue.unseen(candidates);
        if (toPlay.isEmpty()) {
            _restartCycle(candidates, toPlay);
        }
        const QString nextId = toPlay.first().id;
        _queue.removeQueued(nextId);
        _currentIndex = static_cast<int>(std::max<qsizetype>(0, _indexOfId(nextId)));
    }

    const QString shownId = currentArtwork().id;
    if (_dropIfVanished(shownId)) {
        // Picked from a list that still held it: pick again from where we were. Each pass removes one painting.
        _currentIndex = static_cast<int>(std::max<qsizetype>(0, _indexOfId(previousId)));
        _queue.discardNewestBack();
        nextArtwork(random);
        return;
    }
    _queue.appendToCycle(shownId);
    _recordArtworkShown(shownId);
    emit changed();
}

void ScreensaverController::_advanceThroughQueue(const QList<Artwork>& candidates,
                                                 const std::optional<QString>& avoidId) {
    if (_queue.isQueueEmpty()) {
        QList<Artwork> toPlay = _queue.unseen(candidates);
        if (toPlay.isEmpty()) {
            _restartCycle(candidates, toPlay);
        }
        _queue.shuffle(toPlay, avoidId, _random);
    }
    const QString nextId = _queue.takeNext();
    _currentIndex = static_cast<int>(std::max<qsizetype>(0, _indexOfId(nextId)));
}

std::optional<Artwork> ScreensaverController::upcomingArtwork() const {
    if (_disposed || _artworks.isEmpty()) {
        return std::nullopt;
    }
    const QList<Artwork> candidates = filterArtworksForOrientation(_screenOrientation);
    const std::optional<QString> id = _queue.upcoming(idsOf(candidates));
    if (!id) {
        return std::nullopt;
    }
    return *std::find_if(candidates.cbegin(), candidates.cend(), [&](const Artwork& a) { return a.id == *id; });
}

QFuture<void> ScreensaverController::_recordArtworkShown(const QString& id) {
    _queue.markShown(id);
    if (_collections) {
        _collections->markShown(id);
    }
    return _repository.saveShownHistory(_queue.shownIds());
}

void ScreensaverController::previousArtwork() {
    if (_disposed || _artworks.isEmpty()) {
        return;
    }
    _queue.clearDisplayPicks();
    _beforeLastPick.reset();
    // Entries pushed before the list shrank may point past its end; they are dropped, never shown.
    const std::optional<int> previous = _queue.popBack(_artworks.size());
    const auto count = static_cast<int>(_artworks.size());
    _currentIndex = previous ? *previous : (_currentIndex + count - 1) % count;
    if (_dropIfVanished(currentArtwork().id)) {
        previousArtwork();
        return;
    }
    emit changed();
}

std::chrono::milliseconds ScreensaverController::autoCyclePeriodFor(int autoCycleSeconds) {
    using namespace std::chrono;
    // Only a hand-edited file holds 0 or less: rotate at the default pace instead of spinning.
    const int seconds = autoCycleSeconds > 0 ? autoCycleSeconds : FrameSettings::defaults().autoCycleSeconds;
    // QTimer counts in int milliseconds; longer periods are held at its limit (about 24 days).
    constexpr qint64 limit = std::numeric_limits<int>::max();
    return milliseconds(std::min<qint64>(qint64{seconds} * 1000, limit));
}

void ScreensaverController::_startAutoCycleTimer() {
    _autoCycleTimer.stop();
    if (_disposed || _autoCyclePaused) {
        return;
    }
    _autoCycleTimer.start(autoCyclePeriodFor(_settings.autoCycleSeconds));
}

std::optional<std::chrono::milliseconds> ScreensaverController::untilAutoCycle() const {
    if (!_autoCycleTimer.isActive() || _autoCyclePaused) {
        return std::nullopt;
    }
    return _autoCycleTimer.remainingTimeAsDuration();
}

std::optional<std::chrono::milliseconds> ScreensaverController::autoCycleInterval() const {
    if (!_autoCycleTimer.isActive()) {
        return std::nullopt;
    }
    return _autoCycleTimer.intervalAsDuration();
}

void ScreensaverController::setAutoCyclePaused(bool paused) {
    if (_disposed || paused == _autoCyclePaused) {
        return;
    }
    _autoCyclePaused = paused;
    if (paused) {
        _autoCycleTimer.stop();
    } else {
        _startAutoCycleTimer();
    }
}

Artwork ScreensaverController::artworkForDisplay(const DisplayInfo& display) {
    const Artwork current = currentArtwork();
    if (_settings.dualMonitorPairing == DualMonitorPairingMode::sameArtwork) {
        return current;
    }
    const ScreenOrientation shape = display.orientation();
    const QList<Artwork> candidates = filterArtworksForOrientation(shape);
    // The pick stays while it is still one of the display's candidates. Asking for the same shape instead would
    // pick again at every notification whenever a candidate has another shape (a personal image, or any painting
    // under "all"), and the monitor's painting would change with every key.
    if (const std::optional<Artwork> cached = _queue.displayPick(display.id)) {
        if (cached->id != current.id && containsId(candidates, cached->id)) {
            return *cached;
        }
    }
    QList<Artwork> others;
    for (const Artwork& artwork : candidates) {
        if (artwork.id != current.id) {
            others.append(artwork);
        }
    }
    Artwork choice = current;
    if (!others.isEmpty()) {
        choice = others.at(static_cast<qsizetype>(_random(static_cast<quint32>(others.size()))));
    } else if (!candidates.isEmpty()) {
        choice = candidates.first();
    }
    if (!_disposed) {
        _queue.setDisplayPick(display.id, choice);
    }
    return choice;
}

void ScreensaverController::updateScreenOrientation(ScreenOrientation orientation, CurrentPainting current) {
    if (_disposed || orientation == _screenOrientation) {
        return;
    }
    std::optional<PickState> unshownPick = std::exchange(_beforeLastPick, std::nullopt);
    _screenOrientation = orientation;
    _queue.clearQueue();
    _queue.clearDisplayPicks();
    if (_artworks.isEmpty() || _settings.orientationPreference != ArtworkOrientationPreference::autoMatchScreen) {
        return;
    }
    const QList<Artwork> candidates = filterArtworksForOrientation(orientation);
    if (containsId(candidates, currentArtwork().id)) {
        return;
    }
    std::optional<QString> avoid = currentArtwork().id;
    if (current == CurrentPainting::notYetShown && unshownPick) {
        // Picked for a shape that was never on screen: as if that pick had not been made.
        avoid.reset();
        if (unshownPick->currentIndex >= 0) {
            _currentIndex = unshownPick->currentIndex;
            avoid = currentArtwork().id;
        }
        _queue.restoreCycleState(std::move(unshownPick->cycle));
    }
    // The painting for the new shape comes through the same no-repeat queue, and is the one recorded as shown.
    _advanceThroughQueue(candidates, avoid);
    const QString shownId = currentArtwork().id;
    _queue.appendToCycle(shownId);
    _recordArtworkShown(shownId);
    emit changed();
}

QList<Artwork> ScreensaverController::_loadPlayable() {
    QList<Artwork> list = _repository.loadArtworks();
    if (list.isEmpty()) {
        list = builtInCatalogue();
    }
    if (_collections) {
        list.append(_collections->artworks());
    }
    if (_hiddenIds.isEmpty()) {
        return list;
    }
    QList<Artwork> shown = list;
    _hiddenImages.clear();
    shown.removeIf([this](const Artwork& artwork) {
        if (!_hiddenIds.contains(artwork.id)) {
            return false;
        }
        if (artwork.isUserCustom && artwork.localFilePath) {
            _hiddenImages.insert(artwork.id, *artwork.localFilePath);
        } else if (artwork.assetPath) {
            _hiddenImages.insert(artwork.id, QStringLiteral(":/") + *artwork.assetPath);
        }
        return true;
    });
    // The wall is never left empty, whatever the hidden list holds.
    return shown.isEmpty() ? list : shown;
}

ArtworkDetails ScreensaverController::detailsFor(const Artwork& artwork) const {
    if (const std::optional<ArtworkDetails> builtIn = builtInDetails(artwork.id)) {
        return *builtIn;
    }
    if (_collections && !artwork.isUserCustom) {
        return _collections->detailsFor(artwork.id).value_or(ArtworkDetails{});
    }
    return {};
}

QString ScreensaverController::hiddenArtworkImage(const QString& id) const {
    return _hiddenImages.value(id);
}

void ScreensaverController::_loadChoices() {
    _hidden = _repository.loadHiddenArtworks();
    _hiddenIds.clear();
    for (const HiddenArtwork& hidden : std::as_const(_hidden)) {
        _hiddenIds.insert(hidden.id);
    }
    _favouriteIds.clear();
    _favouriteSet.clear();
    for (const QString& id : _repository.loadFavouriteIds()) {
        if (!_favouriteSet.contains(id) && !_hiddenIds.contains(id)) {
            _favouriteIds.append(id);
            _favouriteSet.insert(id);
        }
    }
    if (_collections) {
        _collections->setRefusedIds(_hiddenIds);
        _collections->setKeptIds(_favouriteSet);
    }
}

bool ScreensaverController::hideArtwork(const QString& id) {
    const qsizetype index = _indexOfId(id);
    if (_disposed || _isLoading || index < 0 || _artworks.size() <= 1) {
        return false;
    }
    const Artwork artwork = _artworks.at(index);
    _hidden.append(HiddenArtwork{artwork.id, artwork.title, artwork.artist});
    _hiddenIds.insert(id);
    if (artwork.isUserCustom && artwork.localFilePath) {
        _hiddenImages.insert(id, *artwork.localFilePath);
    } else if (artwork.assetPath) {
        _hiddenImages.insert(id, QStringLiteral(":/") + *artwork.assetPath);
    }
    _repository.saveHiddenArtworks(_hidden);
    if (_favouriteSet.remove(id)) {
        _favouriteIds.removeAll(id);
        _saveFavourites();
    }
    if (currentArtwork().id == id) {
        // Off the wall at once: the next painting of the queue takes its place.
        nextArtwork();
    }
    if (_collections) {
        _collections->setRefusedIds(_hiddenIds);
        if (!artwork.isUserCustom) {
            _collections->discard(id);
        }
    }
    _reloadArtworks();
    return true;
}

void ScreensaverController::unhideArtwork(const QString& id) {
    if (_disposed || !_hiddenIds.remove(id)) {
        return;
    }
    _hidden.removeIf([&id](const HiddenArtwork& hidden) { return hidden.id == id; });
    _repository.saveHiddenArtworks(_hidden);
    if (_collections) {
        _collections->setRefusedIds(_hiddenIds);
    }
    _reloadArtworks();
}

bool ScreensaverController::setFavourite(const QString& id, bool favourite) {
    if (_disposed || favourite == _favouriteSet.contains(id) || (favourite && _indexOfId(id) < 0)) {
        return false;
    }
    if (favourite) {
        _favouriteIds.append(id);
        _favouriteSet.insert(id);
    } else {
        _favouriteIds.removeAll(id);
        _favouriteSet.remove(id);
    }
    _saveFavourites();
    emit changed();
    return true;
}

void ScreensaverController::_saveFavourites() {
    _repository.saveFavouriteIds(_favouriteIds);
    if (_collections) {
        _collections->setKeptIds(_favouriteSet);
    }
}

bool ScreensaverController::_dropIfVanished(const QString& id) {
    const qsizetype index = _indexOfId(id);
    if (index < 0) {
        return false;
    }
    const Artwork& artwork = _artworks.at(index);
    if (!artwork.localFilePath || QFileInfo::exists(*artwork.localFilePath)) {
        return false;
    }
    _reloadArtworks();
    return _indexOfId(id) < 0;
}

void ScreensaverController::_reloadArtworks() {
    if (_disposed) {
        return;
    }
    // Positions move when museum paintings come and go: the current painting and the back stack follow ids.
    const QString currentId = currentArtwork().id;
    const QList<Artwork> before = std::exchange(_artworks, _loadPlayable());
    _queue.followListChange(before, _artworks);
    _beforeLastPick.reset();
    if (const qsizetype index = _indexOfId(currentId); index >= 0) {
        _currentIndex = static_cast<int>(index);
    } else if (_currentIndex >= _artworks.size()) {
        _currentIndex = 0;
    }
    _watchPersonalFolders();
    emit changed();
}

void ScreensaverController::_watchPersonalFolders() {
    QStringList folders;
    for (const Artwork& artwork : std::as_const(_artworks)) {
        if (artwork.isUserCustom && artwork.localFilePath) {
            const QString folder = QFileInfo(*artwork.localFilePath).absolutePath();
            if (!folders.contains(folder)) {
                folders.append(folder);
            }
        }
    }
    QStringList gone;
    for (const QString& watched : _personalFolders.directories()) {
        if (!folders.contains(watched)) {
            gone.append(watched);
        }
    }
    if (!gone.isEmpty()) {
        _personalFolders.removePaths(gone);
    }
    QStringList added;
    for (const QString& folder : std::as_const(folders)) {
        if (!_personalFolders.directories().contains(folder)) {
            added.append(folder);
        }
    }
    if (!added.isEmpty()) {
        // A folder that cannot be watched is still checked whenever one of its paintings comes up.
        _personalFolders.addPaths(added);
    }
}

void ScreensaverController::_onPersonalFolderChanged() {
    if (_disposed || _isLoading) {
        return;
    }
    bool vanished = false;
    for (const Artwork& artwork : std::as_const(_artworks)) {
        if (artwork.isUserCustom && artwork.localFilePath && !QFileInfo::exists(*artwork.localFilePath)) {
            vanished = true;
            break;
        }
    }
    if (!vanished) {
        return;
    }
    const QString currentId = currentArtwork().id;
    _reloadArtworks();
    if (_indexOfId(currentId) < 0) {
        // The painting on the wall was deleted: the next one takes its place.
        nextArtwork();
    }
}

StorageStatus ScreensaverController::removeCustomArtwork(const QString& id) {
    if (_disposed) {
        return {};
    }
    StorageStatus status = _repository.removeCustomArtwork(id);
    if (!status.ok()) {
        return status;
    }
    const bool wasOnTheWall = currentArtwork().id == id;
    _reloadArtworks();
    if (wasOnTheWall && _indexOfId(id) < 0) {
        nextArtwork();
    }
    return status;
}

void ScreensaverController::updateSettings(const FrameSettings& settings) {
    if (_disposed) {
        return;
    }
    const FrameSettings old = std::exchange(_settings, settings);
    if (old.orientationPreference != settings.orientationPreference) {
        _queue.clearQueue();
        _queue.clearDisplayPicks();
    }
    if (old.autoCycleSeconds != settings.autoCycleSeconds && !_autoCyclePaused) {
        _startAutoCycleTimer();
    }
    emit changed();
    _repository.saveSettings(settings);
}

void ScreensaverController::cycleFrameStyle() {
    FrameSettings next = _settings;
    next.bezelStyle = nextInOrder(next.bezelStyle);
    updateSettings(next);
}

void ScreensaverController::cycleMatStyle() {
    FrameSettings next = _settings;
    next.matStyle = nextInOrder(next.matStyle);
    updateSettings(next);
}

void ScreensaverController::toggleFitMode(const std::optional<QString>& statusText) {
    if (_disposed) {
        return;
    }
    FrameSettings next = _settings;
    next.fitMode = next.fitMode == ArtworkFitMode::edgeToEdge ? ArtworkFitMode::smartMat : ArtworkFitMode::edgeToEdge;
    updateSettings(next);
    showTransientStatus(statusText);
}

void ScreensaverController::togglePlaque() {
    FrameSettings next = _settings;
    next.showMuseumPlaque = !next.showMuseumPlaque;
    updateSettings(next);
}

void ScreensaverController::toggleCanvasTexture() {
    FrameSettings next = _settings;
    next.enableCanvasTexture = !next.enableCanvasTexture;
    updateSettings(next);
}

QString ScreensaverController::builtInGalleryLightText() {
    return QStringLiteral("\U0001F5BC\uFE0F Gallery Matte Canvas Light (85% - Natural Gallery)");
}

QString ScreensaverController::builtInNightLightText() {
    return QStringLiteral("\U0001F319 Dim Gallery Night Light (72%)");
}

QString ScreensaverController::builtInFullLightText() {
    return QStringLiteral("\u2600\uFE0F Full Digital Monitor Brightness (100%)");
}

void ScreensaverController::cycleBacklightBrightness(const std::optional<QString>& fullText,
                                                     const std::optional<QString>& galleryText,
                                                     const std::optional<QString>& nightText) {
    if (_disposed) {
        return;
    }
    const double level = _settings.matteDimmingFactor;
    double nextLevel = 1.0;
    QString text;
    if (level > 0.95) {
        nextLevel = 0.85;
        text = galleryText.value_or(builtInGalleryLightText());
    } else if (level > 0.78) {
        nextLevel = 0.72;
        text = nightText.value_or(builtInNightLightText());
    } else {
        text = fullText.value_or(builtInFullLightText());
    }
    FrameSettings next = _settings;
    next.matteDimmingFactor = nextLevel;
    next.enableAmbientDimming = nextLevel < 0.98;
    updateSettings(next);
    showTransientStatus(text);
}

void ScreensaverController::showTransientStatus(const std::optional<QString>& text) {
    if (_disposed) {
        return;
    }
    _transientStatus = text;
    emit changed();
    // Each line keeps its own timer: a newer line is left alone when an older line's time runs out.
    QTimer::singleShot(_statusLifetime, Qt::PreciseTimer, this, [this, text] {
        if (!_disposed && _transientStatus == text) {
            _transientStatus.reset();
            emit changed();
        }
    });
}

void ScreensaverController::resetSettings() {
    if (_disposed) {
        return;
    }
    FrameSettings reset = FrameSettings::defaults();
    reset.localeCode = _settings.localeCode;
    updateSettings(reset);
    _reloadArtworks();
    emit changed();
}

void ScreensaverController::_importNextFile(std::shared_ptr<FileImport> import) {
    if (import->next < import->paths.size()) {
        const QString path = import->paths.at(import->next++);
        QPointer<ScreensaverController> self(this);
        _repository.addCustomArtworkFile(path, import->museumLabel)
            .then(this, [self, import](QFuture<StorageResult<Artwork>> done) {
                if (!self || self->_disposed) {
                    return; // the promise is dropped unfinished, which cancels the caller's future
                }
                StorageResult<Artwork> result;
                try {
                    result = done.result();
                } catch (...) {
                    result.error = QStringLiteral("the import failed");
                }
                if (!result.ok()) {
                    qCWarning(lcImport).noquote()
                        << "importing" << import->paths.at(import->next - 1) << "failed:" << result.error;
                    import->promise.addResult(StorageResult<int>{.value = std::nullopt, .error = result.error});
                    import->promise.finish();
                    return;
                }
                if (result.value) {
                    ++import->added;
                    if (!import->firstId) {
                        import->firstId = result.value->id;
                    }
                }
                self->_importNextFile(import);
            });
        return;
    }
    if (import->added > 0) {
        _reloadArtworks();
        if (import->firstId) {
            if (const qsizetype index = _indexOfId(*import->firstId); index >= 0) {
                _currentIndex = static_cast<int>(index);
                emit changed();
            }
        }
    }
    import->promise.addResult(StorageResult<int>{.value = import->added, .error = {}});
    import->promise.finish();
}

QFuture<StorageResult<int>> ScreensaverController::importCustomFiles(const QStringList& paths,
                                                                     const QString& museumLabel) {
    if (_disposed || paths.isEmpty()) {
        return readyFuture(StorageResult<int>{.value = 0, .error = {}});
    }
    auto import = std::make_shared<FileImport>();
    import->paths = paths;
    import->museumLabel = museumLabel;
    QFuture<StorageResult<int>> future = import->promise.future();
    import->promise.start();
    _importNextFile(std::move(import));
    return future;
}

QFuture<StorageResult<int>> ScreensaverController::importCustomFolder(const QString& folderPath,
                                                                      const QString& museumLabel) {
    if (_disposed || folderPath.trimmed().isEmpty()) {
        return readyFuture(StorageResult<int>{.value = 0, .error = {}});
    }
    QPointer<ScreensaverController> self(this);
    return _repository.addCustomArtworkFolder(folderPath, museumLabel)
        .then(this, [self](QFuture<StorageResult<int>> done) {
            StorageResult<int> result;
            try {
                result = done.result();
            } catch (...) {
                result.error = QStringLiteral("the import failed");
            }
            if (!result.ok()) {
                qCWarning(lcImport).noquote() << "importing the folder failed:" << result.error;
                // The entries stored before the failure appear at the next reload.
                return StorageResult<int>{.value = std::nullopt, .error = result.error, .notAdded = result.notAdded};
            }
            const int added = result.value.value_or(0);
            if (added > 0 && self && !self->_disposed) {
                self->_reloadArtworks();
                const auto first = std::find_if(self->_artworks.cbegin(), self->_artworks.cend(),
                                                [](const Artwork& a) { return a.isUserCustom; });
                if (first != self->_artworks.cend()) {
                    self->_currentIndex = static_cast<int>(first - self->_artworks.cbegin());
                    emit self->changed();
                }
            }
            return StorageResult<int>{.value = added, .error = {}, .notAdded = result.notAdded};
        });
}

StorageStatus ScreensaverController::clearCustomArtworks() {
    if (_disposed) {
        return {};
    }
    StorageStatus status = _repository.clearCustomArtworks();
    if (status.ok()) {
        _reloadArtworks();
    }
    return status;
}

QList<Artwork> ScreensaverController::customArtworks() const {
    QList<Artwork> custom;
    for (const Artwork& artwork : _artworks) {
        if (artwork.isUserCustom) {
            custom.append(artwork);
        }
    }
    return custom;
}

int ScreensaverController::customArtworkCount() const {
    return static_cast<int>(
        std::count_if(_artworks.cbegin(), _artworks.cend(), [](const Artwork& a) { return a.isUserCustom; }));
}

} // namespace velanto
