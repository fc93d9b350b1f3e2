// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/screens/AboutCard.h"

#include "l10n/AppLocalizations.h"
#include "presentation/screens/GalleryPanelWidgets.h"
#include "presentation/screens/GalleryWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velanto {

namespace {

QLabel* textLabel(QWidget* parent, const QFont& font, const QColor& color) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name(QColor::HexArgb)));
    label->setWordWrap(true);
    // Museum records are outside input: shown as text, never as markup or links.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

AboutCard::AboutCard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("aboutCard"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(26, 20, 26, 22);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new GlyphIcon(Glyph::info, 20, gallery::brass, this));
    _heading = textLabel(this, gallery::capsFont(12), gallery::brass);
    header->addWidget(_heading, 1);
    auto* cross = new GalleryCircleButton(Glyph::close, 32, 14, this);
    cross->setObjectName(QStringLiteral("aboutClose"));
    header->addWidget(cross);
    column->addLayout(header);

    _title = textLabel(this, gallery::serifFont(21, QFont::DemiBold), gallery::ivory);
    _title->setObjectName(QStringLiteral("aboutTitle"));
    column->addWidget(_title);
    _artist = textLabel(this, gallery::serifFont(15), gallery::softGrey);
    _artist->setObjectName(QStringLiteral("aboutArtist"));
    column->addWidget(_artist);
    column->addWidget(new RuleLine(this));
    _facts = textLabel(this, gallery::serifFont(13), gallery::ivory);
    _facts->setObjectName(QStringLiteral("aboutFacts"));
    _facts->setTextFormat(Qt::RichText); // built from escaped parts below
    column->addWidget(_facts);

    _descriptionScroll = new QScrollArea(this);
    _descriptionScroll->setFrameShape(QFrame::NoFrame);
    _descriptionScroll->setWidgetResizable(true);
    _descriptionScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _descriptionScroll->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; } QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:vertical { background: transparent; width: 6px; }"
        "QScrollBar::handle:vertical { background: rgba(201,164,96,110); border-radius: 3px; min-height: 30px; }"
        "QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page "
        "{ background: none; height: 0; }"));
    _descriptionScroll->viewport()->setAutoFillBackground(false);
    _description = textLabel(nullptr, gallery::serifFont(13), gallery::softGrey);
    _description->setObjectName(QStringLiteral("aboutDescription"));
    _description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    _descriptionScroll->setWidget(_description);
    column->addWidget(_descriptionScroll);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    _closeButton = new GalleryButton(GalleryButton::Kind::text, QString(), this);
    _closeButton->setObjectName(QStringLiteral("aboutCloseButton"));
    _pageButton = new GalleryButton(GalleryButton::Kind::filled, QString(), this);
    _pageButton->setObjectName(QStringLiteral("aboutPageButton"));
    buttons->addWidget(_closeButton);
    buttons->addWidget(_pageButton);
    column->addLayout(buttons);

    connect(cross, &QAbstractButton::clicked, this, &AboutCard::closeRequested);
    connect(_closeButton, &QAbstractButton::clicked, this, &AboutCard::closeRequested);
    connect(_pageButton, &QAbstractButton::clicked, this, [this] {
        if (isOpenablePageUrl(_pageUrl)) {
            emit openPageRequested(_pageUrl);
        }
    });
}

void AboutCard::setPainting(const Artwork& artwork, const ArtworkDetails& details, const AppLocalizations& texts) {
    _artworkId = artwork.id;
    _pageUrl = isOpenablePageUrl(details.pageUrl) ? details.pageUrl : QUrl();
    _heading->setText(texts.aboutPaintingTitle().toUpper());
    _title->setText(artwork.title);
    _artist->setText(details.artistLife.isEmpty() ? artwork.artist
                                                  : artwork.artist + QStringLiteral(" (") + details.artistLife + u')');
    // One line per fact the records hold: a brass label, then the value.
    QStringList rows;
    const std::pair<QString, QString> facts[] = {{texts.aboutDateLabel(), artwork.year},
                                                 {texts.aboutMediumLabel(), artwork.medium},
                                                 {texts.aboutDimensionsLabel(), details.dimensions},
                                                 {texts.aboutMuseumLabel(), artwork.museum},
                                                 {texts.aboutCreditLabel(), details.creditLine}};
    for (const auto& [label, value] : facts) {
        if (!value.trimmed().isEmpty()) {
            rows.append(QStringLiteral("<span style=\"color:%1\">%2</span>&nbsp;&nbsp;%3")
                            .arg(gallery::brass.name(), label.toHtmlEscaped(), value.toHtmlEscaped()));
        }
    }
    _facts->setText(rows.join(QStringLiteral("<br>")));
    _description->setText(details.description);
    _descriptionScroll->setVisible(!details.description.isEmpty());
    _pageButton->setText(texts.aboutOpenMuseumPage());
    _pageButton->setVisible(!_pageUrl.isEmpty());
    _closeButton->setText(texts.closeButton());
    updateGeometry();
}

QRect AboutCard::placementIn(const QSize& area) const {
    const int width = std::max(0, std::min(maxCardWidth, area.width() - 48));
    const int descriptionHeight = _descriptionScroll->isVisibleTo(this)
                                      ? std::min(maxDescriptionHeight, _description->heightForWidth(width - 52 - 8))
                                      : 0;
    _descriptionScroll->setFixedHeight(std::max(0, descriptionHeight));
    const int height = std::min(area.height() - 48, layout()->totalHeightForWidth(width));
    return QRect((area.width() - width) / 2, (area.height() - height) / 2, width, std::max(0, height));
}

void AboutCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintCharcoalCard(p, rect(), 18, QColor(30, 28, 26, 246), QColor(15, 14, 13, 246));
}

} // namespace velanto
