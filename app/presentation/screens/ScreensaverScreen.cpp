// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/screens/ScreensaverScreen.h"

#include "collections/CollectionManager.h"
#include "collections/MuseumSource.h"
#include "core/platform/FilePickerService.h"
#include "presentation/controllers/PresentationActionRunner.h"
#include "presentation/controllers/ScreenLifecycle.h"
#include "presentation/controllers/ScreensaverController.h"
#include "presentation/screens/AboutCard.h"
#include "presentation/screens/GalleryWidgets.h"
#include "presentation/screens/SettingsOverlay.h"
#include "presentation/views/CrossFadeFrameView.h"
#include "presentation/views/FrameCanvas.h"
#include "presentation/views/PaintingCache.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

namespace velanto {

namespace {

constexpr int edgeMargin = 20;
constexpr int hudDiameter = 44;
constexpr int navDiameter = 52;

// A flat translucent black sheet; optionally a click target.
class Backdrop : public QWidget {
public:
    Backdrop(QColor color, std::function<void()> onLeftPress, QWidget* parent)
        : QWidget(parent), _color(std::move(color)), _onLeftPress(std::move(onLeftPress)) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), _color); }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && _onLeftPress) {
            _onLeftPress();
            return;
        }
        // Anything else stays with whatever the screen does with it; a backdrop never passes clicks through.
        event->setAccepted(!_onLeftPress);
    }

private:
    QColor _color;
    std::function<void()> _onLeftPress;
};

int cardHeight(QWidget* card, int width) {
    return card->layout()->hasHeightForWidth() ? card->layout()->totalHeightForWidth(width) : card->sizeHint().height();
}

} // namespace

