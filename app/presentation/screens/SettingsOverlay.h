// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/DisplayInfo.h"
#include "core/models/FrameSettings.h"
#include "core/models/Orientation.h"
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
class NativeDesktopFilePickerService;
class ScreenLifecycle;
class ScreensaverController;

// The matte light level: 0.65 to 1.0 in seven steps of 0.05. The thumb shows any stored factor, also one
// between two steps; a click or drag snaps to the nearest step.
class LightLevelSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr double minimum = 0.65;
    static constexpr double maximum = 1.0;
    static constexpr int divisions = 7;

    explicit LightLevelSlider(QWidget* parent = nullptr);
    void setValue(double value);
    double value() const { return _value; }
    // The step nearest to a horizontal position in this widget.
    double valueAt(double x) const;
    // Where the thumb's centre sits for a value.
    double positionOf(double value) const;
    QSize sizeHint() const override { return {320, 58}; }

signals:
    // A new step chosen by the user (never the value already shown).
    void valueChosen(double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void _choose(double x);
    double _value = 0.85;
};

// The settings panel over the painting. It keeps no state of its own: refresh() reads the controllers again,
// and every control writes one field of the settings at once.
class SettingsOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxPanelWidth = 600;
    static constexpr int maxPanelHeight = 760;
    static constexpr int outerMargin = 24;

    static constexpr std::array<int, 5> rotationSeconds{60, 180, 300, 600, 900};

    SettingsOverlay(ScreensaverController& controller, ScreenLifecycle& lifecycle,
                    NativeDesktopFilePickerService& filePicker, std::function<void()> onClose,
                    QWidget* parent = nullptr);
    ~SettingsOverlay() override;

    // The panel's rectangle, centred in an area of this size.
    QRect placementIn(const QSize& area) const;

    QFuture<void> _pickAndImportFiles();
    QFuture<void> _pickAndImportFolder();

    static QString _bezelLabel(const AppLocalizations& texts, FrameBezelStyle style);
    static QString _matLabel(const AppLocalizations& texts, PassepartoutStyle style);
    static QString _orientationPrefLabel(const AppLocalizations& texts, ArtworkOrientationPreference preference);
    static QString _orientationBadge(const AppLocalizations& texts, ScreenOrientation orientation);
    static QString _pairingLabel(const AppLocalizations& texts, DualMonitorPairingMode mode);
    static QString _monitorModeLabel(const AppLocalizations& texts, MonitorSelectionMode mode);
    static QString _rotationLabel(const AppLocalizations& texts, int seconds);
    static QString _displayChipLabel(const AppLocalizations& texts, const DisplayInfo& display);
    static QString _lightLevelName(const AppLocalizations& texts, double factor);

public slots:
    // Shows the controllers' current state.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using Refresher = std::function<void()>;

    void _build();
    void _writeSettings(const FrameSettingsChanges& changes);
    QWidget* _sectionHeader(const QString& text);
    QLabel* _note(const QString& text, const QColor& color, int pixelSize = 13);
    QWidget* _switchRow(const QString& title, const QString& description, QLabel** descriptionLabel,
                        const std::function<bool()>& read, const std::function<void(bool)>& write,
                        const std::function<bool()>& enabled = {});
    QWidget* _divider();
    void _rebuildDisplayChips();

    template <typename T>
    QWidget* _choiceChips(const std::vector<std::pair<T, QString>>& choices, const std::function<T()>& current,
                          const std::function<void(T)>& write);
    QWidget* _buildSegmentedOption(ArtworkFitMode current,
                                   const std::vector<std::tuple<ArtworkFitMode, QString, QString>>& entries,
                                   const std::function<void(ArtworkFitMode)>& onSelected);

    ScreensaverController& _controller;
    ScreenLifecycle& _lifecycle;
    NativeDesktopFilePickerService& _filePicker;
    std::function<void()> _onClose;
    std::shared_ptr<const AppLocalizations> _texts;

    QScrollArea* _scroll = nullptr;
    QWidget* _content = nullptr;
    QVBoxLayout* _column = nullptr;
    QWidget* _displayChips = nullptr;
    QList<DisplayInfo> _shownDisplays;
    std::vector<Refresher> _refreshers;
};

} // namespace velanto
