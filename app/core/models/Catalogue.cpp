// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/Artwork.h"

namespace velanto {

namespace {

Artwork entry(const char* id, const char* title, const char* artist, const char* year, const char* medium,
              const char* assetPath, double focalY, ArtworkOrientation orientation, double aspectRatio) {
    Artwork a;
    a.id = QString::fromUtf8(id);
    a.title = QString::fromUtf8(title);
    a.artist = QString::fromUtf8(artist);
    a.year = QString::fromUtf8(year);
    a.medium = QString::fromUtf8(medium);
    a.museum = QStringLiteral("The Metropolitan Museum of Art, New York");
    a.assetPath = QString::fromUtf8(assetPath);
    a.focalY = focalY;
    a.orientation = orientation;
    a.aspectRatio = aspectRatio;
    return a;
}

} // namespace

// Ratios are the shipped JPEGs' width / height to two decimals (see assets/paintings/PROVENANCE.md).
const QList<Artwork>& builtInCatalogue() {
    using O = ArtworkOrientation;
    static const QList<Artwork> catalogue{
        entry("free-david-virgin-four-angels", "Virgin and Child with Four Angels", "Gerard David", "c. 1510",
              "Oil on panel", "assets/paintings/gerard_david_virgin_and_child_with_four_angels.jpg", -0.05, O::portrait,
              0.59),
        entry("free-caillebotte-chrysanthemums", "Chrysanthemums in the Garden at Petit-Gennevilliers",
              "Gustave Caillebotte", "1893", "Oil on canvas",
              "assets/paintings/gustave_caillebotte_chrysanthemums_in_the_garden_at_petit_gennevilliers.jpg", 0.0,
              O::portrait, 0.61),
        entry("free-manet-monet-family", "The Monet Family in Their Garden at Argenteuil", "Édouard Manet", "1874",
              "Oil on canvas", "assets/paintings/edouard_manet_the_monet_family_in_their_garden_at_argenteuil.jpg",
              0.05, O::landscape, 1.65),
        entry("free-durand-thanatopsis", "Landscape—Scene from \"Thanatopsis\"", "Asher Brown Durand", "1850",
              "Oil on canvas", "assets/paintings/asher_brown_durand_landscape_scene_from_thanatopsis.jpg", -0.05,
              O::landscape, 1.56),
        entry("free-kensett-the-sea", "The Sea", "John Frederick Kensett", "1872", "Oil on canvas",
              "assets/paintings/john_frederick_kensett_the_sea.jpg", 0.0, O::ultrawide, 2.5),
        entry("free-aivazovsky-stormy-sea", "A Ship in a Stormy Sea", "Ivan Aivazovsky", "1892", "Oil on panel",
              "assets/paintings/ivan_aivazovsky_a_ship_in_a_stormy_sea.jpg", -0.2, O::ultrawide, 2.5),
    };
    return catalogue;
}

} // namespace velanto
