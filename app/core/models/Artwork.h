// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Json.h"
#include "core/models/Orientation.h"

#include <QList>
#include <QString>
#include <optional>

namespace velanto {

// One painting, built in or imported. A value: a change makes a new record.
struct Artwork {
    QString id;
    QString title;
    QString artist;
    QString year;
    QString medium = QStringLiteral("Oil on canvas");
    QString museum;
    std::optional<QString> assetPath;
    std::optional<QString> localFilePath;
    std::optional<double> focalX;
    std::optional<double> focalY;
    ArtworkOrientation orientation = ArtworkOrientation::landscape;
    double aspectRatio = 1.5;
    bool isUserCustom = false;

    Json toJson() const;
    // Yields a full record or nothing; never a partial one.
    static std::optional<Artwork> fromJson(const Json& object);

    bool operator==(const Artwork&) const = default;
};

// The paintings shipped with the program, in catalogue order.
const QList<Artwork>& builtInCatalogue();

// Shown when an artwork's image is missing or cannot be decoded; not part of the catalogue.
inline constexpr const char* fallbackPaintingAssetPath =
    "assets/paintings/vincent_van_gogh_bouquet_of_flowers_in_a_vase.jpg";

} // namespace velanto
