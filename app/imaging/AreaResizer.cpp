// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "imaging/AreaResizer.h"

#include <algorithm>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velanto {

namespace {

// Weights are fractions of 1 << weightBits; the shrunk rows keep 8 fractional bits, so a vertical sum of
// 255 << 8 times 1 << 14 still fits 32 bits.
constexpr int weightBits = 14;
constexpr std::int64_t weightOne = std::int64_t(1) << weightBits;
constexpr int rowShift = weightBits - 8;

} // namespace

void AreaResizer::plan(int from, int to, std::vector<Span>& spans, std::vector<std::uint16_t>& weights) {
    // Lengths in units of 1/to of a source pixel: target pixel i covers [i * from, (i + 1) * from) and
    // source pixel s covers [s * to, (s + 1) * to). Rounding the running sum keeps each set of weights
    // summing to exactly one.
    spans.resize(size_t(to));
    weights.clear();
    for (int i = 0; i < to; ++i) {
        const std::int64_t begin = std::int64_t(i) * from, end = begin + from;
        Span& span = spans[size_t(i)];
        span.first = int(begin / to);
        span.weights = int(weights.size());
        std::int64_t covered = 0, given = 0;
        for (int s = span.first; std::int64_t(s) * to < end; ++s) {
            covered += std::min(end, std::int64_t(s + 1) * to) - std::max(begin, std::int64_t(s) * to);
            const std::int64_t upTo = (covered * weightOne + from / 2) / from;
            weights.push_back(std::uint16_t(upTo - given));
            given = upTo;
            ++span.count;
        }
    }
}

void AreaResizer::padColumns(int from) {
    // The same number of taps for every column (zero weights fill the gaps), so the inner loop has a fixed
    // length the compiler can unroll; a span near the right edge starts earlier instead of reading past it.
    for (const Span& span : _columns)
        _taps = std::max(_taps, span.count);
    std::vector<std::uint16_t> padded(_columns.size() * size_t(_taps), 0);
    for (size_t x = 0; x < _columns.size(); ++x) {
        Span& span = _columns[x];
        const int first = std::min(span.first, from - _taps);
        for (int k = 0; k < span.count; ++k)
            padded[x * size_t(_taps) + size_t(span.first - first + k)] = _columnWeights[size_t(span.weights + k)];
        span = {first, _taps, int(x) * _taps};
    }
    _columnWeights = std::move(padded);
}

template <int taps> void AreaResizer::shrinkRow(const std::uint8_t* bytes, std::uint16_t* out) const {
    constexpr std::uint32_t half = 1u << (rowShift - 1);
    const int count = taps > 0 ? taps : _taps;
    const std::uint16_t* w = _columnWeights.data();
    for (const Span& span : _columns) {
        const std::uint8_t* in = bytes + size_t(span.first) * 4;
        std::uint32_t sum[4] = {half, half, half, half};
        for (int k = 0; k < count; ++k)
            for (int c = 0; c < 4; ++c)
                sum[c] += std::uint32_t(w[k]) * in[4 * k + c];
        for (int c = 0; c < 4; ++c)
            out[c] = std::uint16_t(sum[c] >> rowShift);
        w += count;
        out += 4;
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
#define VELANTO_SHRINK_SSE41 1
namespace {

// Two source pixels' bytes, channel by channel, as 16-bit lanes: p0c0, p1c0, p0c1, p1c1, ... so one multiply-add
// with the pair of weights gives each channel's weighted sum of both pixels.
__attribute__((target("sse4.1"))) inline __m128i pairLanes(__m128i pixels) {
    const __m128i order = _mm_setr_epi8(0, -128, 4, -128, 1, -128, 5, -128, 2, -128, 6, -128, 3, -128, 7, -128);
    return _mm_shuffle_epi8(pixels, order);
}

// The horizontal shrink with every channel of a pixel in one register: the same sums as shrinkRow, exactly.
// `pairs` holds each column's weights two by two (the second half zero after an odd last one); `Taps` 0 means
// `taps` as given at run time.
template <int Taps>
__attribute__((target("sse4.1"))) void shrinkRowPairs(const std::uint8_t* bytes, const int* firsts, size_t columns,
                                                      const std::uint32_t* pairs, int runtimeTaps, std::uint16_t* out) {
    const int taps = Taps > 0 ? Taps : runtimeTaps;
    const int full = taps / 2, perColumn = (taps + 1) / 2;
    const __m128i half = _mm_set1_epi32(1 << (rowShift - 1));
    for (size_t x = 0; x < columns; ++x) {
        const std::uint8_t* in = bytes + size_t(firsts[x]) * 4;
        __m128i sum = half;
        for (int j = 0; j < full; ++j) {
            const __m128i pixels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + 8 * j));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(pairLanes(pixels), _mm_set1_epi32(int(pairs[j]))));
        }
        if (taps % 2) {
            // The last pixel alone: never read past the row's end.
            std::int32_t last;
            std::memcpy(&last, in + 4 * (taps - 1), 4);
            sum = _mm_add_epi32(sum,
                                _mm_madd_epi16(pairLanes(_mm_cvtsi32_si128(last)), _mm_set1_epi32(int(pairs[full]))));
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi32(_mm_srli_epi32(sum, rowShift), sum));
        pairs += perColumn;
        out += 4;
    }
}

} // namespace

