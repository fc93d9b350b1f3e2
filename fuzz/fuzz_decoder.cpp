// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
//
// The painting decoder (libjpeg-turbo with the streaming resize, Qt's reader for the rest) on arbitrary file
// content, asked for a small size as the show would be. Whatever the bytes, decoding must not crash or overrun,
// and a decoded picture must have the size asked for, bounded by the picture's own.
#include "FuzzRequire.h"
#include "imaging/PaintingDecoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using namespace velanto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir root;
    require(root.isValid());
    const QString path = root.filePath(QStringLiteral("painting"));
    // A new file each time: ext4 flushes a truncated-and-rewritten file on close, which would dominate the run.
    QFile::remove(path);
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly));
        require(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                static_cast<qint64>(size));
    }

    QSize asked;
    const DecodedPainting painting = decodePainting(path, [&asked](const QSize& natural) {
        asked = natural.scaled(48, 48, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        return asked;
    });
    if (painting.ok) {
        require(!painting.image.isNull());
        require(painting.naturalSize.width() > 0 && painting.naturalSize.height() > 0);
        require(painting.naturalSize.width() <= maxPaintingSide && painting.naturalSize.height() <= maxPaintingSide);
        require(painting.image.size() == asked.boundedTo(painting.naturalSize).expandedTo(QSize(1, 1)));
    }
    return 0;
}
