// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/views/CrossFadeFrameView.h"

#include "presentation/views/FrameCanvas.h"
#include "presentation/views/PaintingCache.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) || defined(__SSE2__)
#include <immintrin.h>
#define VELANTO_BLEND_SIMD 1
#endif

namespace velanto {

namespace {

// o = (a * (256 - w) + b * w) >> 8, byte by byte; 16-bit lanes never overflow since the weights sum to 256.
void blendScalar(const uchar* a, const uchar* b, uchar* o, size_t from, size_t to, int w) {
    for (size_t i = from; i < to; ++i)
        o[i] = uchar((a[i] * (256 - w) + b[i] * w) >> 8);
}

#ifdef VELANTO_BLEND_SIMD
// A whole frame is larger than the caches: streaming stores write around them, which spares reading the
// destination first. Returns how many bytes were done; the caller finishes the tail.
size_t blendSse2(const uchar* a, const uchar* b, uchar* o, size_t bytes, int w) {
    size_t i = 0;
    while (i < bytes && (reinterpret_cast<quintptr>(o + i) & 15) != 0)
        ++i;
    blendScalar(a, b, o, 0, i, w);
    const __m128i wa = _mm_set1_epi16(short(256 - w)), wb = _mm_set1_epi16(short(w));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= bytes; i += 16) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), wa),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), wb)),
                                          8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), wa),
                                                        _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), wb)),
                                          8);
        _mm_stream_si128(reinterpret_cast<__m128i*>(o + i), _mm_packus_epi16(lo, hi));
    }
    _mm_sfence();
    return i;
}

#if defined(__GNUC__) && defined(__x86_64__)
#define VELANTO_BLEND_AVX2 1
__attribute__((target("avx2"))) size_t blendAvx2(const uchar* a, const uchar* b, uchar* o, size_t bytes, int w) {
    size_t i = 0;
    while (i < bytes && (reinterpret_cast<quintptr>(o + i) & 31) != 0)
        ++i;
    blendScalar(a, b, o, 0, i, w);
    const __m256i wa = _mm256_set1_epi16(short(256 - w)), wb = _mm256_set1_epi16(short(w));
    const __m256i zero = _mm256_setzero_si256();
    for (; i + 32 <= bytes; i += 32) {
        const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        // Unpacking and packing work within each 128-bit lane, so the byte order comes out unchanged.
        const __m256i lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(va, zero), wa),
                                                              _mm256_mullo_epi16(_mm256_unpacklo_epi8(vb, zero), wb)),
                                             8);
        const __m256i hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(va, zero), wa),
                                                              _mm256_mullo_epi16(_mm256_unpackhi_epi8(vb, zero), wb)),
                                             8);
        _mm256_stream_si256(reinterpret_cast<__m256i*>(o + i), _mm256_packus_epi16(lo, hi));
    }
    _mm_sfence();
    return i;
}
#endif
#endif

} // namespace

namespace {

int blendWeight(double t) {
    return std::clamp(int(t * 256 + 0.5), 0, 256);
}

// One run of `bytes` bytes through the fastest blend the processor has.
void blendRun(const uchar* a, const uchar* b, uchar* o, size_t bytes, int w) {
    size_t done = 0;
#ifdef VELANTO_BLEND_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    done = avx2 ? blendAvx2(a, b, o, bytes, w) : blendSse2(a, b, o, bytes, w);
#elif defined(VELANTO_BLEND_SIMD)
    done = blendSse2(a, b, o, bytes, w);
#endif
    blendScalar(a, b, o, done, bytes, w);
}

} // namespace

bool blendFramesInto(const QImage& from, const QImage& to, double t, QImage& target, QPoint offset,
                     const QRegion& area) {
    const bool opaqueTarget = target.format() == QImage::Format_RGB32 ||
                              target.format() == QImage::Format_ARGB32_Premultiplied ||
                              target.format() == QImage::Format_ARGB32;
    if (from.size() != to.size() || from.format() != to.format() || to.depth() != 32 || !opaqueTarget)
        return false;
    const int w = blendWeight(t);
    const QRect frameRect(offset, to.size());
    for (const QRect& r : area) {
        const QRect rect = r & frameRect & target.rect();
        if (rect.isEmpty())
            continue;
        const size_t bytes = size_t(rect.width()) * 4;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const int sy = y - offset.y(), sx = rect.left() - offset.x();
            uchar* out = target.scanLine(y) + rect.left() * 4;
            // At either end of the fade the frame is one picture as it stands.
            if (w == 0 || w == 256)
                std::memcpy(out, (w == 0 ? from : to).constScanLine(sy) + sx * 4, bytes);
            else
                blendRun(from.constScanLine(sy) + sx * 4, to.constScanLine(sy) + sx * 4, out, bytes, w);
        }
    }
    // Streaming stores bypass the caches: make them visible before anything reads the target.