ScreensaverScreen::ScreensaverScreen(ScreensaverController& controller, ScreenLifecycle& lifecycle,
                                     bool suppressOnboarding, QWidget* parent)
    : QWidget(parent), _controller(controller), _lifecycle(lifecycle), _suppressOnboarding(suppressOnboarding),
      _filePicker(std::make_unique<FilePickerService>()), _focusNode(this), _lastMode(lifecycle.mode()) {
    setObjectName(QStringLiteral("screensaverScreen"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, gallery::black);
    setPalette(black);
    setMouseTracking(true);
    _focusNode->setFocusPolicy(Qt::StrongFocus);
    _createLayers();

    connect(&_controller, &ScreensaverController::changed, this, &ScreensaverScreen::_onControllerUpdate);
    if (_lifecycle.hasPendingSettingsRequest()) {
        _settingsOpen = true;
        _lifecycle.consumeSettingsRequest();
    }
    if (_lifecycle.hasPendingAboutRequest()) {
        _aboutOpen = !_settingsOpen;
        _lifecycle.consumeAboutRequest();
    }
    connect(_lifecycle.notifier(), SIGNAL(changed()), this, SLOT(_onLifecycleUpdate()));
    _rebuild();
    _requestKeyboardFocus();
}

ScreensaverScreen::~ScreensaverScreen() {
    if (_watchedWindow) {
        _watchedWindow->removeEventFilter(this);
    }
    // The panel reads the picker while it lives.
    delete _panel;
}

void ScreensaverScreen::setFilePickerService(std::unique_ptr<FilePickerService> picker) {
    if (!picker) {
        return;
    }
    // The open panel holds the old picker; a fresh one takes the new.
    _dropPanel();
    _filePicker = std::move(picker);
    _rebuild();
}

bool ScreensaverScreen::_isScreensaverMode() const {
    return _lifecycle.mode() == DesktopAppMode::screensaver;
}

bool ScreensaverScreen::_onboardingSuppressed() const {
    return _suppressOnboarding || _isScreensaverMode();
}

bool ScreensaverScreen::isPreviewBarVisible() const {
    return !_isScreensaverMode() && !_overlayOpen();
}

bool ScreensaverScreen::isWelcomeCardVisible() const {
    return !_suppressOnboarding && isPreviewBarVisible() && !_controller.settings().onboardingCompleted;
}

ScreenOrientation ScreensaverScreen::_orientationForSize(const QSizeF& size) {
    return orientationForSize(size.width(), size.height());
}

// --- building ---

void ScreensaverScreen::_createLayers() {
    // 1. The painting; clicks and moves fall through to the screen.
    _canvasView = new CrossFadeFrameView(this);
    _upcomingTimer.setSingleShot(true);
    connect(&_upcomingTimer, &QTimer::timeout, this, [this] {
        _upcomingDue = true;
        _composeUpcomingIfDue();
    });
    connect(_canvasView, &CrossFadeFrameView::fadeFinished, this, &ScreensaverScreen::_composeUpcomingIfDue);
    _canvasView->setAttribute(Qt::WA_TransparentForMouseEvents);

    // 2. Start and settings.
    _previewBar = new QWidget(this);
    _previewBar->setObjectName(QStringLiteral("previewBar"));
    auto* bar = new QHBoxLayout(_previewBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(10);
    _startButton = new GalleryCircleButton(Glyph::fullscreen, hudDiameter, 20, _previewBar);
    _startButton->setObjectName(QStringLiteral("startButton"));
    _settingsButton = new GalleryCircleButton(Glyph::gear, hudDiameter, 20, _previewBar);
    _settingsButton->setObjectName(QStringLiteral("settingsButton"));
    bar->addWidget(_startButton);
    bar->addWidget(_settingsButton);
    connect(_startButton, &QAbstractButton::clicked, this, [this] { _lifecycle.enterScreensaverMode(); });
    connect(_settingsButton, &QAbstractButton::clicked, this, [this] { _completeOnboarding(true); });

    // 3. Status line.
    _statusLine = new QLabel(this);
    _statusLine->setObjectName(QStringLiteral("statusLine"));
    _statusLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    _statusLine->setFont(gallery::serifFont(13));
    _statusLine->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(14, 13, 12, 215);"
                                              " border: 1px solid rgba(201, 164, 96, 120); border-radius: 15px;"
                                              " padding: 6px 16px; }")
                                   .arg(gallery::ivory.name()));

    // 4. Welcome card.
    _welcomeCard = new GalleryNoticeCard(welcomeCardMaxWidth, this);
    _welcomeCard->setObjectName(QStringLiteral("welcomeCard"));
    connect(_welcomeCard, &GalleryNoticeCard::secondaryClicked, this, [this] { _completeOnboarding(true); });
    connect(_welcomeCard, &GalleryNoticeCard::primaryClicked, this, [this] { _completeOnboarding(); });
    _addMuseumOffer();

    // 5. Update banner.
    _updateBanner = new GalleryNoticeCard(updateBannerMaxWidth, this);
    _updateBanner->setObjectName(QStringLiteral("updateBanner"));
    connect(_updateBanner, &GalleryNoticeCard::secondaryClicked, this, [this] { _lifecycle.dismissUpdate(); });
    connect(_updateBanner, &GalleryNoticeCard::primaryClicked, this, [this] { _lifecycle.openDownloadPage(); });

    // 6. Forced update: nothing beneath it can be reached, and there is no way to dismiss it.
    _forcedUpdate = new Backdrop(QColor(0, 0, 0, 242), {}, this);
    _forcedUpdate->setObjectName(QStringLiteral("forcedUpdate"));
    _forcedCard = new GalleryNoticeCard(forcedUpdateCardMaxWidth, _forcedUpdate);
    _forcedCard->setObjectName(QStringLiteral("forcedUpdateCard"));
    _forcedCard->setPrimaryFullWidth(true);
    connect(_forcedCard, &GalleryNoticeCard::primaryClicked, this, [this] { _lifecycle.openDownloadPage(); });

    // 7. Navigation arrows.
    _navBar = new QWidget(this);
    _navBar->setObjectName(QStringLiteral("navigationArrows"));
    auto* nav = new QHBoxLayout(_navBar);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(16);
    // The painting's own buttons flank the arrows: hide it for good on the left, a favourite on the right. Made in
    // reading order, which is the order Tab visits them.
    _hideButton = new GalleryCircleButton(Glyph::hide, hudDiameter, 20, _navBar);
    _hideButton->setObjectName(QStringLiteral("hideButton"));
    auto* previous = _previousButton = new GalleryCircleButton(Glyph::chevronLeft, navDiameter, 24, _navBar);
    previous->setObjectName(QStringLiteral("previousArrow"));
    auto* next = _nextButton = new GalleryCircleButton(Glyph::chevronRight, navDiameter, 24, _navBar);
    next->setObjectName(QStringLiteral("nextArrow"));
    _favouriteButton = new GalleryCircleButton(Glyph::heart, hudDiameter, 20, _navBar);
    _favouriteButton->setObjectName(QStringLiteral("favouriteButton"));
    nav->addWidget(_hideButton, 0, Qt::AlignVCenter);
    nav->addWidget(previous);
    nav->addWidget(next);
    nav->addWidget(_favouriteButton, 0, Qt::AlignVCenter);
    _aboutButton = new GalleryCircleButton(Glyph::info, hudDiameter, 20, _navBar);
    _aboutButton->setObjectName(QStringLiteral("aboutButton"));
    nav->addWidget(_aboutButton, 0, Qt::AlignVCenter);
    connect(_aboutButton, &QAbstractButton::clicked, this, [this] { _setAboutOpen(true); });
    connect(previous, &QAbstractButton::clicked, this, [this] { _controller.previousArtwork(); });
    connect(next, &QAbstractButton::clicked, this, [this] { _controller.nextArtwork(); });
    connect(_hideButton, &QAbstractButton::clicked, this,
            [this] { runPresentationAction(_controller, PresentationAction::hideArtwork, _texts.get()); });
    connect(_favouriteButton, &QAbstractButton::clicked, this,
            [this] { runPresentationAction(_controller, PresentationAction::toggleFavourite, _texts.get()); });

    // 8. The scrim under the settings panel; the panel itself is made when it opens.
    _scrim = new Backdrop(
        QColor(0, 0, 0, 138), [this] { _setSettingsOpen(false); }, this);
    _scrim->setObjectName(QStringLiteral("settingsScrim"));

    // 9. "About this painting", over its own scrim.
    _aboutScrim = new Backdrop(
        QColor(0, 0, 0, 138), [this] { _setAboutOpen(false); }, this);
    _aboutScrim->setObjectName(QStringLiteral("aboutScrim"));
    _aboutCard = new AboutCard(this);
    connect(_aboutCard, &AboutCard::closeRequested, this, [this] { _setAboutOpen(false); });
    connect(_aboutCard, &AboutCard::openPageRequested, this, [this](const QUrl& url) {
        _lifecycle.openMuseumPage(url);
        // The browser opens behind the show; leaving the show lets it be seen.
        if (_isScreensaverMode()) {
            _requestExit();
        } else {
            _setAboutOpen(false);
        }
    });

    // Loading covers everything and takes every click.
    _loadingView = new Backdrop(gallery::black, {}, this);
    _loadingView->setObjectName(QStringLiteral("loadingView"));
    auto* loading = new QVBoxLayout(_loadingView);
    loading->addWidget(new BrassProgressRing(44, _loadingView), 0, Qt::AlignCenter);

    for (QWidget* layer : std::initializer_list<QWidget*>{_previewBar, _statusLine, _welcomeCard, _updateBanner,
                                                          _forcedUpdate, _navBar, _scrim, _aboutScrim, _aboutCard}) {
        layer->hide();
    }
}

