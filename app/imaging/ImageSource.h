// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"

#include <QString>

namespace velanto {

// An image source is what the decoder reads: a file path or a ":/" resource.

// The painting shown for a missing or broken image.
QString defaultFallbackSource();

// The artwork's local file when it exists now, else its built-in asset, else `fallbackSource`. Asked again on every
// build, so a local file deleted meanwhile is noticed at the next one.
QString imageSourceFor(const Artwork& artwork, const QString& fallbackSource = defaultFallbackSource());

} // namespace velanto
