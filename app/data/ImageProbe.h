// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <optional>

namespace velanto {

// Pixel size read from an image header; both sides are above 0.
struct ImageDimensions {
    std::int64_t height = 0;
    std::int64_t width = 0;

    bool operator==(const ImageDimensions&) const = default;
};

// Reads the pixel size from the first bytes of a PNG, WebP or JPEG file without decoding anything; for a JPEG
// the size as displayed, after its EXIF orientation.
// Every read is bounds-checked: truncated or hostile headers give nothing.
std::optional<ImageDimensions> probeImageDimensions(QByteArrayView bytes);

} // namespace velanto