// A switch on the welcome card that turns every museum on at once: nothing is fetched before this "yes".
void ScreensaverScreen::_addMuseumOffer() {
    CollectionManager* collections = _controller.collections();
    if (!collections) {
        return;
    }
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("welcomeMuseums"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(14);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    _welcomeMuseumsTitle = new QLabel(row);
    _welcomeMuseumsTitle->setFont(gallery::serifFont(14, QFont::DemiBold));
    _welcomeMuseumsTitle->setStyleSheet(QStringLiteral("color: %1;").arg(gallery::ivory.name()));
    _welcomeMuseumsTitle->setWordWrap(true);
    _welcomeMuseumsDesc = new QLabel(row);
    _welcomeMuseumsDesc->setFont(gallery::serifFont(12));
    _welcomeMuseumsDesc->setStyleSheet(QStringLiteral("color: %1;").arg(gallery::softGrey.name()));
    _welcomeMuseumsDesc->setWordWrap(true);
    texts->addWidget(_welcomeMuseumsTitle);
    texts->addWidget(_welcomeMuseumsDesc);
    layout->addLayout(texts, 1);
    _welcomeMuseums = new GallerySwitch(row);
    _welcomeMuseums->describeBy(_welcomeMuseumsTitle, _welcomeMuseumsDesc);
    _welcomeMuseums->setObjectName(QStringLiteral("welcomeMuseumsSwitch"));
    layout->addWidget(_welcomeMuseums, 0, Qt::AlignVCenter);
    _welcomeCard->addExtraRow(row);
    connect(_welcomeMuseums, &GallerySwitch::toggledByUser, this, [collections](bool on) {
        CollectionSettings settings = collections->settings();
        for (const QString& museum : museumIds()) {
            settings = settings.withMuseum(museum, on);
        }
        collections->setSettings(settings);
    });
    const auto show = [this, collections] { _welcomeMuseums->setOn(collections->settings().anyEnabled()); };
    connect(collections, &CollectionManager::changed, _welcomeMuseums, show);
    show();
}

void ScreensaverScreen::_applyTexts() {
    const AppLocalizations* t = _texts.get();
    if (!t) {
        return;
    }
    _startButton->setToolTip(t->previewStartScreensaverTooltip());
    _settingsButton->setToolTip(t->previewSettingsTooltip());
    _previousButton->setAccessibleName(t->previousArtworkButton());
    _nextButton->setAccessibleName(t->nextArtworkButton());
    _hideButton->setToolTip(t->previewHideTooltip());
    _hideButton->setAccessibleName(t->previewHideTooltip());
    _favouriteButton->setToolTip(t->previewFavouriteTooltip());
    _favouriteButton->setAccessibleName(t->previewFavouriteTooltip());
    _aboutButton->setToolTip(t->previewAboutTooltip());
    _aboutButton->setAccessibleName(t->previewAboutTooltip());
    _welcomeCard->setContent(Glyph::museum, t->onboardingTitle(), t->onboardingBody(), QString(),
                             t->onboardingOpenSettingsButton(), t->onboardingGotItButton());
    if (_welcomeMuseums) {
        _welcomeMuseumsTitle->setText(t->welcomeMuseumsTitle());
        _welcomeMuseumsDesc->setText(t->welcomeMuseumsDesc());
    }
}

void ScreensaverScreen::_buildSingleCanvas() {
    _canvasView->setFrame(_controller.currentArtwork(), _controller.settings());
    _canvasView->setShowRunning(_isScreensaverMode());
    // The canvas shape is known only once laid out; report it after this frame, never during it.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || _controller.isLoading()) {
            return;
        }
        const ScreenOrientation shape = _orientationForSize(_canvasView->size());
        if (shape != _controller.screenOrientation()) {
            _controller.updateScreenOrientation(shape);
        }
        _scheduleUpcoming();
    });
}