#ifdef VELANTO_BLEND_SIMD
    _mm_sfence();
#endif
    return true;
}

void blendFrames(const QImage& from, const QImage& to, double t, QImage& out) {
    if (out.size() != to.size() || out.format() != QImage::Format_ARGB32_Premultiplied)
        out = QImage(to.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(to.devicePixelRatio());
    const int w = blendWeight(t);
    if (from.size() != to.size() || from.format() != to.format() || w == 256) {
        out = to.copy();
        return;
    }
    blendRun(from.constBits(), to.constBits(), out.bits(), size_t(to.sizeInBytes()), w);
}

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
        p.drawImage(QPointF(0, 0), _view->currentFrame());
    }

private:
    CrossFadeFrameView* _view;
};

} // namespace

CrossFadeFrameView::CrossFadeFrameView(QWidget* parent)
    : QWidget(parent), _fallbackSource(FrameCanvas::defaultFallbackSource()), _fadeLayer(new FadeLayer(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    _fade.setDuration(fadeDurationMs);
    _fade.setStartValue(0.0);
    _fade.setEndValue(1.0);
    _fade.setEasingCurve(QEasingCurve::InOutSine);
    connect(&_fade, &QVariantAnimation::valueChanged, _fadeLayer, qOverload<>(&QWidget::update));
    connect(&_fade, &QVariantAnimation::finished, this, &CrossFadeFrameView::_finishFade);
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

void CrossFadeFrameView::setFrame(const Artwork& artworkIn, const FrameSettings& settingsIn) {
    // Copies: the caller may hand in the outgoing canvas's own records, which go away below.
    const Artwork artwork = artworkIn;
    const FrameSettings settings = settingsIn;
    const QString key = keyFor(artwork, settings);
    if (_current && key == _key) {
        _current->setInputs(artwork, settings);
        return;
    }
    _key = key;
    // Fade from whatever is on screen now, a half-finished fade included.
    QImage from = _current ? currentFrame() : QImage();
    _fade.stop();
    delete _current;
    _from = std::move(from);

    _current = new FrameCanvas(artwork, settings, this);
    _current->setHourClock(_hourClock);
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

void CrossFadeFrameView::_startFade() {
    if (_fade.state() != QAbstractAnimation::Running && !_from.isNull())
        _fade.start();
}

void CrossFadeFrameView::_finishFade() {
    _from = QImage();
    _blend = QImage();
    _fadeLayer->hide();
    if (_current)
        _current->update();
}

bool CrossFadeFrameView::_blendInto(QPainter& painter, const QRegion& region) {
    if (!_current || _from.isNull())
        return false;
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    // Until the new picture is ready the fade holds the old one; the new canvas is not composed for it.
    const bool running = _fade.state() != QAbstractAnimation::Stopped;
    const QImage to = running ? _current->frame() : _from;
    // Frame pixels map one to one onto device pixels only under a whole-pixel shift at the frames' own scale.
    const QTransform transform = painter.deviceTransform();
    const qreal ratio = to.devicePixelRatio();
    if (transform.type() > QTransform::TxScale || !qFuzzyCompare(transform.m11(), ratio) ||
        !qFuzzyCompare(transform.m22(), ratio) || transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()))
        return false;
    const QPoint offset(int(transform.dx()), int(transform.dy()));
    // Only what Qt repaints now: the system clip, or the event's region when there is none.
    QRegion area = painter.paintEngine()->systemClip();
    if (area.isEmpty())
        area = transform.map(region);
    const double t = running ? _fade.currentValue().toDouble() : 0.0;
    return blendFramesInto(_from, to, t, *static_cast<QImage*>(device), offset, area);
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
    if (_current)
        _current->setGeometry(rect());
    _fadeLayer->setGeometry(rect());
}

} // namespace velanto
