// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "imaging/FrameBlend.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VELANTO_BLEND_X86 1
#endif

namespace velanto {

namespace {

inline uchar mix(int a, int b, int w) {
    return uchar((a * (256 - w) + b * w) >> 8);
}

// o = (a * (256 - w) + b * w) >> 8, byte by byte; 16-bit lanes never overflow since the weights sum to 256.
void blend32Scalar(const uchar* a, const uchar* b, uchar* o, size_t from, size_t to, int w) {
    for (size_t i = from; i < to; ++i)
        o[i] = mix(a[i], b[i], w);
}

// Packed sources, 32-bit out: the fourth byte is 255, what the blend gives for two opaque 32-bit pixels.
void blend24Scalar(const uchar* a, const uchar* b, uchar* o, int from, int to, int w) {
    for (int p = from; p < to; ++p) {
        o[p * 4] = mix(a[p * 3], b[p * 3], w);
        o[p * 4 + 1] = mix(a[p * 3 + 1], b[p * 3 + 1], w);
        o[p * 4 + 2] = mix(a[p * 3 + 2], b[p * 3 + 2], w);
        o[p * 4 + 3] = 255;
    }
}

void pack24Scalar(const uchar* from, uchar* to, int first, int pixels) {
    for (int p = first; p < pixels; ++p) {
        to[p * 3] = from[p * 4];
        to[p * 3 + 1] = from[p * 4 + 1];
        to[p * 3 + 2] = from[p * 4 + 2];
    }
}

std::atomic<BlendInstructions> widestAllowed{BlendInstructions::best};

#ifdef VELANTO_BLEND_X86
// A frame is far larger than the caches: streaming stores write around them and spare reading the destination
// first. The caller fences once after all rows (a fence per row stalls on every one). Each returns how far it got;
// the caller finishes the tail.

template <typename Vec> inline size_t alignedHead(const uchar* o, size_t unit, size_t count) {
    size_t i = 0;
    while (i < count && (reinterpret_cast<quintptr>(o + i * unit) & (sizeof(Vec) - 1)) != 0)
        ++i;
    return i;
}

__attribute__((target("sse2"))) inline __m128i mix16(__m128i va, __m128i vb, __m128i wa, __m128i wb) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), wa),
                                                    _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), wb)),
                                      8);
    const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), wa),
                                                    _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), wb)),
                                      8);
    return _mm_packus_epi16(lo, hi);
}

__attribute__((target("avx2"))) inline __m256i mix32(__m256i va, __m256i vb, __m256i wa, __m256i wb) {
    const __m256i zero = _mm256_setzero_si256();
    // Unpacking and packing work within each 128-bit lane, so the byte order comes out unchanged.
    const __m256i lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(va, zero), wa),
                                                          _mm256_mullo_epi16(_mm256_unpacklo_epi8(vb, zero), wb)),
                                         8);
    const __m256i hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(va, zero), wa),
                                                          _mm256_mullo_epi16(_mm256_unpackhi_epi8(vb, zero), wb)),
                                         8);
    return _mm256_packus_epi16(lo, hi);
}

size_t blend32Sse2(const uchar* a, const uchar* b, uchar* o, size_t bytes, int w) {
    size_t i = alignedHead<__m128i>(o, 1, bytes);
    blend32Scalar(a, b, o, 0, i, w);
    const __m128i wa = _mm_set1_epi16(short(256 - w)), wb = _mm_set1_epi16(short(w));
    for (; i + 16 <= bytes; i += 16) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        _mm_stream_si128(reinterpret_cast<__m128i*>(o + i), mix16(va, vb, wa, wb));
    }
    return i;
}

__attribute__((target("avx2"))) size_t blend32Avx2(const uchar* a, const uchar* b, uchar* o, size_t bytes, int w) {
    size_t i = alignedHead<__m256i>(o, 1, bytes);
    blend32Scalar(a, b, o, 0, i, w);
    const __m256i wa = _mm256_set1_epi16(short(256 - w)), wb = _mm256_set1_epi16(short(w));
    for (; i + 32 <= bytes; i += 32) {
        const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        _mm256_stream_si256(reinterpret_cast<__m256i*>(o + i), mix32(va, vb, wa, wb));
    }
    return i;
}

