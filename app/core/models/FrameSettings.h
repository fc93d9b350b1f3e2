// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Json.h"
#include "core/models/Orientation.h"

#include <QString>
#include <optional>

namespace velanto {

// Declaration order matters: the presentation controls cycle through these in this order.
enum class FrameBezelStyle { none, monitorBezel, walnut, oak, matteWhite, obsidianBlack };
enum class PassepartoutStyle { warmCream, modernWhite, antiqueGray, none };
enum class ArtworkFitMode { edgeToEdge, smartMat };
enum class MonitorSelectionMode { primaryOnly, selectedMonitor, allMonitors };
enum class DualMonitorPairingMode { independentByOrientation, sameArtwork };
enum class ArtworkOrientationPreference { autoMatchScreen, landscapeOnly, portraitOnly, all };

template <> struct EnumNames<FrameBezelStyle> {
    static constexpr std::array<std::string_view, 6> names{"none", "monitorBezel", "walnut",
                                                           "oak",  "matteWhite",   "obsidianBlack"};
};
template <> struct EnumNames<PassepartoutStyle> {
    static constexpr std::array<std::string_view, 4> names{"warmCream", "modernWhite", "antiqueGray", "none"};
};
template <> struct EnumNames<ArtworkFitMode> {
    static constexpr std::array<std::string_view, 2> names{"edgeToEdge", "smartMat"};
};
template <> struct EnumNames<MonitorSelectionMode> {
    static constexpr std::array<std::string_view, 3> names{"primaryOnly", "selectedMonitor", "allMonitors"};
};
template <> struct EnumNames<DualMonitorPairingMode> {
    static constexpr std::array<std::string_view, 2> names{"independentByOrientation", "sameArtwork"};
};
template <> struct EnumNames<ArtworkOrientationPreference> {
    static constexpr std::array<std::string_view, 4> names{"autoMatchScreen", "landscapeOnly", "portraitOnly", "all"};
};

// The arguments of FrameSettings::copyWith; a field left empty keeps the old value.
// Use with designated initialisers: settings.copyWith({.bezelStyle = FrameBezelStyle::oak}).
struct FrameSettingsChanges {
    std::optional<FrameBezelStyle> bezelStyle;
    std::optional<PassepartoutStyle> matStyle;
    std::optional<ArtworkFitMode> fitMode;
    std::optional<bool> showMuseumPlaque;
    std::optional<bool> enableCanvasTexture;
    std::optional<bool> enableAmbientDimming;
    std::optional<int> autoCycleSeconds;
    std::optional<int> idleTimeoutMinutes;
    std::optional<double> matteDimmingFactor;
    std::optional<bool> lockOnExit;
    std::optional<QString> localeCode;
    std::optional<MonitorSelectionMode> monitorMode;
    std::optional<QString> selectedDisplayId;
    std::optional<DualMonitorPairingMode> dualMonitorPairing;
    std::optional<ArtworkOrientationPreference> orientationPreference;
    std::optional<bool> onboardingCompleted;
    std::optional<QString> dismissedUpdateVersion;
    bool clearLocaleCode = false;
    bool clearSelectedDisplayId = false;
};

// Everything the user can set. A value: every change makes a new record through copyWith.
struct FrameSettings {
    FrameBezelStyle bezelStyle = FrameBezelStyle::none;
    PassepartoutStyle matStyle = PassepartoutStyle::warmCream;
    ArtworkFitMode fitMode = ArtworkFitMode::edgeToEdge;
    double frameThickness = 0.0;
    double matWidth = 0.0;
    bool showMuseumPlaque = false;
    bool enableCanvasTexture = true;
    bool enableAmbientDimming = true;
    int autoCycleSeconds = 300;
    int idleTimeoutMinutes = 3;
    double matteDimmingFactor = 0.85;
    bool lockOnExit = false;
    std::optional<QString> localeCode;
    MonitorSelectionMode monitorMode = MonitorSelectionMode::primaryOnly;
    std::optional<QString> selectedDisplayId;
    DualMonitorPairingMode dualMonitorPairing = DualMonitorPairingMode::independentByOrientation;
    ArtworkOrientationPreference orientationPreference = ArtworkOrientationPreference::autoMatchScreen;
    bool onboardingCompleted = false;
    std::optional<QString> dismissedUpdateVersion;

    // The shared default record.
    static const FrameSettings& defaults();

    FrameSettings copyWith(const FrameSettingsChanges& changes) const;
    Json toJson() const;
    // Yields a full record or nothing; never a partial one.
    static std::optional<FrameSettings> fromJson(const Json& object);

    bool operator==(const FrameSettings&) const = default;
};

inline constexpr std::array<int, 6> allowedIdleTimeoutMinutes{3, 5, 15, 30, 45, 60};

} // namespace velanto