void ScreensaverScreen::_scheduleUpcoming() {
    const std::optional<Artwork> upcoming = _controller.upcomingArtwork();
    const std::optional<std::chrono::milliseconds> left = _controller.untilAutoCycle();
    // Paused, or nothing else to show: the painting changes only when asked, and is composed then.
    if (!upcoming || !left || upcoming->id == _controller.currentArtwork().id || _canvasView->size().isEmpty()) {
        _upcomingKey.clear();
        _upcomingTimer.stop();
        _upcomingDue = false;
        return;
    }
    const QSize size = _canvasView->size();
    const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                            .arg(upcoming->id)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatioF())
                            .arg(QString::fromStdString(_controller.settings().toJson().dump()));
    // Every settings change notifies; the frame is asked for once per painting, shape and settings.
    if (key == _upcomingKey) {
        return;
    }
    _upcomingKey = key;
    _upcomingDue = false;
    // Time enough for a decode and a compose of a 4K painting on a busy machine.
    constexpr std::chrono::milliseconds lead(3000);
    _upcomingTimer.start(std::max(std::chrono::milliseconds(0), *left - lead));
}

void ScreensaverScreen::_composeUpcomingIfDue() {
    // A fade holds two frames already; the next one waits until it is over.
    if (!_upcomingDue || _canvasView->isFading()) {
        return;
    }
    _upcomingDue = false;
    const std::optional<Artwork> upcoming = _controller.upcomingArtwork();
    // Paused meanwhile: nothing changes by itself, so nothing is worth holding ready.
    if (upcoming && upcoming->id != _controller.currentArtwork().id && _controller.untilAutoCycle()) {
        _canvasView->composeAhead(*upcoming, _controller.settings());
    }
}

