// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "data/ImageProbe.h"

namespace velanto {

namespace {

// Callers check that every byte read lies below the size.
class Bytes {
public:
    explicit Bytes(QByteArrayView view) : _view(view) {}
    qsizetype size() const { return _view.size(); }
    std::uint32_t at(qsizetype i) const { return static_cast<std::uint8_t>(_view[i]); }
    std::uint32_t be16(qsizetype i) const { return at(i) << 8 | at(i + 1); }
    std::uint32_t be32(qsizetype i) const { return be16(i) << 16 | be16(i + 2); }
    std::uint32_t le16(qsizetype i) const { return at(i) | at(i + 1) << 8; }
    std::uint32_t le24(qsizetype i) const { return le16(i) | at(i + 2) << 16; }
    std::uint32_t le32(qsizetype i) const { return le24(i) | at(i + 3) << 24; }
    bool matches(qsizetype i, const char (&text)[5]) const { return _view.sliced(i, 4) == QByteArrayView(text, 4); }

private:
    QByteArrayView _view;
};

std::optional<ImageDimensions> dimensions(std::int64_t width, std::int64_t height) {
    if (width > 0 && height > 0) {
        return ImageDimensions{.height = height, .width = width};
    }
    return std::nullopt;
}

std::optional<ImageDimensions> probeWebp(const Bytes& b) {
    if (b.matches(12, "VP8X")) {
        return dimensions(1 + std::int64_t(b.le24(24)), 1 + std::int64_t(b.le24(27)));
    }
    if (b.matches(12, "VP8 ")) {
        if (b.at(23) != 0x9D || b.at(24) != 0x01 || b.at(25) != 0x2A) {
            return std::nullopt;
        }
        return dimensions(b.le16(26) & 0x3FFF, b.le16(28) & 0x3FFF);
    }
    if (b.matches(12, "VP8L")) {
        if (b.at(20) != 0x2F) {
            return std::nullopt;
        }
        const std::uint32_t bits = b.le32(21);
        return dimensions((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    return std::nullopt;
}

// Whether an APP1 segment (its payload from `start` to `end`) holds EXIF data whose orientation (5 to 8) turns
// the stored picture a quarter, as phones record an upright photo taken on a sensor read sideways.
bool exifTurnsQuarter(const Bytes& b, qsizetype start, qsizetype end) {
    if (end - start < 14 || b.at(start) != 'E' || b.at(start + 1) != 'x' || b.at(start + 2) != 'i' ||
        b.at(start + 3) != 'f' || b.at(start + 4) != 0 || b.at(start + 5) != 0) {
        return false;
    }
    const qsizetype tiff = start + 6;
    bool little = false;
    if (b.at(tiff) == 'I' && b.at(tiff + 1) == 'I') {
        little = true;
    } else if (b.at(tiff) != 'M' || b.at(tiff + 1) != 'M') {
        return false;
    }
    const auto u16 = [&](qsizetype i) { return little ? b.le16(i) : b.be16(i); };
    const auto u32 = [&](qsizetype i) { return little ? b.le32(i) : b.be32(i); };
    if (u16(tiff + 2) != 42) {
        return false;
    }
    // The first directory holds the orientation tag.
    const qsizetype directory = tiff + qsizetype(u32(tiff + 4));
    if (directory < tiff + 8 || directory + 2 > end) {
        return false;
    }
    const qsizetype count = u16(directory);
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype entry = directory + 2 + 12 * k;
        if (entry + 12 > end) {
            return false;
        }
        if (u16(entry) != 0x0112) {
            continue;
        }
        // A SHORT, stored in the first two bytes of the value field.
        const std::uint32_t orientation = u16(entry + 2) == 3 ? u16(entry + 8) : 0;
        return orientation >= 5 && orientation <= 8;
    }
    return false;
}

// The size as the picture is displayed: the EXIF orientation decides which side is the width.
std::optional<ImageDimensions> probeJpeg(const Bytes& b) {
    const qsizetype n = b.size();
    bool turned = false;
    qsizetype p = 2;
    while (p + 3 < n) {
        if (b.at(p) != 0xFF) {
            ++p;
            continue;
        }
        // Any run of fill bytes may precede a marker.
        while (p < n && b.at(p) == 0xFF) {
            ++p;
        }
        if (p >= n) {
            return std::nullopt;
        }
        const std::uint32_t marker = b.at(p);
        if (marker == 0xD9 || marker == 0xDA) {
            return std::nullopt;
        }
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            ++p;
            continue;
        }
        if (p + 2 >= n) {
            return std::nullopt;
        }
        const qsizetype length = b.be16(p + 1);
        if (length < 2) {
            return std::nullopt;
        }
        const qsizetype end = p + 1 + length;
        if (end > n) {
            return std::nullopt;
        }
        if (marker == 0xE1 && !turned) {
            turned = exifTurnsQuarter(b, p + 3, end);
        }
        // Baseline, extended and progressive frames; lossless and arithmetic ones are left unmeasured.
        if ((marker == 0xC0 || marker == 0xC1 || marker == 0xC2) && length >= 7 && p + 7 < n) {
            const std::int64_t width = b.be16(p + 6);
            const std::int64_t height = b.be16(p + 4);
            if (auto found = turned ? dimensions(height, width) : dimensions(width, height)) {
                return found;
            }
        }
        p = end;
    }
    return std::nullopt;
}

} // namespace

std::optional<ImageDimensions> probeImageDimensions(QByteArrayView bytes) {
    const Bytes b(bytes);
    const qsizetype n = b.size();
    if (n < 12) {
        return std::nullopt;
    }
    if (n >= 24 && b.at(0) == 0x89 && b.at(1) == 0x50 && b.at(2) == 0x4E && b.at(3) == 0x47) {
        return dimensions(b.be32(16), b.be32(20));
    }
    if (n >= 30 && b.matches(0, "RIFF") && b.matches(8, "WEBP")) {
        return probeWebp(b);
    }
    if (b.at(0) == 0xFF && b.at(1) == 0xD8) {
        return probeJpeg(b);
    }
    return std::nullopt;
}

} // namespace velanto