// Four packed pixels (12 bytes) spread to four 32-bit ones; the fourth bytes come out 0.
__attribute__((target("ssse3"))) inline __m128i spread4(const uchar* p) {
    const __m128i order = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), order);
}

__attribute__((target("avx2"))) inline __m256i spread8(const uchar* p) {
    const __m256i order = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1, 3, 4, 5,
                                           -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i both =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 12)), 1);
    return _mm256_shuffle_epi8(both, order);
}

// The loads read 16 bytes for 12: a step stops where that would pass the end of the row (two pixels short).
__attribute__((target("ssse3"))) int blend24Ssse3(const uchar* a, const uchar* b, uchar* o, int pixels, int w) {
    int p = int(alignedHead<__m128i>(o, 4, size_t(pixels)));
    blend24Scalar(a, b, o, 0, p, w);
    const __m128i wa = _mm_set1_epi16(short(256 - w)), wb = _mm_set1_epi16(short(w));
    const __m128i opaque = _mm_set1_epi32(int(0xff000000));
    for (; p + 6 <= pixels; p += 4) {
        const __m128i mixed = mix16(spread4(a + p * 3), spread4(b + p * 3), wa, wb);
        _mm_stream_si128(reinterpret_cast<__m128i*>(o + p * 4), _mm_or_si128(mixed, opaque));
    }
    return p;
}

__attribute__((target("avx2"))) int blend24Avx2(const uchar* a, const uchar* b, uchar* o, int pixels, int w) {
    int p = int(alignedHead<__m256i>(o, 4, size_t(pixels)));
    blend24Scalar(a, b, o, 0, p, w);
    const __m256i wa = _mm256_set1_epi16(short(256 - w)), wb = _mm256_set1_epi16(short(w));
    const __m256i low = _mm256_set1_epi16(0x00ff), high = _mm256_set1_epi16(short(0xff00));
    const __m256i opaque = _mm256_set1_epi32(int(0xff000000));
    for (; p + 10 <= pixels; p += 8) {
        // Reading ahead as the AVX-512 path does: about 1.3-1.5 instead of 1.8 times a memcpy where measured.
        if ((p & 15) == 0) {
            _mm_prefetch(reinterpret_cast<const char*>(a + p * 3 + 2048), _MM_HINT_NTA);
            _mm_prefetch(reinterpret_cast<const char*>(b + p * 3 + 2048), _MM_HINT_NTA);
        }
        const __m256i va = spread8(a + p * 3), vb = spread8(b + p * 3);
        // Even and odd bytes in 16-bit lanes, no unpacking (which competes with the spreading for one port).
        const __m256i even = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(va, low), wa),
                                              _mm256_mullo_epi16(_mm256_and_si256(vb, low), wb));
        const __m256i odd = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(va, 8), wa),
                                             _mm256_mullo_epi16(_mm256_srli_epi16(vb, 8), wb));
        const __m256i mixed = _mm256_or_si256(_mm256_srli_epi16(even, 8), _mm256_and_si256(odd, high));
        _mm256_stream_si256(reinterpret_cast<__m256i*>(o + p * 4), _mm256_or_si256(mixed, opaque));
    }
    return p;
}