void ScreensaverScreen::_rebuild() {
    std::shared_ptr<const AppLocalizations> texts = AppLocalizations::of(this);
    // A fresh table in the same language changes nothing on screen.
    const auto language = [](const std::shared_ptr<const AppLocalizations>& table) {
        return table ? table->languageCode() : QString();
    };
    const bool languageChanged = language(texts) != language(_texts) || !_textsApplied;
    _textsApplied = true;
    _texts = std::move(texts);
    if (languageChanged) {
        _applyTexts();
    }
    const bool hasTexts = _texts != nullptr;

    const bool loading = _controller.isLoading();
    _loadingView->setVisible(loading);
    if (loading) {
        _loadingView->raise();
        _layoutLayers();
        return;
    }

    _buildSingleCanvas();

    const bool showMode = _isScreensaverMode();
    const bool bar = isPreviewBarVisible();
    _previewBar->setVisible(bar && hasTexts);

    const std::optional<QString>& status = _controller.transientStatus();
    _statusLine->setVisible(status.has_value());
    if (status) {
        _statusLine->setText(*status);
    }

    _welcomeCard->setVisible(isWelcomeCardVisible() && hasTexts);

    const std::optional<UpdateInfo> update = _lifecycle.availableUpdate();
    const bool banner = bar && hasTexts && update && _lifecycle.shouldShowUpdateBanner();
    if (banner) {
        _updateBanner->setContent(Glyph::update, _texts->updateAvailableTitle(update->version),
                                  update->notes.isEmpty() ? _texts->updateForcedBody() : update->notes, QString(),
                                  _texts->updateDismissButton(), _texts->updateDownloadButton());
    }
    _updateBanner->setVisible(banner);

    const bool forced = hasTexts && update && update->forceUpdate;
    if (forced) {
        _forcedCard->setContent(Glyph::update, _texts->updateForcedTitle(),
                                update->notes.isEmpty() ? _texts->updateForcedBody() : update->notes, QString(),
                                QString(), _texts->updateDownloadButton());
    }
    _forcedUpdate->setVisible(forced);

    _navBar->setVisible(!showMode && !_overlayOpen());
    _favouriteButton->setGlyph(_controller.isFavourite(_controller.currentArtwork().id) ? Glyph::heartFilled
                                                                                        : Glyph::heart);

    _scrim->setVisible(_settingsOpen);
    if (_settingsOpen) {
        if (languageChanged && _panel) {
            // The panel is made anew in the new language; the keyboard keeps its place in it.
            const QList<QWidget*> stops = galleryFocusStops({_panel});
            _panelFocusToRestore = stops.indexOf(galleryStopFor(QApplication::focusWidget(), stops));
            _dropPanel();
        }
        if (!_panel) {
            _panel = new SettingsOverlay(
                _controller, _lifecycle, *_filePicker, [this] { _setSettingsOpen(false); }, this);
            _panel->setObjectName(QStringLiteral("settingsOverlay"));
        }
        _panel->refresh();
        _panel->show();
    } else {
        _dropPanel();
    }

    _aboutScrim->setVisible(_aboutOpen);
    _aboutCard->setVisible(_aboutOpen);
    if (_aboutOpen) {
        static const AppLocalizationsEn english;
        const Artwork current = _controller.currentArtwork();
        _aboutCard->setPainting(current, _controller.detailsFor(current), _texts ? *_texts : english);
    }

    // Later layers lie above earlier ones.
    for (QWidget* layer : std::initializer_list<QWidget*>{_canvasView, _previewBar, _statusLine, _welcomeCard,
                                                          _updateBanner, _forcedUpdate, _navBar, _scrim}) {
        layer->raise();
    }
    if (_panel) {
        _panel->raise();
    }
    _aboutScrim->raise();
    _aboutCard->raise();
    _loadingView->raise();

    setCursor(showMode && !_overlayOpen() ? Qt::BlankCursor : Qt::ArrowCursor);
    _layoutLayers();
    if (_panelFocusToRestore >= 0 && _panel) {
        const QList<QWidget*> stops = galleryFocusStops({_panel});
        if (_panelFocusToRestore < stops.size()) {
            stops.at(_panelFocusToRestore)->setFocus(Qt::OtherFocusReason);
        }
    }
    _panelFocusToRestore = -1;
}

