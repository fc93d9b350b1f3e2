// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"
#include "core/models/DisplayInfo.h"
#include "core/models/FrameSettings.h"
#include "l10n/AppLocalizations.h"

#include <QFuture>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace velanto {

class GalleryButton;
class FilePickerService;
class ScreenLifecycle;
class ScreensaverController;

// The settings panel over the painting. It keeps no state of its own: refresh() reads the controllers again,
// and every control writes one field of the settings at once.
class SettingsOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxPanelWidth = 600;
    static constexpr int maxPanelHeight = 760;
    static constexpr int outerMargin = 24;

    static constexpr std::array<int, 5> rotationSeconds{60, 180, 300, 600, 900};

    SettingsOverlay(ScreensaverController& controller, ScreenLifecycle& lifecycle, FilePickerService& filePicker,
                    std::function<void()> onClose, QWidget* parent = nullptr);
    ~SettingsOverlay() override;

    // The panel's rectangle, centred in an area of this size.
    QRect placementIn(const QSize& area) const;

public slots:
    // Shows the controllers' current state.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using Refresher = std::function<void()>;

    // Lays the sections out top to bottom. A section is one builder below and one line in _build(): it adds its
    // rows to the column and registers, in _refreshers, what it shows from the controllers.
    void _build();
    void _buildScrollingColumn();
    void _addHeader();
    void _addCurrentPainting();
    void _addDisplayMode();
    void _addIdleTimeout();
    void _addRotation();
    void _addMattedPicture();
    void _addSurfaceSwitches();
    void _addLightLevel();
    void _addScreenCare();
    void _addDisplayAndOrientation();
    void _addMyArtworks();
    void _addHiddenPaintings();
    void _addMuseumCollections();
    void _addDesktopAndSystem();
    void _addLanguage();
    void _addStartAndClose();
    void _addUpdates();

    QFuture<void> _pickAndImportFiles();
    QFuture<void> _pickAndImportFolder();

    // Row makers shared by the sections; each row is made in the scrolled content.
    void _addSection(const QString& title, bool dividerAbove = false);
    void _writeSettings(const FrameSettingsChanges& changes);
    QWidget* _sectionHeader(const QString& text);
    QLabel* _note(const QString& text, const QColor& color, int pixelSize = 13);
    QWidget* _switchRow(const QString& title, const QString& description, QLabel** descriptionLabel,
                        const std::function<bool()>& read, const std::function<void(bool)>& write,
                        const std::function<bool()>& enabled = {});
    QWidget* _divider();
    void _rebuildDisplayChips();
    // One row per personal image, each with its remove button; made anew when the images change.
    void _rebuildCustomList();
    void _removeCustomArtwork(const Artwork& artwork);

    template <typename T>
    QWidget* _choiceChips(const std::vector<std::pair<T, QString>>& choices, const std::function<T()>& current,
                          const std::function<void(T)>& write);
    QWidget* _buildSegmentedOption(ArtworkFitMode current,
                                   const std::vector<std::tuple<ArtworkFitMode, QString, QString>>& entries,
                                   const std::function<void(ArtworkFitMode)>& onSelected);

    ScreensaverController& _controller;
    ScreenLifecycle& _lifecycle;
    FilePickerService& _filePicker;
    std::function<void()> _onClose;
    std::shared_ptr<const AppLocalizations> _texts;

    QScrollArea* _scroll = nullptr;
    QWidget* _content = nullptr;
    QVBoxLayout* _column = nullptr;
    QWidget* _displayChips = nullptr;
    QList<DisplayInfo> _shownDisplays;
    QWidget* _customList = nullptr;
    QStringList _shownCustomIds;
    std::vector<Refresher> _refreshers;
};

} // namespace velanto
