// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"
#include "core/models/ArtworkDetails.h"

#include <QUrl>
#include <QWidget>

class QLabel;
class QScrollArea;

namespace velanto {

class AppLocalizations;
class GalleryButton;

// "About this painting": what the plaque says and what the museum's record adds (the artist's life, the date,
// medium, dimensions, the museum and its credit line, its description), with a button to the object's page on the
// museum's site. A dark card with a brass outline over the painting; it keeps no state beyond what it shows.
class AboutCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxCardWidth = 520;
    static constexpr int maxDescriptionHeight = 200;

    explicit AboutCard(QWidget* parent = nullptr);

    void setPainting(const Artwork& artwork, const ArtworkDetails& details, const AppLocalizations& texts);
    // The card's rectangle, centred in an area of this size.
    QRect placementIn(const QSize& area) const;

    const QString& shownArtworkId() const { return _artworkId; }
    QLabel* titleLabel() const { return _title; }
    QLabel* artistLabel() const { return _artist; }
    QLabel* factsLabel() const { return _facts; }
    QLabel* descriptionLabel() const { return _description; }
    GalleryButton* pageButton() const { return _pageButton; }

signals:
    void openPageRequested(const QUrl& url);
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _artworkId;
    QUrl _pageUrl;
    QLabel* _heading = nullptr;
    QLabel* _title = nullptr;
    QLabel* _artist = nullptr;
    QLabel* _facts = nullptr;
    QLabel* _description = nullptr;
    QScrollArea* _descriptionScroll = nullptr;
    GalleryButton* _pageButton = nullptr;
    GalleryButton* _closeButton = nullptr;
};

} // namespace velanto