void ScreensaverScreen::_dropPanel() {
    if (_panel) {
        // The request may come from one of the panel's own buttons, still on the stack.
        _panel->hide();
        _panel->deleteLater();
        _panel = nullptr;
    }
}

void ScreensaverScreen::_layoutLayers() {
    const QRect area = rect();
    _canvasView->setGeometry(area);
    _loadingView->setGeometry(area);
    _scrim->setGeometry(area);
    _aboutScrim->setGeometry(area);
    if (_aboutCard->isVisible()) {
        _aboutCard->setGeometry(_aboutCard->placementIn(area.size()));
    }
    _forcedUpdate->setGeometry(area);

    const QSize barSize = _previewBar->sizeHint();
    _previewBar->setGeometry(area.width() - edgeMargin - barSize.width(), edgeMargin, barSize.width(),
                             barSize.height());

    _statusLine->adjustSize();
    const int statusTop = _previewBar->isVisible() ? edgeMargin + barSize.height() + 12 : edgeMargin;
    _statusLine->move(area.width() - edgeMargin - _statusLine->width(), statusTop);

    const QSize navSize = _navBar->sizeHint();
    const QRect nav((area.width() - navSize.width()) / 2, area.height() - 28 - navSize.height(), navSize.width(),
                    navSize.height());
    _navBar->setGeometry(nav);

    // The banner keeps clear of the buttons at the top right.
    const int bannerWidth =
        std::max(0, std::min(updateBannerMaxWidth, area.width() - 2 * edgeMargin - barSize.width() - 16));
    const QRect banner(edgeMargin, edgeMargin, bannerWidth, cardHeight(_updateBanner, bannerWidth));
    _updateBanner->setGeometry(banner);

    const int welcomeWidth = std::max(0, std::min(welcomeCardMaxWidth, area.width() - 2 * edgeMargin));
    const int welcomeHeight = cardHeight(_welcomeCard, welcomeWidth);
    QRect welcome(edgeMargin, area.height() - edgeMargin - welcomeHeight, welcomeWidth, welcomeHeight);
    if (_navBar->isVisible() && welcome.intersects(nav)) {
        // In a narrow window the card sits above the arrows instead of under them, if the banner leaves room.
        QRect lifted = welcome;
        lifted.moveBottom(nav.top() - 12);
        if (!_updateBanner->isVisible() || !lifted.intersects(banner)) {
            welcome = lifted;
        } else if (welcome.right() + 16 + nav.width() <= area.width() - edgeMargin) {
            // No room above: the arrows step aside to the right of the card.
            _navBar->move(welcome.right() + 16, nav.top());
        }
    }
    _welcomeCard->setGeometry(welcome);

    const int forcedWidth = std::max(0, std::min(forcedUpdateCardMaxWidth, area.width() - 48));
    const int forcedHeight = cardHeight(_forcedCard, forcedWidth);
    _forcedCard->setGeometry((area.width() - forcedWidth) / 2, (area.height() - forcedHeight) / 2, forcedWidth,
                             forcedHeight);

    if (_panel) {
        _panel->setGeometry(_panel->placementIn(area.size()));
    }
}

void ScreensaverScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _layoutLayers();
    if (!_controller.isLoading()) {
        _buildSingleCanvas();
    }
}

void ScreensaverScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    _watchWindow();
    _rebuild();
    // Focus asked for while the window was still hidden went nowhere; without it the keys do nothing. The window
    // keeps a focus given before it is active for the moment it becomes active, so the first key of a show that
    // is still starting reaches the screen.
    _focusNode->setFocus(Qt::OtherFocusReason);
    _requestKeyboardFocus();
}

// Pointer presses and moves are watched where the window receives them, before any control under the pointer
// takes them, so a click on a button in the show still ends it.
void ScreensaverScreen::_watchWindow() {
    QWindow* handle = window()->windowHandle();
    if (handle == _watchedWindow) {
        return;
    }
    if (_watchedWindow) {
        _watchedWindow->removeEventFilter(this);
    }
    _watchedWindow = handle;
    if (handle) {
        handle->installEventFilter(this);
    }
}

bool ScreensaverScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched != _watchedWindow || !isVisible()) {
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF position = mapFromGlobal(mouse->globalPosition());
    if (!QRectF(rect()).contains(position)) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        _handlePointerDown(mouse->buttons());
    } else {
        _handlePointerMove(position);
    }
    return false;
}

QList<QWidget*> ScreensaverScreen::_focusLayers() const {
    if (_forcedUpdate->isVisible()) {
        return {_forcedUpdate};
    }
    if (_aboutOpen) {
        return {_aboutCard};
    }
    if (_settingsOpen) {
        return {_panel.data()};
    }
    // Reading order: the banner at the top left, the buttons at the top right, the welcome card, the arrows.
    return {_updateBanner, _previewBar, _welcomeCard, _navBar};
}

bool ScreensaverScreen::focusNextPrevChild(bool next) {
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const QList<QWidget*> stops = galleryFocusStops(_focusLayers());
    if (stops.isEmpty()) {
        _focusNode->setFocus(reason);
        return true;
    }
    const qsizetype at = stops.indexOf(galleryStopFor(QApplication::focusWidget(), stops));
    const qsizetype count = stops.size();
    const qsizetype target = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : -1) + count) % count;
    stops.at(target)->setFocus(reason);
    return true;
}

// --- listeners ---

void ScreensaverScreen::_onControllerUpdate() {
    _rebuild();
}

void ScreensaverScreen::_onLifecycleUpdate() {
    const DesktopAppMode mode = _lifecycle.mode();
    if (mode != _lastMode) {
        _lastMode = mode;
        // Going to the tray empties the cache; whatever was composed ahead is gone.
        _upcomingKey.clear();
        _upcomingTimer.stop();
        _upcomingDue = false;
        if (mode == DesktopAppMode::screensaver) {
            // A new show: its own pointer origin, its own exit, the painting alone.
            _firstPointerPosition.reset();
            _exitRequested = false;
            _settingsOpen = false;
            _aboutOpen = false;
        }
        _requestKeyboardFocus();
    }
    if (_lifecycle.hasPendingSettingsRequest()) {
        _settingsOpen = true;
        _aboutOpen = false;
        _lifecycle.consumeSettingsRequest();
    }
    if (_lifecycle.hasPendingAboutRequest()) {
        _aboutOpen = !_settingsOpen;
        _lifecycle.consumeAboutRequest();
    }
    _rebuild();
}

// --- input ---

void ScreensaverScreen::keyPressEvent(QKeyEvent* event) {
    if (!_handleKeyEvent(event)) {
        QWidget::keyPressEvent(event);
    }
}

