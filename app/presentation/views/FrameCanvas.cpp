// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/views/FrameCanvas.h"

#include "core/diagnostics/Logging.h"
#include "imaging/FrameBlend.h"
#include "imaging/FrameMemory.h"
#include "imaging/ImageSource.h"
#include "presentation/views/PaintingCache.h"

#include <QEvent>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace velanto {

namespace {

std::atomic<int> pictureReleaseDelayMs{3000};

} // namespace

void FrameCanvas::setPictureReleaseDelay(int milliseconds) {
    pictureReleaseDelayMs = milliseconds;
}

FrameCanvas::FrameCanvas(const Artwork& artwork, const FrameSettings& settings, QWidget* parent)
    : QWidget(parent), _artwork(artwork), _settings(settings), _imageAspectRatio(artwork.aspectRatio),
      _fallbackSource(defaultFallbackSource()) {
    // Clicks and moves belong to the host.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&PaintingCache::instance(), &PaintingCache::dropped, this, &FrameCanvas::_dropCaches);
    _releaseTimer.setSingleShot(true);
    _releaseTimer.setInterval(pictureReleaseDelayMs.load());
    connect(&_releaseTimer, &QTimer::timeout, this, &FrameCanvas::_releasePicture);
}

FrameCanvas::~FrameCanvas() {
    _detachAspectListener();
}

void FrameCanvas::setInputs(const Artwork& artwork, const FrameSettings& settings) {
    const bool sameImage = artwork.id == _artwork.id && artwork.localFilePath == _artwork.localFilePath;
    _artwork = artwork;
    _settings = settings;
    if (!sameImage) {
        _imageAspectRatio = artwork.aspectRatio;
        _picture = FramePicture();
        _hasPicture = false;
        _requestKey.clear();
    }
    _invalidate();
    _ensureImage();
}

void FrameCanvas::setHourClock(HourClock clock) {
    _hourClock = clock ? std::move(clock) : HourClock(localHourNow);
    _invalidate();
}

void FrameCanvas::setPlaqueShift(QPointF shift) {
    if (shift == _plaqueShift)
        return;
    _plaqueShift = shift;
    if (_settings.showMuseumPlaque)
        _invalidate();
}

void FrameCanvas::setPresentationShift(std::function<QPoint()> shift) {
    _presentationShift = std::move(shift);
    update();
}

void FrameCanvas::setFallbackSource(const QString& source) {
    _fallbackSource = source;
    _requestKey.clear();
    _ensureImage();
}

double FrameCanvas::screenRatio(const QSizeF& available) {
    return available.height() > 0 ? available.width() / available.height() : frame_geometry::fallbackScreenRatio;
}

QPointF FrameCanvas::_calculateFocalAlignment(const Artwork& artwork, double imageAspectRatio, double screenRatio) {
    const double x = std::clamp(artwork.focalX.value_or(0.0), -1.0, 1.0);
    if (artwork.focalY)
        return {x, std::clamp(*artwork.focalY, -1.0, 1.0)};
    if (screenRatio < 0.9 && imageAspectRatio > 1.2)
        return {x, 0.0};
    // Bias the crop towards the upper part, more for tall paintings.
    const double r = imageAspectRatio;
    if (r < 0.95)
        return {x, -0.45};
    if (r < 1.45)
        return {x, -0.28};
    return {x, -0.1};
}

QColor FrameCanvas::_calculateGalleryModulateColor(double matteDimmingFactor, int hour) {
    const bool night = isEveningOrNightHour(hour);
    double v = matteDimmingFactor;
    if (night)
        v = std::clamp(v * 0.94, 0.45, 1.0);
    auto channel = [](double value) { return std::clamp(int(std::round(value)), 0, 255); };
    return QColor(channel((night ? 1.02 : 1.01) * v * 255), channel(0.995 * v * 255),
                  channel(v * (night ? 0.91 : 0.94) * 255));
}

void FrameCanvas::_invalidate() {
    _dirty = true;
    update();
}

void FrameCanvas::_ensureImage() {
    const QSize s = size();
    // A hidden canvas (the program started in the tray) decodes nothing until it is first shown.
    if (s.isEmpty() || !isVisible())
        return;
    const QString source = imageSourceFor(_artwork, _fallbackSource);
    const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                            .arg(source)
                            .arg(s.width())
                            .arg(s.height())
                            .arg(devicePixelRatioF())
                            .arg(int(_settings.fitMode));
    if (key == _requestKey)
        return;
    _requestKey = key;
    _resolveImage();
}

void FrameCanvas::_resolveImage() {
    _attachAspectListener(imageSourceFor(_artwork, _fallbackSource), _composeOffThread);
}

void FrameCanvas::_detachAspectListener() {
    if (_watcher) {
        _watcher->disconnect(this);
        _watcher->deleteLater();
    }
    _watcher = nullptr;
}