// Sixteen pixels a step: one byte permute spreads them, and each store fills a whole cache line. Reading ahead of
// the loads (2 KiB, past the caches) brought a 4K fade frame from about 1.3 to about 0.9 times a memcpy of one
// frame on the machine it was measured on; the hardware prefetcher alone keeps up with neither 24-bit stream.
__attribute__((target("avx512bw,avx512vbmi"))) int blend24Avx512(const uchar* a, const uchar* b, uchar* o, int pixels,
                                                                 int w) {
    alignas(64) static constexpr uchar spread[64] = {0,  1,  2,  0, 3,  4,  5,  0, 6,  7,  8,  0, 9,  10, 11, 0,
                                                     12, 13, 14, 0, 15, 16, 17, 0, 18, 19, 20, 0, 21, 22, 23, 0,
                                                     24, 25, 26, 0, 27, 28, 29, 0, 30, 31, 32, 0, 33, 34, 35, 0,
                                                     36, 37, 38, 0, 39, 40, 41, 0, 42, 43, 44, 0, 45, 46, 47, 0};
    int p = int(alignedHead<__m512i>(o, 4, size_t(pixels)));
    blend24Scalar(a, b, o, 0, p, w);
    const __m512i order = _mm512_load_si512(spread);
    const __m512i wa = _mm512_set1_epi16(short(256 - w)), wb = _mm512_set1_epi16(short(w));
    const __m512i low = _mm512_set1_epi16(0x00ff), high = _mm512_set1_epi16(short(0xff00)),
                  opaque = _mm512_set1_epi32(int(0xff000000));
    // 64-byte loads for 48 bytes: a step stops six pixels short of the row's end.
    for (; p + 22 <= pixels; p += 16) {
        _mm_prefetch(reinterpret_cast<const char*>(a + p * 3 + 2048), _MM_HINT_NTA);
        _mm_prefetch(reinterpret_cast<const char*>(b + p * 3 + 2048), _MM_HINT_NTA);
        const __m512i va = _mm512_maskz_permutexvar_epi8(~__mmask64(0), order, _mm512_loadu_si512(a + p * 3));
        const __m512i vb = _mm512_maskz_permutexvar_epi8(~__mmask64(0), order, _mm512_loadu_si512(b + p * 3));
        // Even and odd bytes in 16-bit lanes, no unpacking: a * (256 - w) + b * w stays below 65536.
        const __m512i even = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_and_si512(va, low), wa),
                                              _mm512_mullo_epi16(_mm512_and_si512(vb, low), wb));
        const __m512i odd = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_srli_epi16(va, 8), wa),
                                             _mm512_mullo_epi16(_mm512_srli_epi16(vb, 8), wb));
        const __m512i mixed = _mm512_or_si512(_mm512_srli_epi16(even, 8), _mm512_and_si512(odd, high));
        _mm512_stream_si512(reinterpret_cast<__m512i*>(o + p * 4), _mm512_or_si512(mixed, opaque));
    }
    return p;
}

// One frame's packed pixels spread to 32 bits, for a plain repaint.
__attribute__((target("avx2"))) int spread24Avx2(const uchar* a, uchar* o, int pixels) {
    int p = int(alignedHead<__m256i>(o, 4, size_t(pixels)));
    blend24Scalar(a, a, o, 0, p, 0);
    const __m256i opaque = _mm256_set1_epi32(int(0xff000000));
    for (; p + 10 <= pixels; p += 8)
        _mm256_stream_si256(reinterpret_cast<__m256i*>(o + p * 4), _mm256_or_si256(spread8(a + p * 3), opaque));
    return p;
}

// In place: each step's loads come before its stores, and its stores end before the next step's loads begin.
__attribute__((target("avx2"))) int pack24Avx2(const uchar* from, uchar* to, int pixels) {
    const __m256i order = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6, 8,
                                           9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
    int p = 0;
    for (; p + 8 <= pixels; p += 8) {
        const __m256i packed = _mm256_permutevar8x32_epi32(
            _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + p * 4)), order), join);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + p * 3), _mm256_castsi256_si128(packed));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to + p * 3 + 16), _mm256_extracti128_si256(packed, 1));
    }
    return p;
}

bool hasAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && widestAllowed <= BlendInstructions::avx2;
}

bool hasAvx512Vbmi() {
    static const bool vbmi = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    return vbmi && widestAllowed <= BlendInstructions::best;
}

bool hasSsse3() {
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    return ssse3 && widestAllowed <= BlendInstructions::ssse3;
}
#endif

int blendWeight(double t) {
    return std::clamp(int(t * 256 + 0.5), 0, 256);
}

