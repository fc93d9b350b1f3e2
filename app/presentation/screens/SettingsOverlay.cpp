// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/screens/SettingsOverlay.h"

#include "collections/CollectionManager.h"
#include "collections/MuseumSource.h"
#include "core/platform/FilePickerService.h"
#include "l10n/LocaleHelper.h"
#include "presentation/controllers/ScreenLifecycle.h"
#include "presentation/controllers/ScreensaverController.h"
#include "presentation/screens/GalleryPanelWidgets.h"
#include "presentation/screens/GalleryWidgets.h"
#include "presentation/screens/SettingsLabels.h"
#include "version/Version.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <algorithm>

namespace velanto {

namespace {

QString colorCss(const QColor& color) {
    return QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb));
}

// A plain row holder whose background stays see-through.
QWidget* bareWidget(QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setAttribute(Qt::WA_TranslucentBackground);
    return widget;
}

// The choices of an enumeration in declaration order, each with its label.
template <typename T, typename Label>
std::vector<std::pair<T, QString>> enumChoices(const AppLocalizations& texts, Label label) {
    std::vector<std::pair<T, QString>> choices;
    for (int i = 0; i < static_cast<int>(EnumNames<T>::names.size()); ++i) {
        const auto value = static_cast<T>(i);
        choices.emplace_back(value, label(texts, value));
    }
    return choices;
}

constexpr QSize thumbnailSize(72, 54);

// A small picture of a painting, read on a worker at its small size and kept for the life of the program (a
// handful of hidden paintings). A painting without an image at hand shows the museum glyph instead.
class PaintingThumbnail : public QWidget {
public:
    PaintingThumbnail(const QString& imagePath, QWidget* parent) : QWidget(parent) {
        setFixedSize(thumbnailSize);
        if (imagePath.isEmpty()) {
            return;
        }
        if (const auto cached = cache().constFind(imagePath); cached != cache().cend()) {
            _image = *cached;
            return;
        }
        auto* watcher = new QFutureWatcher<QImage>(this);
        connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, imagePath] {
            _image = watcher->result();
            cache().insert(imagePath, _image);
            watcher->deleteLater();
            update();
        });
        const qreal ratio = devicePixelRatioF();
        watcher->setFuture(QtConcurrent::run([imagePath, ratio] {
            QImageReader reader(imagePath);
            reader.setAutoTransform(true);
            const QSize full = reader.size();
            if (full.isValid()) {
                reader.setScaledSize(full.scaled(thumbnailSize * ratio, Qt::KeepAspectRatioByExpanding));
            }
            QImage image = reader.read();
            image.setDevicePixelRatio(ratio);
            return image;
        }));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        p.fillPath(clip, QColor(255, 255, 255, 14));
        if (!_image.isNull()) {
            p.setClipPath(clip);
            const QSizeF logical = QSizeF(_image.size()) / _image.devicePixelRatio();
            const QPointF origin((width() - logical.width()) / 2, (height() - logical.height()) / 2);
            p.drawImage(QRectF(origin, logical), _image);
            p.setClipping(false);
        } else {
            paintGlyph(p, Glyph::museum, QRectF(rect()).adjusted(22, 13, -22, -13), gallery::dimGrey);
        }
        p.setPen(QPen(gallery::brassOutline, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(clip);
    }

private:
    static QHash<QString, QImage>& cache() {
        static QHash<QString, QImage> images;
        return images;
    }

    QImage _image;
};

} // namespace

SettingsOverlay::SettingsOverlay(ScreensaverController& controller, ScreenLifecycle& lifecycle,
                                 FilePickerService& filePicker, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), _controller(controller), _lifecycle(lifecycle), _filePicker(filePicker),
      _onClose(std::move(onClose)), _texts(AppLocalizations::of(parent)) {
    if (!_texts) {
        // The root view always provides a table; a panel shown without one still reads sensibly.
        _texts = std::make_shared<AppLocalizationsEn>();
    }
    setObjectName(u"settingsOverlay"_qs);
    setAttribute(Qt::WA_TranslucentBackground);
    keepFocusOff(this);
    _build();
    refresh();
}

SettingsOverlay::~SettingsOverlay() = default;

void SettingsOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintCharcoalCard(p, rect(), 20, QColor(30, 28, 26, 244), QColor(15, 14, 13, 244));
}

QRect SettingsOverlay::placementIn(const QSize& area) const {
    const int width = std::max(0, std::min(maxPanelWidth, area.width() - 2 * outerMargin));
    // The content's own margins are part of its height; the frame adds 1 + 14 above and below.
    const int contentWidth = std::max(0, width - 2);
    const int contentHeight = _content->layout()->hasHeightForWidth()
                                  ? _content->layout()->totalHeightForWidth(contentWidth)
                                  : _content->sizeHint().height();
    const int height = std::max(0, std::min({maxPanelHeight, area.height() - 2 * outerMargin, contentHeight + 30}));
    return QRect((area.width() - width) / 2, (area.height() - height) / 2, width, height);
}

void SettingsOverlay::refresh() {
    for (const Refresher& refresher : _refreshers) {
        refresher();
    }
}

void SettingsOverlay::_writeSettings(const FrameSettingsChanges& changes) {
    _controller.updateSettings(_controller.settings().copyWith(changes));
}

QWidget* SettingsOverlay::_sectionHeader(const QString& text) {
    auto* label = new QLabel(text, _content);
    label->setFont(gallery::capsFont(12));
    label->setStyleSheet(colorCss(gallery::brass));
    label->setContentsMargins(0, 10, 0, 2);
    return label;
}

QLabel* SettingsOverlay::_note(const QString& text, const QColor& color, int pixelSize) {
    auto* label = new QLabel(text, _content);
    label->setFont(gallery::serifFont(pixelSize));
    label->setWordWrap(true);
    label->setStyleSheet(colorCss(color));
    return label;
}

QWidget* SettingsOverlay::_divider() {
    return new RuleLine(_content);
}