QString FrameCanvas::composeInputsFor(const Artwork& artwork, const FrameSettings& settings, const QSize& size,
                                      qreal devicePixelRatio, double imageAspectRatio, int hour, QPointF plaqueShift) {
    const QByteArray json = QByteArray::fromStdString(settings.toJson().dump());
    QString inputs = QStringLiteral("%1|%2|%3|%4x%5|%6|%7|%8")
                         .arg(artwork.id, artwork.localFilePath.value_or(QString()), QString::fromUtf8(json))
                         .arg(size.width())
                         .arg(size.height())
                         .arg(devicePixelRatio)
                         .arg(imageAspectRatio)
                         .arg(hour);
    if (settings.showMuseumPlaque && !plaqueShift.isNull())
        inputs += QStringLiteral("|plaque %1,%2").arg(plaqueShift.x()).arg(plaqueShift.y());
    return inputs;
}

QString FrameCanvas::upcomingKeyFor(const Artwork& artwork, const FrameSettings& settings, const QSize& size,
                                    qreal devicePixelRatio, int hour, QPointF plaqueShift) {
    return composeInputsFor(artwork, settings, size, devicePixelRatio, 0, hour, plaqueShift);
}

QString FrameCanvas::_composeInputs() const {
    return composeInputsFor(_artwork, _settings, size(), devicePixelRatioF(), _imageAspectRatio, _hourClock(),
                            _plaqueShift);
}

void FrameCanvas::_attachAspectListener(const QString& source, bool composeOnWorker) {
    _detachAspectListener();
    const quint64 generation = ++_generation;
    const auto announce = [this, generation] {
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == _generation)
                    emit imageReady();
            },
            Qt::QueuedConnection);
    };
    // The show composed this frame ahead: it is up at the next paint, and a fade starts at once.
    const QString upcomingKey =
        upcomingKeyFor(_artwork, _settings, size(), devicePixelRatioF(), _hourClock(), _plaqueShift);
    if (std::optional<PaintingCache::UpcomingFrame> upcoming =
            PaintingCache::instance().takeUpcomingFrame(upcomingKey, false)) {
        Composed composed;
        composed.picture = FramePicture{QImage(), upcoming->naturalSize, upcoming->isFallback};
        composed.frame = std::move(upcoming->frame);
        composed.inputs = _composeInputs();
        _onDecoded(composed, false);
        announce();
        return;
    }
    // Already decoded for this size (a preload, or the frame prepared at start): taken at once, so the next paint
    // shows the painting instead of an empty frame first. Listeners still hear of it from the event loop. A fade's
    // canvas keeps composing on the worker that decodes.
    if (!composeOnWorker) {
        if (std::optional<FramePicture> cached =
                PaintingCache::instance().cachedPicture(source, size(), devicePixelRatioF(), _settings.fitMode)) {
            Composed composed;
            composed.picture = std::move(*cached);
            _onDecoded(composed, false);
            announce();
            return;
        }
    }
    _pending = true;
    auto* watcher = new QFutureWatcher<Composed>(this);
    _watcher = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        // A result for an earlier source or size is of no use any more.
        if (generation != _generation)
            return;
        _watcher = nullptr;
        _onDecoded(watcher->result());
    });
    const QSizeF canvas = size();
    const qreal ratio = devicePixelRatioF();
    const QString fallback = _fallbackSource;
    // For a fade, the frame is composed on the worker too, for the inputs as they are now: a 4K compose takes tens
    // of milliseconds, which on the window thread would stall the fade that starts when this lands. Otherwise the
    // window thread composes it at the next paint: nothing animates then, and the painting shows sooner that way
    // (composed on a pool thread it took markedly longer).
    const bool compose = composeOnWorker;
    const Artwork artwork = _artwork;
    const FrameSettings settings = _settings;
    const double aspect = _imageAspectRatio;
    const int hour = _hourClock();
    const QPointF plaqueShift = _plaqueShift;
    const QString inputs = _composeInputs();
    watcher->setFuture(QtConcurrent::run(
        [source, fallback, canvas, ratio, artwork, settings, aspect, hour, plaqueShift, inputs, compose, upcomingKey] {
            Composed out;
            // The frame composed ahead for these inputs may still be on its way: it is further along.
            if (std::optional<PaintingCache::UpcomingFrame> upcoming =
                    PaintingCache::instance().takeUpcomingFrame(upcomingKey, true)) {
                out.picture = FramePicture{QImage(), upcoming->naturalSize, upcoming->isFallback};
                out.frame = std::move(upcoming->frame);
                out.inputs = inputs;
                return out;
            }
            out.picture = PaintingCache::instance().picture(source, fallback, canvas, ratio, settings.fitMode);
            if (!compose)
                return out;
            FrameLayers layers{artwork, settings, out.picture, aspect, hour, plaqueShift};
            // The same ratio the canvas learns when the result lands.
            if (!out.picture.isFallback && out.picture.naturalSize.height() > 0)
                layers.imageAspectRatio = double(out.picture.naturalSize.width()) / out.picture.naturalSize.height();
            out.inputs = inputs;
            out.frame = packOpaqueFrame(FrameComposer().compose(layers, canvas, ratio));
            return out;
        }));
}