void AreaResizer::shrinkRowSse41(const std::uint8_t* bytes, std::uint16_t* out) const {
    const int* firsts = _firsts.data();
    const std::uint32_t* pairs = _pairWeights.data();
    const size_t columns = _firsts.size();
    switch (_taps) {
    case 2:
        shrinkRowPairs<2>(bytes, firsts, columns, pairs, _taps, out);
        break;
    case 3:
        shrinkRowPairs<3>(bytes, firsts, columns, pairs, _taps, out);
        break;
    case 4:
        shrinkRowPairs<4>(bytes, firsts, columns, pairs, _taps, out);
        break;
    default:
        shrinkRowPairs<0>(bytes, firsts, columns, pairs, _taps, out);
    }
}
#endif

AreaResizer::AreaResizer(QSize source, QImage& target) : _source(source), _target(target) {
    const QSize size = target.size();
    Q_ASSERT(size.width() <= source.width() && size.height() <= source.height());
    plan(source.width(), size.width(), _columns, _columnWeights);
    padColumns(source.width());
    // The vector shrink's tables: each column's first source pixel and its weights paired.
    const int perColumn = (_taps + 1) / 2;
    _firsts.resize(_columns.size());
    _pairWeights.assign(_columns.size() * size_t(perColumn), 0);
    for (size_t x = 0; x < _columns.size(); ++x) {
        _firsts[x] = _columns[x].first;
        for (int k = 0; k < _taps; ++k)
            _pairWeights[x * size_t(perColumn) + size_t(k / 2)] |=
                std::uint32_t(_columnWeights[x * size_t(_taps) + size_t(k)]) << (16 * (k % 2));
    }
    plan(source.height(), size.height(), _rows, _rowWeights);
    for (const Span& span : _rows)
        _ringRows = std::max(_ringRows, span.count);
    _ring.resize(size_t(_ringRows) * size_t(size.width()) * 4);
    _sum.resize(size_t(size.width()) * 4);
}

void AreaResizer::pushRow(const std::uint32_t* row) {
    if (_pushed >= _source.height())
        return;
    // Every channel, alpha included, takes the same plain loops so the compiler can vectorise them; opaque
    // input keeps alpha at exactly 255.
    const int width = _target.width();
    std::uint16_t* out = _ring.data() + size_t(_pushed % _ringRows) * size_t(width) * 4;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(row);
#ifdef VELANTO_SHRINK_SSE41
    static const bool sse41 = __builtin_cpu_supports("sse4.1");
    if (sse41 && _taps <= 8) {
        shrinkRowSse41(bytes, out);
    } else
#endif
        switch (_taps) {
        case 1:
            shrinkRow<1>(bytes, out);
            break;
        case 2:
            shrinkRow<2>(bytes, out);
            break;
        case 3:
            shrinkRow<3>(bytes, out);
            break;
        case 4:
            shrinkRow<4>(bytes, out);
            break;
        default:
            shrinkRow<0>(bytes, out);
        }
    ++_pushed;
    // Every target row whose source rows are now all in.
    while (_written < _target.height()) {
        const Span& span = _rows[size_t(_written)];
        if (span.first + span.count > _pushed)
            break;
        emitRow(_written++);
    }
}

// The vertical sums widen 16-bit rows into 32-bit sums: plain x86-64 has no such multiply, AVX2 does, so the loops
// are built twice and the processor picks its version when the library loads (an ELF feature: Windows builds keep
// the plain loops).
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && defined(__ELF__)
__attribute__((target_clones("avx2", "default")))
#endif
void AreaResizer::emitRow(int y) {
    const size_t stride = size_t(_target.width()) * 4;
    const Span& span = _rows[size_t(y)];
    const std::uint16_t* weights = _rowWeights.data() + span.weights;
    std::uint32_t* sum = _sum.data();
    constexpr int shift = weightBits + 8;
    constexpr std::uint32_t half = 1u << (shift - 1);
    const std::uint16_t* first = _ring.data() + size_t(span.first % _ringRows) * stride;
    const std::uint32_t w0 = weights[0];
    for (size_t i = 0; i < stride; ++i)
        sum[i] = half + w0 * first[i];
    for (int k = 1; k < span.count; ++k) {
        const std::uint32_t w = weights[k];
        const std::uint16_t* in = _ring.data() + size_t((span.first + k) % _ringRows) * stride;
        for (size_t i = 0; i < stride; ++i)
            sum[i] += w * in[i];
    }
    std::uint8_t* line = _target.scanLine(y);
    for (size_t i = 0; i < stride; ++i)
        line[i] = std::uint8_t(sum[i] >> shift);
}

QImage areaResized(const QImage& source, QSize size) {
    const QImage opaque = source.convertToFormat(QImage::Format_RGB32);
    QImage target(size.boundedTo(source.size()).expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    if (opaque.isNull() || target.isNull())
        return QImage();
    AreaResizer resizer(opaque.size(), target);
    for (int y = 0; y < opaque.height(); ++y)
        resizer.pushRow(reinterpret_cast<const std::uint32_t*>(opaque.constScanLine(y)));
    return target;
}

} // namespace velanto