QWidget* SettingsOverlay::_switchRow(const QString& title, const QString& description, QLabel** descriptionLabel,
                                     const std::function<bool()>& read, const std::function<void(bool)>& write,
                                     const std::function<bool()>& enabled) {
    auto* row = bareWidget(_content);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(16);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new QLabel(title, row);
    titleLabel->setObjectName(u"switchTitle"_qs);
    titleLabel->setFont(gallery::serifFont(15, QFont::Medium));
    titleLabel->setStyleSheet(colorCss(gallery::ivory));
    titleLabel->setWordWrap(true);
    auto* descLabel = new QLabel(description, row);
    descLabel->setFont(gallery::serifFont(12));
    descLabel->setStyleSheet(colorCss(gallery::softGrey));
    descLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    texts->addWidget(descLabel);
    layout->addLayout(texts, 1);
    auto* toggle = new GallerySwitch(row);
    toggle->setObjectName(title);
    toggle->describeBy(titleLabel, descLabel);
    layout->addWidget(toggle, 0, Qt::AlignVCenter);
    if (descriptionLabel) {
        *descriptionLabel = descLabel;
    }
    connect(toggle, &GallerySwitch::toggledByUser, this, [write](bool on) { write(on); });
    _refreshers.push_back([toggle, read, enabled] {
        toggle->setOn(read());
        toggle->setEnabled(!enabled || enabled());
    });
    return row;
}

template <typename T>
QWidget* SettingsOverlay::_choiceChips(const std::vector<std::pair<T, QString>>& choices,
                                       const std::function<T()>& current, const std::function<void(T)>& write) {
    auto* box = bareWidget(_content);
    auto* flow = new FlowLayout(box, 8);
    std::vector<std::pair<GalleryChip*, T>> chips;
    for (const auto& [value, label] : choices) {
        auto* chip = new GalleryChip(label, box);
        flow->addWidget(chip);
        chips.emplace_back(chip, value);
        // Only a choice that changes the selection writes; the selected chip does nothing.
        connect(chip, &QAbstractButton::clicked, this, [current, write, value = value] {
            if (!(current() == value)) {
                write(value);
            }
        });
    }
    _refreshers.push_back([chips, current] {
        const T now = current();
        for (const auto& [chip, value] : chips) {
            chip->setSelected(value == now);
        }
    });
    return box;
}

QWidget*
SettingsOverlay::_buildSegmentedOption(ArtworkFitMode current,
                                       const std::vector<std::tuple<ArtworkFitMode, QString, QString>>& entries,
                                       const std::function<void(ArtworkFitMode)>& onSelected) {
    auto* row = bareWidget(_content);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (const auto& [value, title, description] : entries) {
        auto* tile = new GallerySegment(title, description, row);
        tile->setSelected(value == current);
        layout->addWidget(tile, 1);
        // Every tap reports its tile, selected or not.
        connect(tile, &QAbstractButton::clicked, this, [onSelected, value = value] { onSelected(value); });
    }
    return row;
}

void SettingsOverlay::_build() {
    _buildScrollingColumn();
    _addHeader();
    _addCurrentPainting();
    _addDisplayMode();
    _addIdleTimeout();
    _addRotation();
    _addMattedPicture();
    _addSurfaceSwitches();
    _addLightLevel();
    _addScreenCare();
    _addDisplayAndOrientation();
    _addMyArtworks();
    _addHiddenPaintings();
    _addMuseumCollections();
    _addDesktopAndSystem();
    _addLanguage();
    _addStartAndClose();
    _addUpdates();
    _column->addStretch(1);

    // The lifecycle's rows follow its notifications without waiting for the screen.
    connect(_lifecycle.notifier(), SIGNAL(changed()), this, SLOT(refresh()));
}

void SettingsOverlay::_buildScrollingColumn() {
    auto* outer = new QVBoxLayout(this);
    // Scrolled content stays clear of the rounded corners.
    outer->setContentsMargins(1, 14, 1, 14);
    _scroll = new QScrollArea(this);
    keepFocusOff(_scroll);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setStyleSheet(
        u"QScrollArea { background: transparent; } QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 16px 2px 16px 0; }"
        "QScrollBar::handle:vertical { background: rgba(201,164,96,110); border-radius: 3px; min-height: 40px; }"
        "QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page "
        "{ background: none; height: 0; }"_qs);
    _scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(_scroll);
    _content = bareWidget(_scroll);
    _content->setObjectName(u"settingsContent"_qs);
    _column = new QVBoxLayout(_content);
    _column->setContentsMargins(28, 10, 28, 10);
    _column->setSpacing(10);
    _scroll->setWidget(_content);
}

void SettingsOverlay::_addSection(const QString& title, bool dividerAbove) {
    if (dividerAbove) {
        _column->addWidget(_divider());
    }
    _column->addWidget(_sectionHeader(title));
}

// The title with the close cross, and the subtitle below.
void SettingsOverlay::_addHeader() {
    auto* row = bareWidget(_content);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new GlyphIcon(Glyph::palette, 26, gallery::brass, row));
    auto* title = new QLabel(_texts->settingsTitle(), row);
    title->setObjectName(u"settingsTitle"_qs);
    title->setFont(gallery::serifFont(21, QFont::DemiBold));
    title->setStyleSheet(colorCss(gallery::ivory));
    layout->addWidget(title, 1);
    auto* close = new GalleryCircleButton(Glyph::close, 34, 16, row);
    close->setObjectName(u"closeCross"_qs);
    close->setAccessibleName(_texts->closeButton());
    connect(close, &QAbstractButton::clicked, this, [this] { _onClose(); });
    layout->addWidget(close);
    _column->addWidget(row);
    _column->addWidget(_note(_texts->settingsSubtitle(), gallery::softGrey, 13));
}

