// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/views/AreaResizer.h"

#include <algorithm>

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

AreaResizer::AreaResizer(QSize source, QImage& target) : _source(source), _target(target) {
    const QSize size = target.size();
    Q_ASSERT(size.width() <= source.width() && size.height() <= source.height());
    plan(source.width(), size.width(), _columns, _columnWeights);
    plan(source.height(), size.height(), _rows, _rowWeights);
    for (const Span& span : _rows)
        _ringRows = std::max(_ringRows, span.count);
    _ring.resize(size_t(_ringRows) * size_t(size.width()) * 3);
    _sum.resize(size_t(size.width()) * 3);
}

void AreaResizer::pushRow(const std::uint32_t* row) {
    if (_pushed >= _source.height())
        return;
    const int width = _target.width();
    std::uint16_t* out = _ring.data() + size_t(_pushed % _ringRows) * size_t(width) * 3;
    const std::uint16_t* weights = _columnWeights.data();
    for (int x = 0; x < width; ++x) {
        const Span& span = _columns[size_t(x)];
        const std::uint32_t* in = row + span.first;
        const std::uint16_t* w = weights + span.weights;
        std::uint32_t b = 0, g = 0, r = 0;
        for (int k = 0; k < span.count; ++k) {
            const std::uint32_t p = in[k];
            b += w[k] * (p & 0xFF);
            g += w[k] * ((p >> 8) & 0xFF);
            r += w[k] * ((p >> 16) & 0xFF);
        }
        constexpr std::uint32_t half = 1u << (rowShift - 1);
        out[3 * x] = std::uint16_t((b + half) >> rowShift);
        out[3 * x + 1] = std::uint16_t((g + half) >> rowShift);
        out[3 * x + 2] = std::uint16_t((r + half) >> rowShift);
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

void AreaResizer::emitRow(int y) {
    const int width = _target.width();
    const size_t stride = size_t(width) * 3;
    const Span& span = _rows[size_t(y)];
    const std::uint16_t* weights = _rowWeights.data() + span.weights;
    std::uint32_t* sum = _sum.data();
    const std::uint16_t* first = _ring.data() + size_t(span.first % _ringRows) * stride;
    for (size_t i = 0; i < stride; ++i)
        sum[i] = std::uint32_t(weights[0]) * first[i];
    for (int k = 1; k < span.count; ++k) {
        const std::uint32_t w = weights[k];
        const std::uint16_t* in = _ring.data() + size_t((span.first + k) % _ringRows) * stride;
        for (size_t i = 0; i < stride; ++i)
            sum[i] += w * in[i];
    }
    constexpr int shift = weightBits + 8;
    constexpr std::uint32_t half = 1u << (shift - 1);
    auto* line = reinterpret_cast<std::uint32_t*>(_target.scanLine(y));
    for (int x = 0; x < width; ++x) {
        const std::uint32_t b = (sum[3 * x] + half) >> shift;
        const std::uint32_t g = (sum[3 * x + 1] + half) >> shift;
        const std::uint32_t r = (sum[3 * x + 2] + half) >> shift;
        line[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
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
