// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "imaging/PaintingDecoder.h"

#include "core/platform/LocalFileNames.h"
#include "imaging/JpegDecoder.h"

#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>
#include <algorithm>

namespace velanto {

namespace {

// The JPEG decoder pads a cut-off file with grey and calls it a success; a whole file ends with its
// end-of-image marker (allowing a little trailing padding).
bool jpegLooksComplete(const QString& source) {
    QFile file;
    if (!openForReading(file, source))
        return false;
    const qint64 tail = std::min<qint64>(file.size(), 4096);
    file.seek(file.size() - tail);
    return file.read(tail).contains(QByteArrayLiteral("\xFF\xD9"));
}

// Mirrors and turns a decoded image as its EXIF orientation says, the way Qt's reader does.
QImage turnedUpright(QImage image, QImageIOHandler::Transformations turn) {
    if (turn == QImageIOHandler::TransformationNone)
        return image;
    image.mirror(turn & QImageIOHandler::TransformationMirror, turn & QImageIOHandler::TransformationFlip);
    if (turn & QImageIOHandler::TransformationRotate90)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

} // namespace

QSize boundedDecodeTarget(const QSize& natural, const DecodeTarget& targetFor) {
    const QSize target = targetFor ? targetFor(natural) : natural;
    return target.boundedTo(natural).expandedTo(QSize(1, 1));
}

DecodedPainting decodePainting(const QString& source, const DecodeTarget& targetFor) {
    DecodedPainting out;
    QFile file;
    QImageReader reader;
    // Qt cannot name a file whose name is not UTF-8; such a file is read through its open descriptor.
    if (hasEscapedBytes(source) && openForReading(file, source))
        reader.setDevice(&file);
    else
        reader.setFileName(source);
    reader.setAutoTransform(true);
    // Bounds what a hostile header can make us allocate (megabytes).
    reader.setAllocationLimit(256);
    const QSize raw = reader.size();
    if (!raw.isValid() || raw.isEmpty() || raw.width() > maxPaintingSide || raw.height() > maxPaintingSide)
        return out;

    const QImageIOHandler::Transformations turn = reader.transformation();
    const bool turned = turn & QImageIOHandler::TransformationRotate90;
    const QSize natural = turned ? raw.transposed() : raw;
    const QSize target = boundedDecodeTarget(natural, targetFor);
    // The image is scaled as stored, then turned upright.
    const QSize rawTarget = turned ? target.transposed() : target;

    const bool jpeg = reader.format() == "jpeg";
    if (jpeg) {
        JpegDecode decoded = decodeJpeg(source, rawTarget);
        if (decoded.result == JpegDecode::Result::broken)
            return out;
        if (decoded.result == JpegDecode::Result::decoded) {
            out.image = turnedUpright(std::move(decoded.image), turn);
            out.naturalSize = natural;
            out.ok = true;
            return out;
        }
    }
    if (jpeg && !jpegLooksComplete(source))
        return out;
    if (rawTarget != raw)
        reader.setScaledSize(rawTarget);

    // The JPEG reader decodes at the smallest n/8 scale that covers the scaled size and smooth-resizes to it
    // in the same call.
    QImage image = reader.read();
    if (image.isNull())
        return out;
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // In place: opaque 32-bit pixels are already premultiplied, so no second frame-sized buffer is needed.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    out.image = std::move(image);
    out.naturalSize = natural;
    out.ok = true;
    return out;
}

} // namespace velanto