// The painting on the wall: title, artist with the year, museum.
void SettingsOverlay::_addCurrentPainting() {
    auto* card = new TintedBox(QColor(255, 255, 255, 10), QColor(201, 164, 96, 70), _content);
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(12);
    layout->addWidget(new GlyphIcon(Glyph::info, 20, gallery::brass, card), 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto* title = new QLabel(card);
    title->setObjectName(u"artworkTitle"_qs);
    title->setFont(gallery::serifFont(16, QFont::DemiBold));
    title->setStyleSheet(colorCss(gallery::ivory));
    title->setWordWrap(true);
    auto* artist = new QLabel(card);
    artist->setObjectName(u"artworkArtist"_qs);
    artist->setFont(gallery::serifFont(13, QFont::Normal));
    artist->setStyleSheet(colorCss(gallery::softGrey));
    artist->setWordWrap(true);
    auto* museum = new QLabel(card);
    museum->setObjectName(u"artworkMuseum"_qs);
    museum->setFont(gallery::serifFont(12));
    museum->setStyleSheet(colorCss(gallery::brass));
    museum->setWordWrap(true);
    lines->addWidget(title);
    lines->addWidget(artist);
    lines->addWidget(museum);
    // A personal image on the wall can be taken out of the rotation from here.
    auto* removeCurrent =
        new GalleryButton(GalleryButton::Kind::text, _texts->removeCurrentCustomArtworkButton(), card);
    removeCurrent->setObjectName(u"removeCurrentCustom"_qs);
    removeCurrent->setGlyph(Glyph::bin);
    lines->addWidget(removeCurrent, 0, Qt::AlignLeft);
    connect(removeCurrent, &QAbstractButton::clicked, this,
            [this] { _removeCustomArtwork(_controller.currentArtwork()); });
    layout->addLayout(lines, 1);
    _column->addWidget(card);
    _refreshers.push_back([this, title, artist, museum, removeCurrent] {
        const Artwork artwork = _controller.currentArtwork();
        removeCurrent->setVisible(artwork.isUserCustom);
        title->setText(artwork.title);
        artist->setText(artwork.year.isEmpty() ? artwork.artist : artwork.artist + u" ("_qs + artwork.year + u')');
        museum->setText(u"\U0001F3DB\uFE0F "_qs + artwork.museum);
    });
}

// The fit mode as two tiles, and the edge-to-edge note while that mode is on.
void SettingsOverlay::_addDisplayMode() {
    const AppLocalizations& t = *_texts;
    _addSection(t.sectionDisplayMode());
    auto* holder = bareWidget(_content);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    _column->addWidget(holder);
    const std::vector<std::tuple<ArtworkFitMode, QString, QString>> entries{
        {ArtworkFitMode::edgeToEdge, t.fitModeEdgeToEdgeTitle(), t.fitModeEdgeToEdgeDesc()},
        {ArtworkFitMode::smartMat, t.fitModeSmartMatTitle(), t.fitModeSmartMatDesc()}};
    auto tiles = std::make_shared<QPointer<QWidget>>();
    _refreshers.push_back([this, holder, layout, entries, tiles] {
        const ArtworkFitMode mode = _controller.settings().fitMode;
        if (*tiles) {
            // Cheaper than tracking: two tiles, redrawn for the mode.
            const auto segments = (*tiles)->findChildren<GallerySegment*>();
            for (int i = 0; i < segments.size(); ++i) {
                segments[i]->setSelected(std::get<0>(entries[i]) == mode);
            }
            return;
        }
        *tiles =
            _buildSegmentedOption(mode, entries, [this](ArtworkFitMode value) { _writeSettings({.fitMode = value}); });
        (*tiles)->setParent(holder);
        layout->addWidget(*tiles);
    });
    auto* note = new TintedBox(QColor(201, 164, 96, 22), QColor(201, 164, 96, 60), _content);
    auto* noteLayout = new QHBoxLayout(note);
    noteLayout->setContentsMargins(12, 10, 12, 10);
    noteLayout->setSpacing(10);
    noteLayout->addWidget(new GlyphIcon(Glyph::television, 18, gallery::brass, note), 0, Qt::AlignTop);
    QLabel* noteText = _note(t.edgeToEdgeModeNote(), gallery::softGrey, 12);
    noteText->setParent(note);
    noteText->setObjectName(u"edgeToEdgeNote"_qs);
    noteLayout->addWidget(noteText, 1);
    _column->addWidget(note);
    _refreshers.push_back(
        [this, note] { note->setVisible(_controller.settings().fitMode == ArtworkFitMode::edgeToEdge); });
}

// The idle timeout, the note on the system's own sleep, and a warning where idleness cannot be read.
void SettingsOverlay::_addIdleTimeout() {
    const AppLocalizations& t = *_texts;
    _addSection(t.sectionIdleTimeout());
    std::vector<std::pair<int, QString>> choices;
    for (int minutes : allowedIdleTimeoutMinutes) {
        choices.emplace_back(minutes, t.minutesCount(minutes));
    }
    QWidget* chips = _choiceChips<int>(
        choices, [this] { return _controller.settings().idleTimeoutMinutes; },
        [this](int minutes) { _writeSettings({.idleTimeoutMinutes = minutes}); });
    chips->setObjectName(u"idleTimeoutChips"_qs);
    _column->addWidget(chips);
    _column->addWidget(_note(t.idleTimeoutOsSleepNote(), gallery::dimGrey, 12));
    auto* warning = new TintedBox(QColor(232, 168, 56, 34), QColor(232, 168, 56, 140), _content);
    warning->setObjectName(u"idleUnsupportedWarning"_qs);
    auto* layout = new QHBoxLayout(warning);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(new GlyphIcon(Glyph::warning, 18, gallery::amber, warning), 0, Qt::AlignTop);
    QLabel* text = _note(t.idleDetectionUnsupportedWarning(), gallery::amber, 12);
    text->setParent(warning);
    layout->addWidget(text, 1);
    _column->addWidget(warning);
    _refreshers.push_back([this, warning] { warning->setVisible(_lifecycle.isIdleDetectionUnsupported()); });
}

void SettingsOverlay::_addRotation() {
    const AppLocalizations& t = *_texts;
    _addSection(t.sectionArtworkRotation());
    std::vector<std::pair<int, QString>> choices;
    for (int seconds : rotationSeconds) {
        choices.emplace_back(seconds, rotationLabel(t, seconds));
    }
    QWidget* chips = _choiceChips<int>(
        choices, [this] { return _controller.settings().autoCycleSeconds; },
        [this](int seconds) { _writeSettings({.autoCycleSeconds = seconds}); });
    chips->setObjectName(u"rotationChips"_qs);
    _column->addWidget(chips);
}

// Mat, bezel and plaque belong to the matted picture only.
void SettingsOverlay::_addMattedPicture() {
    const AppLocalizations& t = *_texts;
    auto* matted = bareWidget(_content);
    matted->setObjectName(u"mattedSection"_qs);
    auto* layout = new QVBoxLayout(matted);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(_sectionHeader(t.sectionMatStyle()));
    QWidget* matChips = _choiceChips<PassepartoutStyle>(
        enumChoices<PassepartoutStyle>(t, matLabel), [this] { return _controller.settings().matStyle; },
        [this](PassepartoutStyle style) { _writeSettings({.matStyle = style}); });
    matChips->setObjectName(u"matChips"_qs);
    layout->addWidget(matChips);
    layout->addWidget(_sectionHeader(t.sectionBezelStyle()));
    QWidget* bezelChips = _choiceChips<FrameBezelStyle>(
        enumChoices<FrameBezelStyle>(t, bezelLabel), [this] { return _controller.settings().bezelStyle; },
        [this](FrameBezelStyle style) { _writeSettings({.bezelStyle = style}); });
    bezelChips->setObjectName(u"bezelChips"_qs);
    layout->addWidget(bezelChips);
    QWidget* plaque = _switchRow(
        t.toggleMuseumPlaqueTitle(), t.toggleMuseumPlaqueDesc(), nullptr,
        [this] { return _controller.settings().showMuseumPlaque; },
        [this](bool on) { _writeSettings({.showMuseumPlaque = on}); });
    plaque->setParent(matted);
    layout->addWidget(plaque);
    _column->addWidget(matted);
    _refreshers.push_back(
        [this, matted] { matted->setVisible(_controller.settings().fitMode == ArtworkFitMode::smartMat); });
}

// Canvas grain and the evening dimming.
void SettingsOverlay::_addSurfaceSwitches() {
    const AppLocalizations& t = *_texts;
    _column->addWidget(_switchRow(
        t.toggleCanvasTextureTitle(), t.toggleCanvasTextureDesc(), nullptr,
        [this] { return _controller.settings().enableCanvasTexture; },
        [this](bool on) { _writeSettings({.enableCanvasTexture = on}); }));
    _column->addWidget(_switchRow(
        t.toggleAmbientDimmingTitle(), t.toggleAmbientDimmingDesc(), nullptr,
        [this] { return _controller.settings().enableAmbientDimming; },
        [this](bool on) { _writeSettings({.enableAmbientDimming = on}); }));
}

// The matte light level, shown while dimming is on.
void SettingsOverlay::_addLightLevel() {
    auto* level = bareWidget(_content);
    level->setObjectName(u"lightLevelSection"_qs);
    auto* layout = new QVBoxLayout(level);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* line = new QHBoxLayout;
    auto* label = new QLabel(_texts->matteLightLevelLabel(), level);
    label->setFont(gallery::serifFont(14));
    label->setStyleSheet(colorCss(gallery::ivory));
    auto* name = new QLabel(level);
    name->setObjectName(u"lightLevelName"_qs);
    name->setFont(gallery::serifFont(14, QFont::DemiBold));
    name->setStyleSheet(colorCss(gallery::brass));
    line->addWidget(label, 1);
    line->addWidget(name, 0, Qt::AlignRight);
    layout->addLayout(line);
    auto* slider = new LightLevelSlider(level);
    slider->setAccessibleName(label->text().remove(u':').trimmed());
    layout->addWidget(slider);
    connect(slider, &LightLevelSlider::valueChosen, this,
            [this](double value) { _writeSettings({.matteDimmingFactor = value}); });
    _column->addWidget(level);
    _refreshers.push_back([this, level, name, slider] {
        const FrameSettings& s = _controller.settings();
        level->setVisible(s.enableAmbientDimming);
        slider->setValue(s.matteDimmingFactor);
        name->setText(lightLevelName(*_texts, s.matteDimmingFactor));
    });
}

// Burn-in care.
void SettingsOverlay::_addScreenCare() {
    const AppLocalizations& t = *_texts;
    QWidget* burnIn = _switchRow(
        t.toggleBurnInCareTitle(), t.toggleBurnInCareDesc(), nullptr,
        [this] { return _controller.settings().protectFromBurnIn; },
        [this](bool on) { _writeSettings({.protectFromBurnIn = on}); });
    burnIn->setObjectName(u"burnInCare"_qs);
    _column->addWidget(burnIn);
}

// The orientation filter, the reset, the monitor choice with the monitors themselves, and the pairing.
void SettingsOverlay::_addDisplayAndOrientation() {
    const AppLocalizations& t = *_texts;
    _addSection(t.sectionDisplayOrientation(), true);
    _column->addWidget(_note(t.orientationPreferenceLabel(), gallery::ivory, 14));
    QWidget* prefChips = _choiceChips<ArtworkOrientationPreference>(
        enumChoices<ArtworkOrientationPreference>(t, orientationPrefLabel),
        [this] { return _controller.settings().orientationPreference; },
        [this](ArtworkOrientationPreference value) { _writeSettings({.orientationPreference = value}); });
    prefChips->setObjectName(u"orientationChips"_qs);
    _column->addWidget(prefChips);

    auto* reset = new GalleryButton(GalleryButton::Kind::text, t.resetSettingsButton(), _content);
    reset->setObjectName(u"resetSettings"_qs);
    reset->setGlyph(Glyph::restart);
    connect(reset, &QAbstractButton::clicked, this, [this] {
        _controller.resetSettings();
        _controller.showTransientStatus(_texts->resetSettingsDone());
    });
    _column->addWidget(reset, 0, Qt::AlignLeft);

    _column->addWidget(_note(t.monitorModeLabel(), gallery::ivory, 14));
    QWidget* monitorChips = _choiceChips<MonitorSelectionMode>(
        enumChoices<MonitorSelectionMode>(t, monitorModeLabel), [this] { return _controller.settings().monitorMode; },
        [this](MonitorSelectionMode value) { _writeSettings({.monitorMode = value}); });
    monitorChips->setObjectName(u"monitorModeChips"_qs);
    _column->addWidget(monitorChips);

    _displayChips = bareWidget(_content);
    _displayChips->setObjectName(u"displayChips"_qs);
    new FlowLayout(_displayChips, 8);
    _column->addWidget(_displayChips);
    _refreshers.push_back([this] { _rebuildDisplayChips(); });

    auto* pairing = bareWidget(_content);
    pairing->setObjectName(u"pairingSection"_qs);
    auto* layout = new QVBoxLayout(pairing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    QLabel* pairingTitle = _note(t.dualMonitorPairingLabel(), gallery::ivory, 14);
    pairingTitle->setParent(pairing);
    layout->addWidget(pairingTitle);
    QWidget* pairingChips = _choiceChips<DualMonitorPairingMode>(
        enumChoices<DualMonitorPairingMode>(t, pairingLabel),
        [this] { return _controller.settings().dualMonitorPairing; },
        [this](DualMonitorPairingMode value) { _writeSettings({.dualMonitorPairing = value}); });
    pairingChips->setParent(pairing);
    layout->addWidget(pairingChips);
    _column->addWidget(pairing);
    _refreshers.push_back([this, pairing] {
        pairing->setVisible(_controller.settings().monitorMode == MonitorSelectionMode::allMonitors);
    });
}

// The personal artworks: the two import buttons, then their count with "Clear All", or a note that there are none.
void SettingsOverlay::_addMyArtworks() {
    const AppLocalizations& t = *_texts;
    _addSection(t.sectionMyArtworks(), true);
    auto* buttons = bareWidget(_content);
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* files = new GalleryButton(GalleryButton::Kind::outlined, t.addArtworkFilesButton(), buttons);
    files->setObjectName(u"addImages"_qs);
    files->setGlyph(Glyph::addPicture);
    auto* folder = new GalleryButton(GalleryButton::Kind::outlined, t.addArtworkFolderButton(), buttons);
    folder->setObjectName(u"addFolder"_qs);
    folder->setGlyph(Glyph::newFolder);
    for (GalleryButton* button : {files, folder}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(button, 1);
    }
    connect(files, &QAbstractButton::clicked, this, [this] { _pickAndImportFiles(); });
    connect(folder, &QAbstractButton::clicked, this, [this] { _pickAndImportFolder(); });
    _column->addWidget(buttons);

    auto* countRow = bareWidget(_content);
    auto* countLayout = new QHBoxLayout(countRow);
    countLayout->setContentsMargins(0, 0, 0, 0);
    countLayout->setSpacing(10);
    countLayout->addWidget(new GlyphIcon(Glyph::collection, 18, gallery::brass, countRow));
    auto* count = new QLabel(countRow);
    count->setObjectName(u"customCount"_qs);
    count->setFont(gallery::serifFont(14));
    count->setStyleSheet(colorCss(gallery::ivory));
    countLayout->addWidget(count, 1);
    auto* clear = new GalleryButton(GalleryButton::Kind::text, t.clearCustomArtworksButton(), countRow);
    clear->setObjectName(u"clearAll"_qs);
    clear->setGlyph(Glyph::bin);
    countLayout->addWidget(clear);
    connect(clear, &QAbstractButton::clicked, this, [this] { _controller.clearCustomArtworks(); });
    _column->addWidget(countRow);
    _customList = bareWidget(_content);
    _customList->setObjectName(u"customList"_qs);
    auto* listLayout = new QVBoxLayout(_customList);
    listLayout->setContentsMargins(28, 0, 0, 0);
    listLayout->setSpacing(2);
    _column->addWidget(_customList);
    _refreshers.push_back([this] { _rebuildCustomList(); });
    QLabel* empty = _note(t.myArtworksEmpty(), gallery::dimGrey, 13);
    empty->setObjectName(u"customEmpty"_qs);
    _column->addWidget(empty);
    _refreshers.push_back([this, countRow, count, empty] {
        const QList<Artwork> custom = _controller.customArtworks();
        countRow->setVisible(!custom.isEmpty());
        empty->setVisible(custom.isEmpty());
        count->setText(_texts->myArtworksCount(static_cast<int>(custom.size())));
    });
}

// The paintings hidden for good: how many, and each with its picture (where there still is one) and "Show again".
void SettingsOverlay::_addHiddenPaintings() {
    const AppLocalizations& t = *_texts;
    _addSection(t.sectionHiddenPaintings(), true);
    QLabel* count = _note(QString(), gallery::ivory, 14);
    count->setObjectName(u"hiddenCount"_qs);
    _column->addWidget(count);
    auto* list = bareWidget(_content);
    list->setObjectName(u"hiddenList"_qs);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    _column->addWidget(list);
    QLabel* empty = _note(t.hiddenPaintingsEmpty(), gallery::dimGrey, 13);
    empty->setObjectName(u"hiddenEmpty"_qs);
    _column->addWidget(empty);
    auto shownIds = std::make_shared<QStringList>();
    _refreshers.push_back([this, count, list, rows, empty, shownIds] {
        const QList<HiddenArtwork>& hidden = _controller.hiddenArtworks();
        count->setVisible(!hidden.isEmpty());
        count->setText(_texts->hiddenPaintingsCount(static_cast<int>(hidden.size())));
        empty->setVisible(hidden.isEmpty());
        QStringList ids;
        for (const HiddenArtwork& entry : hidden) {
            ids.append(entry.id);
        }
        // Rows are made again only when the list itself changes, not at every rotation.
        if (ids == *shownIds) {
            return;
        }
        *shownIds = ids;
        while (QLayoutItem* item = rows->takeAt(0)) {
            // The click that asked for this may still be on its way out of one of these rows.
            if (QWidget* row = item->widget()) {
                row->hide();
                row->deleteLater();
            }
            delete item;
        }
        // Newest first: the one just hidden is the one most likely to be wanted back.
        for (auto it = hidden.crbegin(); it != hidden.crend(); ++it) {
            auto* row = bareWidget(list);
            row->setObjectName(u"hidden-"_qs + it->id);
            auto* layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(12);
            auto* picture = new PaintingThumbnail(_controller.hiddenArtworkImage(it->id), row);
            picture->setObjectName(u"hiddenPicture"_qs);
            layout->addWidget(picture);
            auto* names = new QLabel(row);
            names->setObjectName(u"hiddenTitle"_qs);
            names->setWordWrap(true);
            names->setTextFormat(Qt::PlainText);
            names->setFont(gallery::serifFont(13));
            names->setStyleSheet(colorCss(gallery::ivory));
            names->setText(it->artist.isEmpty() ? it->title : it->title + u'\n' + it->artist);
            layout->addWidget(names, 1);
            auto* again = new GalleryButton(GalleryButton::Kind::text, _texts->showAgainButton(), row);
            again->setObjectName(u"showAgain"_qs);
            layout->addWidget(again, 0, Qt::AlignVCenter);
            connect(again, &QAbstractButton::clicked, this, [this, id = it->id] { _controller.unhideArtwork(id); });
            rows->addWidget(row);
        }
        list->setVisible(!hidden.isEmpty());
    });
}

// The museums, each with its switch and how many paintings it holds; downloads on metered connections; the disk
// budget; "Refresh now" and "Remove downloaded paintings"; one status line, and the progress while a refresh runs.
// Left out when the program runs without collections.
void SettingsOverlay::_addMuseumCollections() {
    CollectionManager* collections = _controller.collections();
    if (!collections) {
        return;
    }
    const AppLocalizations& t = *_texts;
    _addSection(t.sectionMuseumCollections(), true);
    _column->addWidget(_note(t.museumCollectionsIntro(), gallery::softGrey, 13));

    std::vector<std::pair<QString, QLabel*>> counts;
    for (const QString& museum : museumIds()) {
        QLabel* count = nullptr;
        _column->addWidget(_switchRow(
            museumName(museum), QString(), &count,
            [collections, museum] { return collections->settings().isEnabled(museum); },
            [collections, museum](bool on) {
                collections->setSettings(collections->settings().withMuseum(museum, on));
            }));
        count->setObjectName(u"museumCount-"_qs + museum);
        counts.emplace_back(museum, count);
        // The row's own line holds the count; what a source brings, where its name does not say, goes below.
        if (const QString about = museumSourceDesc(t, museum); !about.isEmpty()) {
            QLabel* line = _note(about, gallery::softGrey, 12);
            line->setObjectName(u"museumAbout-"_qs + museum);
            _column->addWidget(line);
        }
    }
    _column->addWidget(_switchRow(
        t.museumMeteredTitle(), t.museumMeteredDesc(), nullptr,
        [collections] { return collections->settings().refreshOnMeteredConnection; },
        [collections](bool on) {
            CollectionSettings settings = collections->settings();
            settings.refreshOnMeteredConnection = on;
            collections->setSettings(settings);
        }));

    _column->addWidget(_note(t.museumBudgetLabel(), gallery::ivory, 14));
    std::vector<std::pair<int, QString>> budgets;
    for (int megabytes : CollectionSettings::budgetChoicesMegabytes()) {
        budgets.emplace_back(megabytes, diskBudgetLabel(t, megabytes));
    }
    QWidget* budgetChips = _choiceChips<int>(
        budgets, [collections] { return collections->settings().diskBudgetMegabytes; },
        [collections](int megabytes) {
            CollectionSettings settings = collections->settings();
            settings.diskBudgetMegabytes = megabytes;
            collections->setSettings(settings);
        });
    budgetChips->setObjectName(u"museumBudgetChips"_qs);
    _column->addWidget(budgetChips);

    auto* buttons = bareWidget(_content);
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* refreshNow = new GalleryButton(GalleryButton::Kind::outlined, t.museumRefreshNowButton(), buttons);
    refreshNow->setObjectName(u"museumRefreshNow"_qs);
    refreshNow->setGlyph(Glyph::refresh);
    auto* remove = new GalleryButton(GalleryButton::Kind::text, t.museumRemoveDownloadedButton(), buttons);
    remove->setObjectName(u"museumRemoveDownloaded"_qs);
    remove->setGlyph(Glyph::bin);
    layout->addWidget(refreshNow);
    layout->addStretch(1);
    layout->addWidget(remove);
    connect(refreshNow, &QAbstractButton::clicked, this, [collections] { collections->requestRefreshNow(); });
    connect(remove, &QAbstractButton::clicked, this, [collections] { collections->removeDownloaded(); });
    _column->addWidget(buttons);

    auto* progress = new BrassProgressBar(_content);
    progress->setObjectName(u"museumProgress"_qs);
    _column->addWidget(progress);
    QLabel* status = _note(QString(), gallery::softGrey, 13);
    status->setObjectName(u"museumStatus"_qs);
    _column->addWidget(status);

    _refreshers.push_back([this, collections, counts, refreshNow, remove, progress, status] {
        int total = 0;
        for (const auto& [museum, label] : counts) {
            const int held = collections->paintingCount(museum);
            total += held;
            label->setText(museumPaintingsLabel(*_texts, held));
        }
        const bool running = collections->isRefreshing();
        refreshNow->setBusy(running);
        refreshNow->setEnabled(!running && collections->settings().anyEnabled() &&
                               _lifecycle.mode() != DesktopAppMode::screensaver);
        remove->setEnabled(total > 0 || running);
        progress->setVisible(running);
        progress->setProgress(collections->progressValue(), collections->progressMaximum());
        status->setText(collectionStatusLine(*_texts, *collections));
    });
    // Downloads go on while the panel is open; it follows them.
    connect(collections, &CollectionManager::changed, this, &SettingsOverlay::refresh);
}

// Lock on exit, pause and launch at login; the last two are the lifecycle's.
void SettingsOverlay::_addDesktopAndSystem() {
    const AppLocalizations& t = *_texts;
    _addSection(t.sectionDesktopSystem(), true);
    _column->addWidget(_switchRow(
        t.toggleLockOnExitTitle(), t.toggleLockOnExitDesc(), nullptr,
        [this] { return _controller.settings().lockOnExit; }, [this](bool on) { _writeSettings({.lockOnExit = on}); }));
    _column->addWidget(_switchRow(
        t.togglePauseAutoTitle(), t.togglePauseAutoDesc(), nullptr, [this] { return _lifecycle.isPaused(); },
        [this](bool on) { _lifecycle.setPaused(on); }));
    QLabel* description = nullptr;
    _column->addWidget(_switchRow(
        t.toggleLaunchAtLoginTitle(), QString(), &description, [this] { return _lifecycle.isLaunchAtLoginEnabled(); },
        [this](bool on) { _lifecycle.setLaunchAtLogin(on); }, [this] { return _lifecycle.isAutostartSupported(); }));
    _refreshers.push_back([this, description] {
        description->setText(_lifecycle.isAutostartSupported() ? _texts->toggleLaunchAtLoginDesc()
                                                               : _texts->toggleLaunchAtLoginUnsupported());
    });
}

// The system's language and each table's own; both kinds of chip write on every tap.
void SettingsOverlay::_addLanguage() {
    _addSection(_texts->sectionLanguage(), true);
    auto* box = bareWidget(_content);
    box->setObjectName(u"languageChips"_qs);
    auto* flow = new FlowLayout(box, 8);
    auto* system = new GalleryChip(_texts->systemLanguageLabel(), box);
    flow->addWidget(system);
    connect(system, &QAbstractButton::clicked, this, [this] { _writeSettings({.clearLocaleCode = true}); });
    std::vector<std::pair<GalleryChip*, QString>> chips;
    for (const AppLanguageOption& option : appLanguageOptions()) {
        auto* chip = new GalleryChip(option.label, box);
        flow->addWidget(chip);
        chips.emplace_back(chip, option.code);
        connect(chip, &QAbstractButton::clicked, this,
                [this, code = option.code] { _writeSettings({.localeCode = code}); });
    }
    _column->addWidget(box);
    _refreshers.push_back([this, system, chips] {
        const std::optional<QString>& code = _controller.settings().localeCode;
        system->setSelected(!code.has_value());
        for (const auto& [chip, value] : chips) {
            chip->setSelected(code == value);
        }
    });
}

// "Start Velanto Now" outside the show, and "Close".
void SettingsOverlay::_addStartAndClose() {
    _column->addWidget(_divider());
    auto* start = new GalleryButton(GalleryButton::Kind::outlined, _texts->startScreensaverNowButton(), _content);
    start->setObjectName(u"startNow"_qs);
    start->setGlyph(Glyph::fullscreen);
    connect(start, &QAbstractButton::clicked, this, [this] {
        // Closing may delete this panel; the lifecycle outlives it.
        ScreenLifecycle* lifecycle = &_lifecycle;
        _onClose();
        lifecycle->enterScreensaverMode();
    });
    _column->addWidget(start);
    _refreshers.push_back([this, start] { start->setVisible(_lifecycle.mode() != DesktopAppMode::screensaver); });
    auto* close = new GalleryButton(GalleryButton::Kind::filled, _texts->closeButton(), _content);
    close->setObjectName(u"closeButton"_qs);
    connect(close, &QAbstractButton::clicked, this, [this] { _onClose(); });
    _column->addWidget(close);
}

// A known update with its download, then the running version, "Up to date" (or that the check failed) and the
// check button.
void SettingsOverlay::_addUpdates() {
    const AppLocalizations& t = *_texts;
    auto* box = new TintedBox(QColor(201, 164, 96, 34), QColor(201, 164, 96, 120), _content);
    box->setObjectName(u"updateBox"_qs);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(12, 6, 6, 6);
    layout->setSpacing(10);
    layout->addWidget(new GlyphIcon(Glyph::update, 18, gallery::brass, box));
    auto* title = new QLabel(box);
    title->setObjectName(u"updateTitle"_qs);
    title->setFont(gallery::serifFont(14, QFont::DemiBold));
    title->setStyleSheet(colorCss(gallery::ivory));
    layout->addWidget(title, 1);
    auto* download = new GalleryButton(GalleryButton::Kind::text, t.updateDownloadButton(), box);
    download->setObjectName(u"updateDownload"_qs);
    connect(download, &QAbstractButton::clicked, this, [this] { _lifecycle.openDownloadPage(); });
    layout->addWidget(download);
    _column->addWidget(box);

    auto* row = bareWidget(_content);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(10);
    auto* version = new QLabel(t.appVersionLabel(appVersion()), row);
    version->setFont(gallery::serifFont(12));
    version->setStyleSheet(colorCss(gallery::dimGrey));
    auto* upToDate = new QLabel(t.upToDateStatus(), row);
    upToDate->setObjectName(u"upToDate"_qs);
    upToDate->setFont(gallery::serifFont(12, QFont::DemiBold));
    upToDate->setStyleSheet(colorCss(gallery::brass));
    // Keeps its place while hidden so the row does not jump.
    QSizePolicy policy = upToDate->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    upToDate->setSizePolicy(policy);
    auto* check = new GalleryButton(GalleryButton::Kind::text, t.checkForUpdatesButton(), row);
    check->setObjectName(u"checkForUpdates"_qs);
    check->setGlyph(Glyph::refresh);
    connect(check, &QAbstractButton::clicked, this, [this] { _lifecycle.checkForUpdates(); });
    rowLayout->addWidget(version);
    rowLayout->addWidget(upToDate);
    rowLayout->addStretch(1);
    rowLayout->addWidget(check);
    _column->addWidget(row);

    _refreshers.push_back([this, box, title, upToDate, check] {
        const std::optional<UpdateInfo> update = _lifecycle.availableUpdate();
        box->setVisible(update.has_value());
        if (update) {
            title->setText(_texts->updateAvailableTitle(update->version));
        }
        const bool checking = _lifecycle.isCheckingForUpdates();
        upToDate->setVisible(_lifecycle.hasCheckedForUpdates() && !update && !checking);
        const bool failed = _lifecycle.lastUpdateCheckFailed();
        upToDate->setText(failed ? _texts->updateCheckFailedStatus() : _texts->upToDateStatus());
        upToDate->setStyleSheet(colorCss(failed ? gallery::dimGrey : gallery::brass));
        check->setBusy(checking);
        check->setEnabled(!checking);
    });
}

void SettingsOverlay::_rebuildCustomList() {
    const QList<Artwork> custom = _controller.customArtworks();
    QStringList ids;
    for (const Artwork& artwork : custom) {
        ids.append(artwork.id);
    }
    _customList->setVisible(!custom.isEmpty());
    if (ids == _shownCustomIds) {
        return;
    }
    _shownCustomIds = ids;
    auto* layout = static_cast<QVBoxLayout*>(_customList->layout());
    // The keyboard stays in the list: on the row that took the removed one's place.
    qsizetype focusedRow = -1;
    qsizetype row = 0;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            if (old->isAncestorOf(QApplication::focusWidget())) {
                focusedRow = row;
            }
            // The click that removed a row may still be on its button's stack.
            old->hide();
            old->deleteLater();
        }
        delete item;
        ++row;
    }
    QList<QWidget*> buttons;
    for (const Artwork& artwork : custom) {
        auto* line = bareWidget(_customList);
        auto* lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->setSpacing(8);
        auto* name = new QLabel(artwork.title, line);
        name->setFont(gallery::serifFont(13));
        name->setStyleSheet(colorCss(gallery::softGrey));
        name->setToolTip(artwork.localFilePath.value_or(QString()));
        // A long file name is cut at the panel's edge instead of widening it.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        lineLayout->addWidget(name, 1);
        auto* remove = new GalleryCircleButton(Glyph::bin, 28, 14, line);
        remove->setObjectName(u"removeCustom"_qs);
        remove->setToolTip(_texts->removeCustomArtworkButton(artwork.title));
        remove->setProperty("artworkId", artwork.id);
        connect(remove, &QAbstractButton::clicked, this, [this, artwork] { _removeCustomArtwork(artwork); });
        lineLayout->addWidget(remove);
        layout->addWidget(line);
        buttons.append(remove);
    }
    if (focusedRow >= 0) {
        QWidget* next = buttons.isEmpty() ? _content->findChild<QWidget*>(u"addImages"_qs)
                                          : buttons.at(std::min(focusedRow, buttons.size() - 1));
        if (next) {
            next->setFocus(Qt::TabFocusReason);
        }
    }
}

