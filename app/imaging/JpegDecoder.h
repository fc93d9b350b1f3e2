// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

struct jpeg_decompress_struct;

namespace velanto {

struct JpegDecode {
    enum class Result {
        decoded,    // `image` holds the picture
        broken,     // corrupt, cut off or too large: show the fallback
        unsupported // a colour model this decoder does not convert (CMYK): leave it to Qt's reader
    };
    Result result = Result::unsupported;
    QImage image; // Format_ARGB32_Premultiplied, opaque, at the asked size, as stored (no EXIF turn)
};

// True when this build decodes JPEG itself (libjpeg-turbo); otherwise decodeJpeg answers `unsupported`.
bool jpegDecoderAvailable();

// Decodes the JPEG `source` (a file or a ":/" resource) to exactly `size` (no larger than the stored image):
// the DCT scales it by the smallest n/8 that still covers `size` and an area-average shrink takes it the
// rest of the way while rows stream out, so no larger intermediate frame is held.
JpegDecode decodeJpeg(const QString& source, QSize size);

// Sets a libjpeg decompression whose header has been read to the smallest n/8 scale whose output still covers
// `size` on both sides (8/8 when none smaller does). Defined only where jpegDecoderAvailable().
void chooseJpegScale(jpeg_decompress_struct& info, QSize size);

} // namespace velanto