void FrameCanvas::_onDecoded(const Composed& composed, bool notify) {
    const FramePicture& picture = composed.picture;
    _pending = false;
    _hasPicture = true;
    const QString requested = _composeInputs();
    // The fallback tells nothing about this painting's shape.
    if (!picture.isFallback && picture.naturalSize.height() > 0)
        _imageAspectRatio = double(picture.naturalSize.width()) / picture.naturalSize.height();
    _picture = picture;
    const QSize device = (QSizeF(size()) * devicePixelRatioF()).toSize();
    qCDebug(lcRender).noquote() << QStringLiteral("painting %1 decoded at %2x%3 of %4x%5 for a %6x%7 canvas%8 (%9)")
                                       .arg(_artwork.id)
                                       .arg(picture.image.width())
                                       .arg(picture.image.height())
                                       .arg(picture.naturalSize.width())
                                       .arg(picture.naturalSize.height())
                                       .arg(device.width())
                                       .arg(device.height())
                                       .arg(picture.isFallback ? QStringLiteral(", fallback") : QString())
                                       .arg(_artwork.museum);
    _invalidate();
    // The worker's frame stands when nothing it depends on has changed since it was asked for; only the ratio it
    // learnt from the picture may differ, and it composed with that one already.
    if (composed.inputs == requested && !composed.frame.isNull()) {
        _frame = composed.frame;
        _dirty = false;
        _scheduleRelease();
    }
    if (notify)
        emit imageReady();
}

void FrameCanvas::_scheduleRelease() {
    if (isLargePicture(_picture.image))
        _releaseTimer.start();
    else
        _releaseTimer.stop();
}

void FrameCanvas::_releasePicture() {
    if (_pending || !isLargePicture(_picture.image))
        return;
    const QString source = _picture.isFallback ? _fallbackSource : imageSourceFor(_artwork, _fallbackSource);
    _picture.image = QImage();
    PaintingCache::instance().forget(source);
}

void FrameCanvas::_dropCaches() {
    _frame = QImage();
    _dirty = true;
    // A canvas on screen needs its painting for the next paint; a hidden one decodes again when shown.
    if (!isVisible()) {
        _detachAspectListener();
        _pending = false;
        _picture = FramePicture();
        _hasPicture = false;
        _requestKey.clear();
    }
}

QImage FrameCanvas::frame() {
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (_dirty || _frame.size() != device || _frame.devicePixelRatio() != ratio) {
        // The first painting of a start may have been composed ahead, before this canvas existed.
        QImage prepared = isImageReady() ? PaintingCache::instance().takePreparedFrame(_composeInputs()) : QImage();
        if (!prepared.isNull() && prepared.size() == device && prepared.devicePixelRatio() == ratio) {
            _frame = std::move(prepared);
            _dirty = false;
            _scheduleRelease();
            return _frame;
        }
        if (_pictureReleased()) {
            // A large decode went once its frame stood: decoded again and composed with it on a worker (a cache hit
            // comes at once), the frame as it stands staying up meanwhile.
            if (!_pending)
                _attachAspectListener(imageSourceFor(_artwork, _fallbackSource), true);
            if (_pictureReleased() && !_frame.isNull())
                return _frame;
        }
        FrameLayers layers{_artwork, _settings, _picture, _imageAspectRatio, _hourClock(), _plaqueShift};
        // Let go of the stale frame first: the new one then reuses its memory instead of a second 4K frame living
        // alongside it (a fade that still shows it holds a reference of its own).
        _frame = QImage();
        _frame = packOpaqueFrame(_composer.compose(layers, size(), ratio));
        _dirty = false;
        _scheduleRelease();
    }
    return _frame;
}

void FrameCanvas::paintEvent(QPaintEvent* event) {
    _ensureImage();
    QPainter painter(this);
    const QImage shown = frame();
    const QPoint shift = _presentationShift ? _presentationShift() : QPoint();
    // Written straight into the backing store where it can be: Qt would draw a packed frame pixel by pixel.
    if (!paintFramesDirect(painter, event->region(), shown, shown, 1.0, shift)) {
        if (shift.isNull())
            painter.drawImage(QPointF(0, 0), shown);
        else
            drawShiftedFrame(painter, shown, shift);
    }
    if (lcRender().isDebugEnabled() && isImageReady() && !_shownLogged) {
        _shownLogged = true;
        qCDebug(lcRender) << "painting shown" << _artwork.id;
    }
}

void FrameCanvas::resizeEvent(QResizeEvent*) {
    _invalidate();
    _ensureImage();
}

void FrameCanvas::showEvent(QShowEvent*) {
    _ensureImage();
}

bool FrameCanvas::event(QEvent* event) {
    // Moved to a monitor with another device pixel ratio: decode and compose again at the new ratio.
    const bool ratioMayChange = event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                                || event->type() == QEvent::DevicePixelRatioChange
#endif
        ;
    const bool handled = QWidget::event(event);
    if (ratioMayChange) {
        _invalidate();
        _ensureImage();
    }
    return handled;
}

} // namespace velanto
