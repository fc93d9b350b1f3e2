// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "imaging/ImageSource.h"

#include "core/platform/LocalFileNames.h"

namespace velanto {

QString defaultFallbackSource() {
    return QStringLiteral(":/") + QString::fromUtf8(fallbackPaintingAssetPath);
}

QString imageSourceFor(const Artwork& artwork, const QString& fallbackSource) {
    if (artwork.localFilePath && !artwork.localFilePath->isEmpty() && localFileStatus(*artwork.localFilePath).exists)
        return *artwork.localFilePath;
    if (artwork.assetPath && !artwork.assetPath->isEmpty())
        return QStringLiteral(":/") + *artwork.assetPath;
    return fallbackSource;
}

} // namespace velanto
