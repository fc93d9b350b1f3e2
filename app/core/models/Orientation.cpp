// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/Orientation.h"

namespace velanto {

ScreenOrientation orientationForSize(double width, double height) {
    if (!(height > 0.0)) {
        return ScreenOrientation::landscape;
    }
    const double ratio = width / height;
    if (ratio < 0.9) {
        return ScreenOrientation::portrait;
    }
    if (ratio >= 2.5) {
        return ScreenOrientation::ultrawide;
    }
    return ScreenOrientation::landscape;
}

ArtworkOrientation artworkOrientationForSize(double width, double height) {
    return static_cast<ArtworkOrientation>(orientationForSize(width, height));
}

} // namespace velanto
