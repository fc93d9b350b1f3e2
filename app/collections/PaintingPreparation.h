// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QString>
#include <functional>

namespace velanto {

struct PreparedPainting {
    enum class Outcome { stored, notAnImage, tooSmall, writeFailed };
    Outcome outcome = Outcome::notAnImage;
    QSize naturalSize; // the downloaded image, upright
    QSize storedSize;
    qint64 bytes = 0;
};

// The long side a stored painting never exceeds (4K-class screens).
inline constexpr int maxStoredLongSide = 3840;
inline constexpr int storedJpegQuality = 92;

// Turns a downloaded file into the stored painting, once: decodes it with the painting decoder's limits
// (hostile headers, cut-off files and bodies that are not images fail), refuses it when `sharpEnough` says no to
// its upright size, shrinks it so its long side is at most `targetLongSide`, and writes a high-quality JPEG to
// `outFile` durably. The downloaded file is removed in every case. Safe off the UI thread.
PreparedPainting preparePainting(const QString& downloadedFile, const QString& outFile, int targetLongSide,
                                 const std::function<bool(QSize)>& sharpEnough);

} // namespace velanto
