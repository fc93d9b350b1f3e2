// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/Artwork.h"
#include "core/models/ArtworkDetails.h"

#include <QHash>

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

bool isOpenablePageUrl(const QUrl& url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() && url.userInfo().isEmpty();
}

// All six come from The Metropolitan Museum of Art's open-access collection; the object ids are the museum's.
std::optional<ArtworkDetails> builtInDetails(const QString& artworkId) {
    const auto met = [](const char* objectId, const char* artistLife) {
        ArtworkDetails details;
        details.artistLife = QString::fromUtf8(artistLife);
        details.pageUrl =
            QUrl(QStringLiteral("https://www.metmuseum.org/art/collection/search/") + QString::fromLatin1(objectId));
        return details;
    };
    static const QHash<QString, ArtworkDetails> details{
        {QStringLiteral("free-david-virgin-four-angels"), met("436102", "Netherlandish, ca. 1455–1523")},
        {QStringLiteral("free-caillebotte-chrysanthemums"), met("671456", "French, 1848–1894")},
        {QStringLiteral("free-manet-monet-family"), met("436965", "French, 1832–1883")},
        {QStringLiteral("free-durand-thanatopsis"), met("10793", "American, 1796–1886")},
        {QStringLiteral("free-kensett-the-sea"), met("11321", "American, 1816–1872")},
        {QStringLiteral("free-aivazovsky-stormy-sea"), met("435570", "Russian, 1817–1900")},
    };
    const auto found = details.constFind(artworkId);
    if (found == details.cend()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace velanto
