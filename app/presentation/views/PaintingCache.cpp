// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/views/PaintingCache.h"

#include "core/diagnostics/Logging.h"
#include "core/platform/LocalFileNames.h"
#include "domain/painters/CanvasTexturePainter.h"
#include "imaging/FrameMemory.h"
#include "imaging/GrainLayer.h"
#include "imaging/ImageSource.h"
#include "presentation/views/FrameCanvas.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>
#include <optional>
#include <utility>

namespace velanto {

namespace {

// A rewritten file gets a new stamp, so its old decode is never shown again. Resources have none.
qint64 modificationStamp(const QString& source) {
    const QDateTime modified = localFileStatus(source).modified;
    return modified.isValid() ? modified.toMSecsSinceEpoch() : -1;
}

} // namespace

PaintingCache& PaintingCache::instance() {
    static PaintingCache* cache = new PaintingCache; // never destroyed: workers may still use it at exit
    return *cache;
}

DecodedPainting PaintingCache::decode(const QString& source, const DecodeTarget& targetFor) {
    const qint64 modified = modificationStamp(source);
    QMutexLocker lock(&_mutex);
    for (;;) {
        for (auto it = _paintings.begin(); it != _paintings.end(); ++it) {
            if (it->source != source || it->modified != modified ||
                it->decoded.image.size() != boundedDecodeTarget(it->decoded.naturalSize, targetFor))
                continue;
            _paintings.splice(_paintings.begin(), _paintings, it);
            return _paintings.front().decoded;
        }
        // A preload of the same file is on its way: wait for it rather than decode twice.
        if (!_decoding.contains(source))
            break;
        _settled.wait(&_mutex);
    }
    _decoding.insert(source);
    const quint64 generation = _generation;
    lock.unlock();

    DecodedPainting decoded = decodePainting(source, targetFor);

    lock.relock();
    _decoding.remove(source);
    // A drop while decoding means the result belongs to a show that has ended.
    if (decoded.ok && generation == _generation) {
        _paintings.push_front({source, modified, decoded});
        while (int(_paintings.size()) > paintingCapacity)
            _paintings.pop_back();
    }
    _settled.wakeAll();
    return decoded;
}

FramePicture PaintingCache::picture(const QString& source, const QString& fallback, const QSizeF& canvas,
                                    qreal devicePixelRatio, ArtworkFitMode mode) {
    auto target = [&](const QSize& natural) {
        return FrameComposer::decodeSize(natural, canvas, devicePixelRatio, mode);
    };
    DecodedPainting decoded = decode(source, target);
    const bool sourceOk = decoded.ok;
    if (!sourceOk) {
        qCWarning(lcRender).noquote() << "cannot decode" << source << "- showing the fallback painting";
        if (source != fallback)
            decoded = decode(fallback, target);
        if (!decoded.ok)
            qCWarning(lcRender).noquote() << "cannot decode the fallback painting" << fallback;
    }
    return {decoded.image, decoded.naturalSize, !sourceOk};
}

QFuture<void> PaintingCache::preload(const Artwork& artwork, const FrameSettings& settings, const QSizeF& canvas,
                                     qreal devicePixelRatio, const QString& fallbackSource) {
    const QString fallback = fallbackSource.isEmpty() ? defaultFallbackSource() : fallbackSource;
    const QString source = imageSourceFor(artwork, fallback);
    const ArtworkFitMode mode = settings.fitMode;
    return QtConcurrent::run([this, source, fallback, canvas, devicePixelRatio, mode] {
        picture(source, fallback, canvas, devicePixelRatio, mode);
    });
}

std::optional<FramePicture> PaintingCache::cachedPicture(const QString& source, const QSizeF& canvas,
                                                         qreal devicePixelRatio, ArtworkFitMode mode) {
    const qint64 modified = modificationStamp(source);
    const DecodeTarget targetFor = [&](const QSize& natural) {
        return FrameComposer::decodeSize(natural, canvas, devicePixelRatio, mode);
    };
    QMutexLocker lock(&_mutex);
    for (auto it = _paintings.begin(); it != _paintings.end(); ++it) {
        if (it->source == source && it->modified == modified &&
            it->decoded.image.size() == boundedDecodeTarget(it->decoded.naturalSize, targetFor)) {
            _paintings.splice(_paintings.begin(), _paintings, it);
            const DecodedPainting& decoded = _paintings.front().decoded;
            return FramePicture{decoded.image, decoded.naturalSize, false};
        }
    }
    return std::nullopt;
}

QFuture<void> PaintingCache::prepareFrame(const Artwork& artwork, const FrameSettings& settings, const QSize& canvas,
                                          qreal devicePixelRatio) {
    const QString fallback = defaultFallbackSource();
    const QString source = imageSourceFor(artwork, fallback);
    quint64 generation = 0;
    {
        QMutexLocker lock(&_mutex);
        generation = _generation;
        _preparedAsked = false;
    }
    return QtConcurrent::run([this, artwork, settings, canvas, devicePixelRatio, source, fallback, generation] {
        FrameLayers layers{artwork, settings, picture(source, fallback, canvas, devicePixelRatio, settings.fitMode),
                           artwork.aspectRatio, localHourNow()};
        // The ratio the canvas learns from the decoded picture before it composes.
        const FramePicture& decoded = layers.picture;
        if (!decoded.isFallback && decoded.naturalSize.height() > 0)
            layers.imageAspectRatio = double(decoded.naturalSize.width()) / decoded.naturalSize.height();
        const QString inputs = FrameCanvas::composeInputsFor(artwork, settings, canvas, devicePixelRatio,
                                                             layers.imageAspectRatio, layers.hour);
        {
            QMutexLocker lock(&_mutex);
            // A drop means the show this was for has ended; a canvas that has composed already will not ask.
            if (generation != _generation || _preparedAsked)
                return;
            _preparingInputs = inputs;
        }
        // Packed as a canvas keeps its frames.
        QImage frame = packOpaqueFrame(FrameComposer().compose(layers, canvas, devicePixelRatio));
        QMutexLocker lock(&_mutex);
        _preparingInputs.clear();
        // Kept for the canvas that waits for it, or for the first one to come.
        if (generation == _generation && (!_preparedAsked || _preparedWaiting)) {
            _preparedInputs = inputs;
            _preparedFrame = std::move(frame);
            _hasPrepared = true;
        }
        _settled.wakeAll();
    });
}

QImage PaintingCache::takePreparedFrame(const QString& inputs) {
    QMutexLocker lock(&_mutex);
    // Offered once: the first canvas to compose a painting takes it or lets it go.
    _preparedAsked = true;
    if (!_hasPrepared && !inputs.isEmpty() && _preparingInputs == inputs) {
        _preparedWaiting = true;
        while (!_hasPrepared && !_preparingInputs.isEmpty())
            _settled.wait(&_mutex);
        _preparedWaiting = false;
    }
    if (!_hasPrepared)
        return QImage();
    _hasPrepared = false;
    const bool match = _preparedInputs == inputs;
    _preparedInputs.clear();
    QImage frame = std::exchange(_preparedFrame, QImage());
    _preparedTaken += match;
    return match ? frame : QImage();
}

QFuture<void> PaintingCache::composeAhead(const Artwork& artwork, const FrameSettings& settings, const QSize& canvas,
                                          qreal devicePixelRatio, int hour, QPointF plaqueShift) {
    const QString fallback = defaultFallbackSource();
    const QString source = imageSourceFor(artwork, fallback);
    const QString key = FrameCanvas::upcomingKeyFor(artwork, settings, canvas, devicePixelRatio, hour, plaqueShift);
    quint64 generation = 0;
    {
        QMutexLocker lock(&_mutex);
        if (_upcomingKey == key && (_upcomingComposing || _upcoming))
            return QtFuture::makeReadyFuture();
        generation = _generation;
        // One frame ahead at a time: an older one is for a painting the show has moved past.
        _upcoming.reset();
        _upcomingKey = key;
        _upcomingComposing = true;
    }
    return QtConcurrent::run(
        [this, artwork, settings, canvas, devicePixelRatio, hour, plaqueShift, source, fallback, key, generation] {
            FrameLayers layers{artwork,
                               settings,
                               picture(source, fallback, canvas, devicePixelRatio, settings.fitMode),
                               artwork.aspectRatio,
                               hour,
                               plaqueShift};
            const FramePicture& decoded = layers.picture;
            if (!decoded.isFallback && decoded.naturalSize.height() > 0)
                layers.imageAspectRatio = double(decoded.naturalSize.width()) / decoded.naturalSize.height();
            UpcomingFrame upcoming{packOpaqueFrame(FrameComposer().compose(layers, canvas, devicePixelRatio)),
                                   decoded.naturalSize, decoded.isFallback};
            const bool large = isLargePicture(decoded.image);
            layers.picture = FramePicture();
            // The frame holds everything the show needs of a large painting; its decode would only sit beside it.
            if (large)
                forget(decoded.isFallback ? fallback : source);
            QMutexLocker lock(&_mutex);
            if (_upcomingKey == key && _upcomingComposing) {
                _upcomingComposing = false;
                if (generation == _generation)
                    _upcoming = std::move(upcoming);
                else
                    _upcomingKey.clear();
            }
            _settled.wakeAll();
        });
}

std::optional<PaintingCache::UpcomingFrame> PaintingCache::takeUpcomingFrame(const QString& key, bool wait) {
    QMutexLocker lock(&_mutex);
    while (wait && _upcomingComposing && _upcomingKey == key)
        _settled.wait(&_mutex);
    if (_upcomingKey != key || !_upcoming)
        return std::nullopt;
    std::optional<UpcomingFrame> taken = std::exchange(_upcoming, std::nullopt);
    _upcomingKey.clear();
    return taken;
}

bool PaintingCache::hasUpcomingFrame() const {
    QMutexLocker lock(&_mutex);
    return _upcoming.has_value();
}

int PaintingCache::preparedFramesTaken() const {
    QMutexLocker lock(&_mutex);
    return _preparedTaken;
}

std::shared_ptr<const GrainLayer> PaintingCache::grain(const QSizeF& size, qreal devicePixelRatio) {
    const auto cached = [&]() -> std::shared_ptr<const GrainLayer> {
        for (auto it = _grains.begin(); it != _grains.end(); ++it) {
            if (it->size == size && it->ratio == devicePixelRatio) {
                _grains.splice(_grains.begin(), _grains, it);
                return _grains.front().layer;
            }
        }
        return nullptr;
    };
    quint64 generation = 0;
    {
        QMutexLocker lock(&_mutex);
        if (auto layer = cached())
            return layer;
        generation = _generation;
    }
    // Painted without the lock: large raster fills wait on the global thread pool, whose threads may themselves be
    // waiting for this lock in decode(). With as few pool threads as cores, holding it here can deadlock.
    // The wash darkens what lies below, so it cannot live in a cached layer; the composer lays it.
    auto layer = std::make_shared<const GrainLayer>(CanvasTexturePainter(frame_geometry::textureIntensity), size,
                                                    devicePixelRatio);
    QMutexLocker lock(&_mutex);
    // Another caller painted the same grain meanwhile: keep one copy.
    if (auto other = cached())
        return other;
    ++_grainPaints;
    // A drop while painting means the grain belongs to a show that has ended.
    if (generation == _generation) {
        _grains.push_front({size, devicePixelRatio, layer});
        while (int(_grains.size()) > grainCapacity)
            _grains.pop_back();
    }
    return layer;
}

void PaintingCache::dropAll() {
    {
        QMutexLocker lock(&_mutex);
        _paintings.clear();
        _grains.clear();
        _preparedFrame = QImage();
        _preparedInputs.clear();
        _hasPrepared = false;
        _preparedAsked = false;
        _upcoming.reset();
        _upcomingKey.clear();
        _upcomingComposing = false;
        ++_generation;
    }
    emit dropped();
    // After the canvases have let go of their frames.
    releasePooledFrameMemory();
}

void PaintingCache::forget(const QString& source) {
    std::list<Painting> gone;
    {
        QMutexLocker lock(&_mutex);
        for (auto it = _paintings.begin(); it != _paintings.end();) {
            const auto next = std::next(it);
            if (it->source == source)
                gone.splice(gone.end(), _paintings, it);
            it = next;
        }
    }
    // The pictures go (and their memory with them, unless a canvas still shows them) outside the lock.
}

int PaintingCache::paintingCount() const {
    QMutexLocker lock(&_mutex);
    return int(_paintings.size());
}

int PaintingCache::grainCount() const {
    QMutexLocker lock(&_mutex);
    return int(_grains.size());
}

int PaintingCache::grainPaints() const {
    QMutexLocker lock(&_mutex);
    return _grainPaints;
}

} // namespace velanto
