// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <vector>

namespace velanto {

// Shrinks an opaque 32-bit image by area averaging while its rows arrive one by one, so a decoder can hand
// over rows without the whole larger image ever being held. Every destination pixel is the coverage-weighted
// mean of the source pixels under it; a flat area stays exactly flat. Output pixels are opaque.
class AreaResizer {
public:
    // `target` must be a Format_RGB32 / ARGB32 / ARGB32_Premultiplied image no larger than `source` on
    // either side; it is written row by row as enough source rows have been pushed.
    AreaResizer(QSize source, QImage& target);

    // The next source row: `source.width()` opaque pixels laid out as QRgb (blue, green, red, alpha in memory
    // on little-endian machines). Rows beyond the source height are ignored.
    void pushRow(const std::uint32_t* row);

    // Source rows pushed so far, and target rows written so far.
    int rowsPushed() const { return _pushed; }
    int rowsWritten() const { return _written; }

private:
    struct Span {
        int first = 0;   // first source index
        int count = 0;   // number of source indices
        int weights = 0; // offset into the weight table
    };
    static void plan(int from, int to, std::vector<Span>& spans, std::vector<std::uint16_t>& weights);
    void padColumns(int from);
    template <int taps> void shrinkRow(const std::uint8_t* bytes, std::uint16_t* out) const;
    void shrinkRowSse41(const std::uint8_t* bytes, std::uint16_t* out) const;
    void emitRow(int y);

    QSize _source;
    QImage& _target;
    std::vector<Span> _columns, _rows;
    std::vector<std::uint16_t> _columnWeights, _rowWeights;
    std::vector<int> _firsts;
    std::vector<std::uint32_t> _pairWeights;
    std::vector<std::uint16_t> _ring; // horizontally shrunk rows: 4 channels, 8 fractional bits
    std::vector<std::uint32_t> _sum;
    int _taps = 1;
    int _ringRows = 1;
    int _pushed = 0;
    int _written = 0;
};

// The whole image through AreaResizer: `source` (any format) shrunk to `size` (no larger than it).
QImage areaResized(const QImage& source, QSize size);

} // namespace velanto
