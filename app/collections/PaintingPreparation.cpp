// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "collections/PaintingPreparation.h"

#include "data/DurableFile.h"
#include "imaging/PaintingDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <cmath>

namespace velanto {

PreparedPainting preparePainting(const QString& downloadedFile, const QString& outFile, int targetLongSide,
                                 const std::function<bool(QSize)>& sharpEnough) {
    PreparedPainting result;
    const int cap = std::clamp(targetLongSide, 1, maxStoredLongSide);
    bool tooSmall = false;
    const DecodedPainting decoded = decodePainting(downloadedFile, [&](const QSize& natural) {
        const int longSide = std::max(natural.width(), natural.height());
        if (sharpEnough && !sharpEnough(natural)) {
            // Decode as little as possible of what is thrown away anyway.
            tooSmall = true;
            return QSize(1, 1);
        }
        if (longSide <= cap) {
            return natural;
        }
        const double scale = double(cap) / longSide;
        return QSize(std::max(1, int(std::lround(natural.width() * scale))),
                     std::max(1, int(std::lround(natural.height() * scale))));
    });
    QFile::remove(downloadedFile);
    if (!decoded.ok) {
        return result;
    }
    result.naturalSize = decoded.naturalSize;
    if (tooSmall) {
        result.outcome = PreparedPainting::Outcome::tooSmall;
        return result;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(storedJpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(decoded.image.convertToFormat(QImage::Format_RGB32))) {
        result.outcome = PreparedPainting::Outcome::writeFailed;
        return result;
    }
    if (!writeFileDurably(outFile, bytes).isEmpty()) {
        result.outcome = PreparedPainting::Outcome::writeFailed;
        return result;
    }
    result.outcome = PreparedPainting::Outcome::stored;
    result.storedSize = decoded.image.size();
    result.bytes = bytes.size();
    return result;
}

} // namespace velanto
