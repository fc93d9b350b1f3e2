// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Json.h"

namespace velanto {

enum class ArtworkOrientation { landscape, portrait, ultrawide };
enum class ScreenOrientation { landscape, portrait, ultrawide };

template <> struct EnumNames<ArtworkOrientation> {
    static constexpr std::array<std::string_view, 3> names{"landscape", "portrait", "ultrawide"};
};
template <> struct EnumNames<ScreenOrientation> {
    static constexpr std::array<std::string_view, 3> names{"landscape", "portrait", "ultrawide"};
};

// The one shape rule for screens, monitors and images: a surface without height is landscape,
// below 0.9 portrait, from 2.5 on ultrawide.
ScreenOrientation orientationForSize(double width, double height);
ArtworkOrientation artworkOrientationForSize(double width, double height);

} // namespace velanto
