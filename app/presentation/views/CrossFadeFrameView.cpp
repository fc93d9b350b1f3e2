// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/views/CrossFadeFrameView.h"

#include "imaging/FrameBlend.h"
#include "imaging/FrameMemory.h"
#include "imaging/ImageSource.h"
#include "presentation/views/BurnInDrift.h"
#include "presentation/views/FrameCanvas.h"
#include "presentation/views/PaintingCache.h"

#include <QPaintEvent>
#include <QPainter>

namespace velanto {

namespace {

// Sits above the canvases during a fade and shows the blend.
class FadeLayer : public QWidget {
public:
    explicit FadeLayer(CrossFadeFrameView* view) : QWidget(view), _view(view) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        hide();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        // Blend straight into the backing store: one pass over the pixels instead of a blend into a frame of its
        // own and a second, per-pixel blending draw of that frame.
        if (_view->_blendInto(p, event->region()))
            return;
        drawShiftedFrame(p, _view->currentFrame(), _view->driftOffset());
    }

private:
    CrossFadeFrameView* _view;
};

} // namespace

CrossFadeFrameView::CrossFadeFrameView(QWidget* parent)
    : QWidget(parent), _fallbackSource(defaultFallbackSource()), _fadeLayer(new FadeLayer(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    _fade.setDuration(fadeDurationMs);
    _fade.setStartValue(0.0);
    _fade.setEndValue(1.0);
    _fade.setEasingCurve(QEasingCurve::InOutSine);
    connect(&_fade, &QVariantAnimation::valueChanged, _fadeLayer, qOverload<>(&QWidget::update));
    connect(&_fade, &QVariantAnimation::finished, this, &CrossFadeFrameView::_finishFade);
    _driftStep.setSingleShot(true);
    connect(&_driftStep, &QTimer::timeout, this, [this] {
        if (_current)
            _current->update();
        if (isFading())
            _fadeLayer->update();
        _scheduleDriftStep();
    });
    // Back in the tray nothing is on screen, so a fade in progress has nothing left to show.
    connect(&PaintingCache::instance(), &PaintingCache::dropped, this, [this] {
        if (isVisible())
            return;
        _fade.stop();
        _finishFade();
    });
}

QString CrossFadeFrameView::keyFor(const Artwork& artwork, const FrameSettings& settings) {
    return artwork.id + QLatin1Char('_') + enumQName(settings.fitMode);
}

void CrossFadeFrameView::setHourClock(HourClock clock) {
    _hourClock = std::move(clock);
    if (_current)
        _current->setHourClock(_hourClock);
}

void CrossFadeFrameView::setFallbackSource(const QString& source) {
    _fallbackSource = source;
    if (_current)
        _current->setFallbackSource(source);
}

void CrossFadeFrameView::setShowRunning(bool running) {
    _showRunning = running;
    _followDrift();
}

void CrossFadeFrameView::setDriftClock(std::function<std::chrono::milliseconds()> clock) {
    _driftClock = std::move(clock);
    _followDrift();
}

bool CrossFadeFrameView::_isDrifting() const {
    return _showRunning && _current && _current->settings().protectFromBurnIn;
}

QPoint CrossFadeFrameView::driftOffset() const {
    if (!_drifting)
        return {};
    const QSize device = (QSizeF(size()) * devicePixelRatioF()).toSize();
    const auto elapsed = _driftClock ? _driftClock() : std::chrono::milliseconds(_driftSince.elapsed());
    return burn_in::driftOffset(elapsed, burn_in::driftReach(std::min(device.width(), device.height())));
}

void CrossFadeFrameView::_followDrift() {
    const bool drifting = _isDrifting();
    if (drifting == _drifting)
        return;
    _drifting = drifting;
    // Starting and stopping both leave the picture in its own place: nothing jumps.
    _driftSince.start();
    _plaqueIndex = 0;
    if (_current)
        _current->setPlaqueShift(QPointF());
    _scheduleDriftStep();
    if (_current)
        _current->update();
}

void CrossFadeFrameView::_scheduleDriftStep() {
    _driftStep.stop();
    if (!_drifting)
        return;
    const QSize device = (QSizeF(size()) * devicePixelRatioF()).toSize();
    const auto elapsed = _driftClock ? _driftClock() : std::chrono::milliseconds(_driftSince.elapsed());
    const auto next = burn_in::nextDriftStep(elapsed, burn_in::driftReach(std::min(device.width(), device.height())));
    _driftStep.start(std::max(std::chrono::milliseconds(1), next - elapsed));
}

QPointF CrossFadeFrameView::_plaqueShiftFor(int index) const {
    return _drifting ? burn_in::plaqueShift(index, QSizeF(size())) : QPointF();
}

void CrossFadeFrameView::setFrame(const Artwork& artworkIn, const FrameSettings& settingsIn) {
    // Copies: the caller may hand in the outgoing canvas's own records, which go away below.
    const Artwork artwork = artworkIn;
    const FrameSettings settings = settingsIn;
    const QString key = keyFor(artwork, settings);
    if (_current && key == _key) {
        _current->setInputs(artwork, settings);
        _followDrift();
        return;
    }
    _key = key;
    // Fade from whatever is on screen now, a half-finished fade included (packed like a composed frame).
    QImage from = _current ? packOpaqueFrame(currentFrame()) : QImage();
    const QString outgoing = _current ? imageSourceFor(_current->artwork(), _fallbackSource) : QString();
    _fade.stop();
    delete _current;
    // The painting faded away from is not shown again soon: its decode (tens of megabytes for a photograph on a 4K
    // screen) need not stay beside the incoming one while that is composed.
    if (!outgoing.isEmpty() && outgoing != imageSourceFor(artwork, _fallbackSource))
        PaintingCache::instance().forget(outgoing);
    _from = std::move(from);

    _current = new FrameCanvas(artwork, settings, this);
    _current->setHourClock(_hourClock);
    _current->setPresentationShift([this] { return driftOffset(); });
    _followDrift();
    // Each new painting of a drifting show brings the plaque its next place, inside the fade.
    if (_drifting && !_from.isNull())
        ++_plaqueIndex;
    _current->setPlaqueShift(_plaqueShiftFor(_plaqueIndex));
    // A fade waits on the new picture: it is composed with its decode, off the window thread.
    _current->setComposeOffThread(!_from.isNull());
    _current->setFallbackSource(_fallbackSource);
    _current->setGeometry(rect());
    _current->show();
    if (_from.isNull())
        return;
    _fadeLayer->setGeometry(rect());
    _fadeLayer->show();
    _fadeLayer->raise();
    _fadeLayer->update();
    // Hold the old picture until the new one is decoded, so the fade never passes through an empty frame.
    if (_current->isImageReady())
        _startFade();
    else
        connect(_current, &FrameCanvas::imageReady, this, &CrossFadeFrameView::_startFade, Qt::SingleShotConnection);
}

void CrossFadeFrameView::composeAhead(const Artwork& artwork, const FrameSettings& settings) {
    if (size().isEmpty())
        return;
    // The next painting fades in with the plaque's next place.
    const QPointF plaque =
        _drifting && _current && settings.protectFromBurnIn ? _plaqueShiftFor(_plaqueIndex + 1) : QPointF();
    PaintingCache::instance().composeAhead(artwork, settings, size(), devicePixelRatioF(), _hourClock(), plaque);
}

void CrossFadeFrameView::_startFade() {
    if (_fade.state() != QAbstractAnimation::Running && !_from.isNull())
        _fade.start();
}

void CrossFadeFrameView::_finishFade() {
    const bool wasFading = !_from.isNull();
    _from = QImage();
    _blend = QImage();
    _fadeLayer->hide();
    if (_current)
        _current->update();
    if (wasFading)
        emit fadeFinished();
}

bool CrossFadeFrameView::_blendInto(QPainter& painter, const QRegion& region) {
    if (!_current || _from.isNull())
        return false;
    // Until the new picture is ready the fade holds the old one; the new canvas is not composed for it.
    const bool running = _fade.state() != QAbstractAnimation::Stopped;
    const QImage to = running ? _current->frame() : _from;
    const double t = running ? _fade.currentValue().toDouble() : 0.0;
    return paintFramesDirect(painter, region, _from, to, t, driftOffset());
}

QImage CrossFadeFrameView::currentFrame() {
    if (!_current)
        return QImage();
    if (_from.isNull())
        return _current->frame();
    // Before the fade starts the old picture stands alone (a blend at 0 is exactly it).
    if (_fade.state() == QAbstractAnimation::Stopped)
        return _from;
    const QImage to = _current->frame();
    const double t = _fade.currentValue().toDouble();
    blendFrames(_from, to, t, _blend);
    return _blend;
}

void CrossFadeFrameView::resizeEvent(QResizeEvent*) {
    if (_current) {
        _current->setGeometry(rect());
        _current->setPlaqueShift(_plaqueShiftFor(_plaqueIndex));
    }
    _fadeLayer->setGeometry(rect());
}

} // namespace velanto