bool ScreensaverScreen::_handleKeyEvent(QKeyEvent* event) {
    // Held keys act once; the layout's meaning of the key counts, not its position.
    if (event->type() != QEvent::KeyPress || event->isAutoRepeat()) {
        return false;
    }
    const bool showMode = _isScreensaverMode();
    if (_controller.isLoading()) {
        // Nothing to change yet; a show still loading ends as any other does.
        const int key = event->key();
        if (showMode && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Q)) {
            _requestExit();
            return true;
        }
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        if (_aboutOpen) {
            _setAboutOpen(false);
        } else if (_settingsOpen) {
            _setSettingsOpen(false);
        } else if (!showMode && !_suppressOnboarding && !_controller.settings().onboardingCompleted) {
            _completeOnboarding();
        } else if (showMode) {
            _requestExit();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (showMode && !_overlayOpen()) {
            _requestExit();
        }
        return true;
    case Qt::Key_S:
        if (!_onboardingSuppressed() && !_controller.settings().onboardingCompleted) {
            _completeOnboarding();
        }
        _setSettingsOpen(!_settingsOpen);
        return true;
    default:
        break;
    }
    // Every other key of the show is in the show's one table, shared with the secondary monitors.
    const std::optional<PresentationKey> entry = presentationKeyFor(event->key());
    if (!entry) {
        return false;
    }
    const PresentationAction action = entry->action;
    if (action == PresentationAction::showAbout) {
        _setAboutOpen(!_aboutOpen);
        return true;
    }
    if (action == PresentationAction::dismiss) {
        // Q: in the preview it does nothing.
        if (showMode) {
            _requestExit();
        }
        return true;
    }
    runPresentationAction(_controller, action, _texts.get());
    return true;
}

void ScreensaverScreen::_handlePointerDown(Qt::MouseButtons buttons) {
    if (_controller.isLoading()) {
        // Only the show's own exit: a loading screen has no panel to open.
        if (_isScreensaverMode() && buttons == Qt::LeftButton) {
            _requestExit();
        }
        return;
    }
    if (buttons == Qt::RightButton) {
        _setSettingsOpen(!_settingsOpen);
        return;
    }
    if (!_overlayOpen() && _isScreensaverMode() && buttons == Qt::LeftButton) {
        _requestExit();
    }
}

void ScreensaverScreen::_handlePointerMove(const QPointF& position) {
    if (!_isScreensaverMode() || _overlayOpen()) {
        return;
    }
    if (!_firstPointerPosition) {
        _firstPointerPosition = position;
        return;
    }
    // Measured from the first position of the show, so slow drifting adds up.
    const QPointF delta = position - *_firstPointerPosition;
    if (std::hypot(delta.x(), delta.y()) > exitMovementThreshold) {
        _requestExit();
    }
}

void ScreensaverScreen::_requestExit() {
    // A burst of keys and movements asks once per show.
    if (_exitRequested) {
        return;
    }
    _exitRequested = true;
    _lifecycle.dismissScreensaver();
}

void ScreensaverScreen::_completeOnboarding(bool openSettings) {
    if (!_controller.settings().onboardingCompleted) {
        _controller.updateSettings(_controller.settings().copyWith({.onboardingCompleted = true}));
    }
    if (openSettings) {
        _settingsOpen = true;
        _rebuild();
    }
}

void ScreensaverScreen::_setAboutOpen(bool open) {
    if (_aboutOpen && !open) {
        _firstPointerPosition.reset();
    }
    _aboutOpen = open;
    if (open) {
        _dropPanel();
        _settingsOpen = false;
    }
    _rebuild();
    if (!open) {
        _requestKeyboardFocus();
    }
}

void ScreensaverScreen::_setSettingsOpen(bool open) {
    if (open) {
        _aboutOpen = false;
    }
    if (_settingsOpen && !open) {
        // The pointer moved freely while the panel was open; the show measures afresh from where it is now.
        _firstPointerPosition.reset();
    }
    _settingsOpen = open;
    _rebuild();
    if (!open) {
        _requestKeyboardFocus();
    }
}

void ScreensaverScreen::_requestKeyboardFocus() {
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) {
            _focusNode->setFocus(Qt::OtherFocusReason);
        }
    });
}

} // namespace velanto
