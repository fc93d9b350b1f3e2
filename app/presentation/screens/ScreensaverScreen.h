// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/DesktopAppMode.h"
#include "core/models/Orientation.h"
#include "l10n/AppLocalizations.h"

#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;

namespace velanto {

class AboutCard;
class CrossFadeFrameView;
class GalleryCircleButton;
class GalleryNoticeCard;
class GallerySwitch;
class FilePickerService;
class ScreenLifecycle;
class ScreensaverController;
class SettingsOverlay;

// The one screen of the main process: the framed painting with its controls in the preview window, and the
// painting alone in the fullscreen show, where a decisive key, click or movement ends the show. It owns no
// playback state; it shows what the two controllers hold and turns input into their operations.
class ScreensaverScreen : public QWidget {
    Q_OBJECT
public:
    // Straight-line distance from the first pointer position of a show beyond which the show ends.
    static constexpr double exitMovementThreshold = 45.0;
    static constexpr int welcomeCardMaxWidth = 410;
    static constexpr int updateBannerMaxWidth = 430;
    static constexpr int forcedUpdateCardMaxWidth = 440;

    ScreensaverScreen(ScreensaverController& controller, ScreenLifecycle& lifecycle, bool suppressOnboarding,
                      QWidget* parent = nullptr);
    ~ScreensaverScreen() override;

    // The picker the settings panel imports through; a default one runs the desktop's own dialogs.
    void setFilePickerService(std::unique_ptr<FilePickerService> picker);

    bool isSettingsOpen() const { return _settingsOpen; }
    bool isAboutOpen() const { return _aboutOpen; }
    AboutCard* aboutCard() const { return _aboutCard; }
    bool isPreviewBarVisible() const;
    bool isWelcomeCardVisible() const;

    SettingsOverlay* settingsOverlay() const { return _panel; }
    CrossFadeFrameView* frameView() const { return _canvasView; }
    GalleryNoticeCard* welcomeCard() const { return _welcomeCard; }
    // The welcome card's "yes" to the museum collections; none when the program runs without them.
    GallerySwitch* welcomeMuseumsSwitch() const { return _welcomeMuseums; }
    GalleryNoticeCard* updateBanner() const { return _updateBanner; }
    GalleryNoticeCard* forcedUpdateCard() const { return _forcedCard; }
    QWidget* forcedUpdateScreen() const { return _forcedUpdate; }
    QWidget* previewBar() const { return _previewBar; }
    QWidget* navigationArrows() const { return _navBar; }
    GalleryCircleButton* hideButton() const { return _hideButton; }
    GalleryCircleButton* favouriteButton() const { return _favouriteButton; }
    GalleryCircleButton* aboutButton() const { return _aboutButton; }
    QWidget* scrim() const { return _scrim; }
    QLabel* statusLine() const { return _statusLine; }
    QWidget* loadingView() const { return _loadingView; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab go round the controls of what is in front: the forced update, else the open panel, else
    // the preview's cards, buttons and arrows. With none of them, the screen keeps the focus.
    bool focusNextPrevChild(bool next) override;

private slots:
    void _onControllerUpdate();
    void _onLifecycleUpdate();

private:
    bool _isScreensaverMode() const;
    bool _onboardingSuppressed() const;
    // Width / height below 0.9 is portrait, 2.5 or more ultrawide, anything else (a zero height too) landscape.
    static ScreenOrientation _orientationForSize(const QSizeF& size);
    bool _handleKeyEvent(QKeyEvent* event);
    void _handlePointerDown(Qt::MouseButtons buttons);
    void _handlePointerMove(const QPointF& position);
    void _requestExit();
    void _completeOnboarding(bool openSettings = false);
    void _requestKeyboardFocus();
    void _buildSingleCanvas();
    // Composes what comes next a little before the painting changes by itself, once no fade is running, so the next
    // painting fades in at once and the show holds its frame only for those moments.
    void _scheduleUpcoming();
    void _composeUpcomingIfDue();

    void _createLayers();
    void _addMuseumOffer();
    void _rebuild();
    void _layoutLayers();
    void _setSettingsOpen(bool open);
    void _setAboutOpen(bool open);
    // A panel or card over the painting takes the pointer: clicks and movement no longer end the show.
    bool _overlayOpen() const { return _settingsOpen || _aboutOpen; }
    void _dropPanel();
    void _applyTexts();
    void _watchWindow();
    QList<QWidget*> _focusLayers() const;

    ScreensaverController& _controller;
    ScreenLifecycle& _lifecycle;
    const bool _suppressOnboarding;
    std::unique_ptr<FilePickerService> _filePicker;

    // Keys reach the screen itself; every control under it leaves the focus alone.
    QWidget* const _focusNode;
    std::optional<QPointF> _firstPointerPosition;
    bool _exitRequested = false;
    // The painting, size and settings scheduled to be composed ahead, and when.
    QString _upcomingKey;
    QTimer _upcomingTimer;
    bool _upcomingDue = false;
    bool _settingsOpen = false;
    bool _aboutOpen = false;
    DesktopAppMode _lastMode;

    std::shared_ptr<const AppLocalizations> _texts;
    bool _textsApplied = false;
    QPointer<QWindow> _watchedWindow;

    CrossFadeFrameView* _canvasView = nullptr;
    QWidget* _previewBar = nullptr;
    GalleryCircleButton* _startButton = nullptr;
    GalleryCircleButton* _settingsButton = nullptr;
    QLabel* _statusLine = nullptr;
    GalleryNoticeCard* _welcomeCard = nullptr;
    GallerySwitch* _welcomeMuseums = nullptr;
    QLabel* _welcomeMuseumsTitle = nullptr;
    QLabel* _welcomeMuseumsDesc = nullptr;
    GalleryNoticeCard* _updateBanner = nullptr;
    QWidget* _forcedUpdate = nullptr;
    GalleryNoticeCard* _forcedCard = nullptr;
    QWidget* _navBar = nullptr;
    GalleryCircleButton* _previousButton = nullptr;
    GalleryCircleButton* _nextButton = nullptr;
    GalleryCircleButton* _hideButton = nullptr;
    GalleryCircleButton* _favouriteButton = nullptr;
    GalleryCircleButton* _aboutButton = nullptr;
    QWidget* _aboutScrim = nullptr;
    AboutCard* _aboutCard = nullptr;
    QWidget* _scrim = nullptr;
    QPointer<SettingsOverlay> _panel;
    QWidget* _loadingView = nullptr;
    // Where the keyboard was in a panel that a change of language rebuilt; -1 when it was elsewhere.
    qsizetype _panelFocusToRestore = -1;
};

} // namespace velanto