// One row of `pixels` pixels through the fastest blend the processor has; `packed` sources take 3 bytes a pixel.
void blendRow(const uchar* a, const uchar* b, uchar* o, int pixels, int w, bool packed) {
    if (!packed) {
        const size_t bytes = size_t(pixels) * 4;
        size_t done = 0;
#ifdef VELANTO_BLEND_X86
        if (hasAvx2())
            done = blend32Avx2(a, b, o, bytes, w);
        else if (widestAllowed != BlendInstructions::plain)
            done = blend32Sse2(a, b, o, bytes, w);
#endif
        blend32Scalar(a, b, o, done, bytes, w);
        return;
    }
    int done = 0;
#ifdef VELANTO_BLEND_X86
    if (a == b && hasAvx2())
        done = spread24Avx2(a, o, pixels);
    else if (hasAvx512Vbmi())
        done = blend24Avx512(a, b, o, pixels, w);
    else if (hasAvx2())
        done = blend24Avx2(a, b, o, pixels, w);
    else if (hasSsse3())
        done = blend24Ssse3(a, b, o, pixels, w);
#endif
    blend24Scalar(a, b, o, done, pixels, w);
}

// Streaming stores bypass the caches: make them visible before anything reads what they wrote.
void fenceStreamingStores() {
#ifdef VELANTO_BLEND_X86
    _mm_sfence();
#endif
}

bool isPacked(const QImage& frame) {
    return frame.format() == QImage::Format_BGR888;
}

// Two frames of one size the blend can read: both 32-bit, or both packed.
bool blendable(const QImage& from, const QImage& to) {
    return !to.isNull() && from.size() == to.size() &&
           (isPacked(to) ? isPacked(from) : to.depth() == 32 && from.depth() == 32);
}

} // namespace

void setBlendInstructions(BlendInstructions widest) {
    widestAllowed = widest;
}

void packPixelsTo24(const uchar* from, uchar* to, int pixels) {
    int done = 0;
#ifdef VELANTO_BLEND_X86
    if (hasAvx2())
        done = pack24Avx2(from, to, pixels);
#endif
    pack24Scalar(from, to, done, pixels);
}

QImage packOpaqueFrameCopy(const QImage& frame) {
    if (frame.format() != QImage::Format_RGB32)
        return frame;
    QImage packed(frame.size(), QImage::Format_BGR888);
    if (packed.isNull())
        return frame;
    packed.setDevicePixelRatio(frame.devicePixelRatio());
    for (int y = 0; y < frame.height(); ++y)
        packPixelsTo24(frame.constScanLine(y), packed.scanLine(y), frame.width());
    return packed;
}

void blendFrames(const QImage& from, const QImage& to, double t, QImage& out) {
    // Packed frames blend to opaque pixels, which can be packed again (a fade that starts from a fade).
    const QImage::Format format = isPacked(to) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    if (out.size() != to.size() || out.format() != format)
        out = QImage(to.size(), format);
    out.setDevicePixelRatio(to.devicePixelRatio());
    const bool usable = blendable(from, to);
    // Without a picture to fade from, the frame is the new picture as it stands.
    const QImage& start = usable ? from : to;
    const int w = usable ? blendWeight(t) : 256;
    for (int y = 0; y < to.height(); ++y)
        blendRow(start.constScanLine(y), to.constScanLine(y), out.scanLine(y), to.width(), w, isPacked(to));
    fenceStreamingStores();
}