void SettingsOverlay::_removeCustomArtwork(const Artwork& artwork) {
    // The change rebuilds what shows the list, this panel's rows among it; the texts outlive them.
    ScreensaverController* controller = &_controller;
    const std::shared_ptr<const AppLocalizations> texts = _texts;
    if (controller->removeCustomArtwork(artwork.id).ok()) {
        controller->showTransientStatus(texts->customArtworkRemovedStatus(artwork.title));
    }
}

void SettingsOverlay::_rebuildDisplayChips() {
    const QList<DisplayInfo> displays = _lifecycle.displays();
    auto* flow = static_cast<FlowLayout*>(_displayChips->layout());
    if (displays != _shownDisplays) {
        _shownDisplays = displays;
        while (QLayoutItem* item = flow->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (const DisplayInfo& display : displays) {
            auto* chip = new GalleryChip(displayChipLabel(*_texts, display), _displayChips);
            chip->setProperty("displayId", display.id);
            flow->addWidget(chip);
            // Every tap writes, even on the chip already chosen.
            connect(chip, &QAbstractButton::clicked, this,
                    [this, id = display.id] { _writeSettings({.selectedDisplayId = id}); });
        }
    }
    _displayChips->setVisible(!displays.isEmpty());
    const FrameSettings& s = _controller.settings();
    const bool choosable = s.monitorMode == MonitorSelectionMode::selectedMonitor;
    const auto chips = _displayChips->findChildren<GalleryChip*>(Qt::FindDirectChildrenOnly);
    for (GalleryChip* chip : chips) {
        const QString id = chip->property("displayId").toString();
        const auto display =
            std::find_if(displays.begin(), displays.end(), [&id](const DisplayInfo& d) { return d.id == id; });
        const bool isPrimary = display != displays.end() && display->isPrimary;
        chip->setInteractive(choosable);
        chip->setSelected(choosable && (s.selectedDisplayId ? *s.selectedDisplayId == id : isPrimary));
    }
}

namespace {

// A failed import shows nothing; otherwise the total now present, not the number just added.
void reportImport(ScreensaverController& controller, const AppLocalizations& texts, const StorageResult<int>& result) {
    if (!result.ok()) {
        return;
    }
    controller.showTransientStatus(result.value.value_or(0) < 1
                                       ? texts.customArtworksNoneFound()
                                       : texts.myArtworksCount(controller.customArtworkCount()));
}

} // namespace

QFuture<void> SettingsOverlay::_pickAndImportFiles() {
    // The import outlives a closed panel; its outcome still reaches the status line.
    ScreensaverController* controller = &_controller;
    std::shared_ptr<const AppLocalizations> texts = _texts;
    return _filePicker.pickImageFiles()
        .then(controller,
              [controller, texts](const QStringList& paths) {
                  if (paths.isEmpty()) {
                      return QFuture<void>(QtFuture::makeReadyFuture());
                  }
                  return controller->importCustomFiles(paths, texts->customArtworkMuseumLabel())
                      .then(controller, [controller, texts](const StorageResult<int>& result) {
                          reportImport(*controller, *texts, result);
                      });
              })
        .unwrap();
}

QFuture<void> SettingsOverlay::_pickAndImportFolder() {
    ScreensaverController* controller = &_controller;
    std::shared_ptr<const AppLocalizations> texts = _texts;
    return _filePicker.pickFolder()
        .then(controller,
              [controller, texts](const std::optional<QString>& folder) {
                  if (!folder || folder->isEmpty()) {
                      return QFuture<void>(QtFuture::makeReadyFuture());
                  }
                  return controller->importCustomFolder(*folder, texts->customArtworkMuseumLabel())
                      .then(controller, [controller, texts](const StorageResult<int>& result) {
                          reportImport(*controller, *texts, result);
                      });
              })
        .unwrap();
}

} // namespace velanto
