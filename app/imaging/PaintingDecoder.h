// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace velanto {

struct DecodedPainting {
    QImage image;      // at the size it will be shown, EXIF orientation applied
    QSize naturalSize; // the whole image's size, upright
    bool ok = false;
};

// Picks the decoded size for the upright natural size of an image.
using DecodeTarget = std::function<QSize(const QSize&)>;

// The size `targetFor` picks for `natural`, never larger than it and never empty.
QSize boundedDecodeTarget(const QSize& natural, const DecodeTarget& targetFor);

// Headers that claim more than this on a side are treated as broken rather than decoded.
inline constexpr int maxPaintingSide = 32768;

// Decodes `source` (a file path or a ":/" resource) at the size that `targetFor` picks for the upright
// natural size, never larger than that natural size. Safe to call off the UI thread.
DecodedPainting decodePainting(const QString& source, const DecodeTarget& targetFor);

} // namespace velanto