bool blendFramesInto(const QImage& from, const QImage& to, double t, QImage& target, QPoint offset,
                     const QRegion& area) {
    const bool opaqueTarget = target.format() == QImage::Format_RGB32 ||
                              target.format() == QImage::Format_ARGB32_Premultiplied ||
                              target.format() == QImage::Format_ARGB32;
    if (!blendable(from, to) || !opaqueTarget)
        return false;
    const int w = blendWeight(t);
    const bool packed = isPacked(to);
    const int unit = packed ? 3 : 4;
    const QRect frameRect(offset, to.size());
    for (const QRect& r : area) {
        const QRect rect = r & frameRect & target.rect();
        if (rect.isEmpty())
            continue;
        const int sx = rect.left() - offset.x();
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const int sy = y - offset.y();
            uchar* out = target.scanLine(y) + rect.left() * 4;
            // At either end of the fade the frame is one picture as it stands.
            const QImage& one = w == 0 ? from : to;
            if (w == 0 || w == 256) {
                if (packed)
                    blendRow(one.constScanLine(sy) + sx * 3, one.constScanLine(sy) + sx * 3, out, rect.width(), 256,
                             true);
                else
                    std::memcpy(out, one.constScanLine(sy) + sx * 4, size_t(rect.width()) * 4);
            } else {
                blendRow(from.constScanLine(sy) + sx * unit, to.constScanLine(sy) + sx * unit, out, rect.width(), w,
                         packed);
            }
        }
    }
    fenceStreamingStores();
    return true;
}

bool paintFramesDirect(QPainter& painter, const QRegion& region, const QImage& from, const QImage& to, double t,
                       QPoint shift) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || painter.opacity() < 1 || painter.hasClipping() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // Frame pixels map one to one onto device pixels only under a whole-pixel shift at the frames' own scale.
    const QTransform transform = painter.deviceTransform();
    const qreal ratio = to.devicePixelRatio();
    if (transform.type() > QTransform::TxScale || !qFuzzyCompare(transform.m11(), ratio) ||
        !qFuzzyCompare(transform.m22(), ratio) || transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()))
        return false;
    const QPoint offset(int(transform.dx()), int(transform.dy()));
    // Only what Qt repaints now: the system clip, or the event's region when there is none.
    QRegion area = engine->systemClip();
    if (area.isEmpty())
        area = transform.map(region);
    QImage& target = *static_cast<QImage*>(device);
    if (shift.isNull())
        return blendFramesInto(from, to, t, target, offset, area);
    if (!blendable(from, to))
        return false;
    for (const FramePiece& piece : shiftedFramePieces(to.size(), shift)) {
        if (!blendFramesInto(from, to, t, target, offset + piece.frameAt, area & piece.area.translated(offset)))
            return false;
    }
    return true;
}

QList<FramePiece> shiftedFramePieces(const QSize& size, QPoint shift) {
    const QRect own(QPoint(0, 0), size);
    QList<FramePiece> pieces{{own & QRect(shift, size), shift}};
    // The bare columns and rows, each with the frame's edge column or row that repeats into it.
    struct Line {
        int at;
        int source;
    };
    const auto bare = [](int length, int move) {
        QList<Line> lines;
        for (int i = 0; i < std::min(std::abs(move), length); ++i)
            lines.append(move > 0 ? Line{i, 0} : Line{length - 1 - i, length - 1});
        return lines;
    };
    const QList<Line> columns = bare(size.width(), shift.x());
    const QList<Line> rows = bare(size.height(), shift.y());
    for (const Line& column : columns)
        pieces.append({own & QRect(column.at, shift.y(), 1, size.height()), {column.at - column.source, shift.y()}});
    for (const Line& row : rows)
        pieces.append({own & QRect(shift.x(), row.at, size.width(), 1), {shift.x(), row.at - row.source}});
    for (const Line& column : columns) {
        for (const Line& row : rows)
            pieces.append({QRect(column.at, row.at, 1, 1), {column.at - column.source, row.at - row.source}});
    }
    return pieces;
}

void drawShiftedFrame(QPainter& painter, const QImage& frame, QPoint shift) {
    const qreal ratio = frame.devicePixelRatio();
    painter.save();
    // In the frame's own pixels, whatever the device's scale.
    painter.scale(1 / ratio, 1 / ratio);
    for (const FramePiece& piece : shiftedFramePieces(frame.size(), shift)) {
        if (piece.area.isEmpty())
            continue;
        painter.setClipRect(piece.area);
        painter.drawImage(QRectF(QPointF(piece.frameAt), QSizeF(frame.size())), frame, QRectF(frame.rect()));
    }
    painter.restore();
}

} // namespace velanto
