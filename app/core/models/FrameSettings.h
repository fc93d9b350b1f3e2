// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Json.h"
#include "core/models/Orientation.h"
#include "core/models/SettingRules.h"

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

inline constexpr std::array<int, 6> allowedIdleTimeoutMinutes{3, 5, 15, 30, 45, 60};
// Minutes of show after which the screen is turned off; 0 is never.
inline constexpr std::array<int, 5> allowedScreenOffMinutes{0, 15, 30, 60, 120};

// Every setting, declared once, in the order of its key in the stored file. A row is one of
//   SETTING(name, type, default, rule)             copyWith takes it as an argument of the same name
//   STORED(name, type, default, rule)              stored and passed on, but no copyWith argument
//   CLEARABLE(name, type, default, rule, flag)     an optional value that copyWith's boolean `flag` empties
// The name is also the JSON key; the rule (core/models/SettingRules.h) says how the key is read and written.
// A new setting is one more row at the end (older files simply lack its key and read its default); a type
// with a comma in it needs an alias first.
#define VELANTO_FRAME_SETTINGS(SETTING, STORED, CLEARABLE)                                                             \
    SETTING(bezelStyle, FrameBezelStyle, FrameBezelStyle::none, Name)                                                  \
    SETTING(matStyle, PassepartoutStyle, PassepartoutStyle::warmCream, Name)                                           \
    SETTING(fitMode, ArtworkFitMode, ArtworkFitMode::edgeToEdge, Name)                                                 \
    STORED(frameThickness, double, 0.0, Real)                                                                          \
    STORED(matWidth, double, 0.0, Real)                                                                                \
    SETTING(showMuseumPlaque, bool, false, Boolean)                                                                    \
    SETTING(enableCanvasTexture, bool, true, Boolean)                                                                  \
    SETTING(enableAmbientDimming, bool, true, Boolean)                                                                 \
    SETTING(autoCycleSeconds, int, 300, WholeNumber)                                                                   \
    SETTING(idleTimeoutMinutes, int, 3, OneOf<allowedIdleTimeoutMinutes>)                                              \
    SETTING(matteDimmingFactor, double, 0.85, Real)                                                                    \
    SETTING(lockOnExit, bool, false, Boolean)                                                                          \
    CLEARABLE(localeCode, std::optional<QString>, std::nullopt, OptionalText, clearLocaleCode)                         \
    SETTING(monitorMode, MonitorSelectionMode, MonitorSelectionMode::primaryOnly, Name)                                \
    CLEARABLE(selectedDisplayId, std::optional<QString>, std::nullopt, OptionalText, clearSelectedDisplayId)           \
    SETTING(dualMonitorPairing, DualMonitorPairingMode, DualMonitorPairingMode::independentByOrientation, Name)        \
    SETTING(orientationPreference, ArtworkOrientationPreference, ArtworkOrientationPreference::autoMatchScreen, Name)  \
    SETTING(onboardingCompleted, bool, false, Boolean)                                                                 \
    SETTING(dismissedUpdateVersion, std::optional<QString>, std::nullopt, OptionalText)                                \
    SETTING(protectFromBurnIn, bool, true, Boolean)                                                                    \
    SETTING(screenOffMinutes, int, 0, OneOf<allowedScreenOffMinutes>)

// A copyWith argument: empty keeps the old value. An optional setting is its own argument (no optional of an
// optional); emptying it takes its clear flag.
template <typename T> struct SettingArgument { using type = std::optional<T>; };
template <typename T> struct SettingArgument<std::optional<T>> { using type = std::optional<T>; };

#define VELANTO_SETTING_ARGUMENT(name, Type, ...) typename SettingArgument<Type>::type name;
#define VELANTO_SETTING_NO_ARGUMENT(...)
#define VELANTO_SETTING_CLEAR_FLAG(name, Type, fallback, Rule, flag) bool flag = false;

// The arguments of FrameSettings::copyWith; a field left empty keeps the old value.
// Use with designated initialisers: settings.copyWith({.bezelStyle = FrameBezelStyle::oak}).
struct FrameSettingsChanges {
    VELANTO_FRAME_SETTINGS(VELANTO_SETTING_ARGUMENT, VELANTO_SETTING_NO_ARGUMENT, VELANTO_SETTING_ARGUMENT)
    VELANTO_FRAME_SETTINGS(VELANTO_SETTING_NO_ARGUMENT, VELANTO_SETTING_NO_ARGUMENT, VELANTO_SETTING_CLEAR_FLAG)
};

#undef VELANTO_SETTING_ARGUMENT
#undef VELANTO_SETTING_NO_ARGUMENT
#undef VELANTO_SETTING_CLEAR_FLAG

#define VELANTO_SETTING_FIELD(name, Type, fallback, ...) Type name = fallback;

// Everything the user can set. A value: every change makes a new record through copyWith.
struct FrameSettings {
    VELANTO_FRAME_SETTINGS(VELANTO_SETTING_FIELD, VELANTO_SETTING_FIELD, VELANTO_SETTING_FIELD)

    // The shared default record.
    static const FrameSettings& defaults();

    FrameSettings copyWith(const FrameSettingsChanges& changes) const;
    Json toJson() const;
    // Yields a full record or nothing; never a partial one.
    static std::optional<FrameSettings> fromJson(const Json& object);

    bool operator==(const FrameSettings&) const = default;
};

#undef VELANTO_SETTING_FIELD

} // namespace velanto
