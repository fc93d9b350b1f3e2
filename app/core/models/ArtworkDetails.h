// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace velanto {

// The story behind a painting beyond what the plaque prints: what the museum's record says of the artist, the
// object's size, how it came to the museum, the museum's own description, and the object's page on the museum's
// site. Every field may be empty; a painting without any is still shown.
struct ArtworkDetails {
    QString artistLife;  // nationality and life dates as the museum writes them: "Dutch, 1853–1890"
    QString dimensions;  // "28 7/8 × 36 3/4 in. (73.2 × 93.4 cm)"
    QString creditLine;  // "Purchase, The Annenberg Foundation Gift, 1993"
    QString description; // plain text, paragraphs separated by blank lines
    QUrl pageUrl;        // https only; empty when there is none

    bool isEmpty() const {
        return artistLife.isEmpty() && dimensions.isEmpty() && creditLine.isEmpty() && description.isEmpty() &&
               pageUrl.isEmpty();
    }
    bool operator==(const ArtworkDetails&) const = default;
};

// An address a button may hand to the browser: https with a host, nothing else (no credentials in it).
bool isOpenablePageUrl(const QUrl& url);

// The details of a built-in painting, from the museum that holds it; none for an unknown id.
std::optional<ArtworkDetails> builtInDetails(const QString& artworkId);

} // namespace velanto
