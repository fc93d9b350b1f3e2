// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/FrameSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velanto {

const FrameSettings& FrameSettings::defaults() {
    static const FrameSettings record;
    return record;
}

std::optional<QTime> clockTimeFromText(const QString& text) {
    // Exactly two digits, a colon and two digits: "7:00" or "07:00:00" would be read differently elsewhere.
    if (text.size() != 5 || text[2] != u':') {
        return std::nullopt;
    }
    const QTime time = QTime::fromString(text, QStringLiteral("HH:mm"));
    return time.isValid() ? std::optional(time) : std::nullopt;
}

FrameSettings FrameSettings::copyWith(const FrameSettingsChanges& c) const {
    FrameSettings s = *this;
    s.bezelStyle = c.bezelStyle.value_or(bezelStyle);
    s.matStyle = c.matStyle.value_or(matStyle);
    s.fitMode = c.fitMode.value_or(fitMode);
    s.showMuseumPlaque = c.showMuseumPlaque.value_or(showMuseumPlaque);
    s.enableCanvasTexture = c.enableCanvasTexture.value_or(enableCanvasTexture);
    s.enableAmbientDimming = c.enableAmbientDimming.value_or(enableAmbientDimming);
    s.autoCycleSeconds = c.autoCycleSeconds.value_or(autoCycleSeconds);
    s.idleTimeoutMinutes = c.idleTimeoutMinutes.value_or(idleTimeoutMinutes);
    s.matteDimmingFactor = c.matteDimmingFactor.value_or(matteDimmingFactor);
    s.lockOnExit = c.lockOnExit.value_or(lockOnExit);
    s.localeCode = c.clearLocaleCode ? std::nullopt : (c.localeCode ? c.localeCode : localeCode);
    s.monitorMode = c.monitorMode.value_or(monitorMode);
    s.selectedDisplayId =
        c.clearSelectedDisplayId ? std::nullopt : (c.selectedDisplayId ? c.selectedDisplayId : selectedDisplayId);
    s.dualMonitorPairing = c.dualMonitorPairing.value_or(dualMonitorPairing);
    s.orientationPreference = c.orientationPreference.value_or(orientationPreference);
    s.onboardingCompleted = c.onboardingCompleted.value_or(onboardingCompleted);
    s.dismissedUpdateVersion = c.dismissedUpdateVersion ? c.dismissedUpdateVersion : dismissedUpdateVersion;
    s.quietHoursEnabled = c.quietHoursEnabled.value_or(quietHoursEnabled);
    s.quietHoursStart = c.quietHoursStart.value_or(quietHoursStart);
    s.quietHoursEnd = c.quietHoursEnd.value_or(quietHoursEnd);
    s.batteryMinimumPercent = c.batteryMinimumPercent.value_or(batteryMinimumPercent);
    s.pauseOnBattery = c.pauseOnBattery.value_or(pauseOnBattery);
    return s;
}

Json FrameSettings::toJson() const {
    Json j = Json::object();
    j["bezelStyle"] = std::string(enumName(bezelStyle));
    j["matStyle"] = std::string(enumName(matStyle));
    j["fitMode"] = std::string(enumName(fitMode));
    j["frameThickness"] = frameThickness;
    j["matWidth"] = matWidth;
    j["showMuseumPlaque"] = showMuseumPlaque;
    j["enableCanvasTexture"] = enableCanvasTexture;
    j["enableAmbientDimming"] = enableAmbientDimming;
    j["autoCycleSeconds"] = autoCycleSeconds;
    j["idleTimeoutMinutes"] = idleTimeoutMinutes;
    j["matteDimmingFactor"] = matteDimmingFactor;
    j["lockOnExit"] = lockOnExit;
    if (localeCode) {
        j["localeCode"] = toUtf8(*localeCode);
    }
    j["monitorMode"] = std::string(enumName(monitorMode));
    if (selectedDisplayId) {
        j["selectedDisplayId"] = toUtf8(*selectedDisplayId);
    }
    j["dualMonitorPairing"] = std::string(enumName(dualMonitorPairing));
    j["orientationPreference"] = std::string(enumName(orientationPreference));
    j["onboardingCompleted"] = onboardingCompleted;
    if (dismissedUpdateVersion) {
        j["dismissedUpdateVersion"] = toUtf8(*dismissedUpdateVersion);
    }
    // Keys added later are written only when they differ from the default, so a file of someone who never
    // touched them keeps its earlier form.
    const FrameSettings& d = defaults();
    if (quietHoursEnabled != d.quietHoursEnabled) {
        j["quietHoursEnabled"] = quietHoursEnabled;
    }
    if (quietHoursStart != d.quietHoursStart) {
        j["quietHoursStart"] = toUtf8(quietHoursStart);
    }
    if (quietHoursEnd != d.quietHoursEnd) {
        j["quietHoursEnd"] = toUtf8(quietHoursEnd);
    }
    if (batteryMinimumPercent != d.batteryMinimumPercent) {
        j["batteryMinimumPercent"] = batteryMinimumPercent;
    }
    if (pauseOnBattery != d.pauseOnBattery) {
        j["pauseOnBattery"] = pauseOnBattery;
    }
    return j;
}

namespace {

// Only a JSON integer from the allowed list counts; anything else is 3.
int _parseIdleTimeoutMinutes(const Json& value) {
    if (!value.is_number_integer()) {
        return 3;
    }
    // Unsigned and signed JSON integers both land here; anything out of int range is simply not allowed.
    const bool isUnsigned = value.is_number_unsigned();
    const auto asUnsigned = isUnsigned ? value.get<std::uint64_t>() : 0;
    const auto asSigned = isUnsigned ? 0 : value.get<std::int64_t>();
    for (int allowed : allowedIdleTimeoutMinutes) {
        if (isUnsigned ? asUnsigned == static_cast<std::uint64_t>(allowed) : asSigned == allowed) {
            return allowed;
        }
    }
    return 3;
}

// A JSON integer from the allowed list, else the default.
int _parseBatteryMinimumPercent(const Json& value) {
    if (!value.is_number_integer()) {
        return FrameSettings::defaults().batteryMinimumPercent;
    }
    for (int allowed : allowedBatteryMinimumPercents) {
        if (value.is_number_unsigned() ? value.get<std::uint64_t>() == static_cast<std::uint64_t>(allowed)
                                       : value.get<std::int64_t>() == allowed) {
            return allowed;
        }
    }
    return FrameSettings::defaults().batteryMinimumPercent;
}

// A time of day in its stored form, else the default.
QString _parseClockTime(const Json& object, const char* key, const QString& fallback) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return fallback;
    }
    const QString text = QString::fromStdString(it->get<std::string>());
    return clockTimeFromText(text) ? text : fallback;
}

// A boolean under a newer key; anything else is the default, so a bad value there never costs the whole file.
bool _parseNewBool(const Json& object, const char* key, bool fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Drops the fraction; values beyond int's range are held at its ends rather than overflowing.
int truncateToInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    const double t = std::trunc(v);
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(t);
}

} // namespace

std::optional<FrameSettings> FrameSettings::fromJson(const Json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    FrameSettings s;
    s.bezelStyle = enumFromJson(object, "bezelStyle", s.bezelStyle);
    s.matStyle = enumFromJson(object, "matStyle", s.matStyle);
    s.fitMode = enumFromJson(object, "fitMode", s.fitMode);
    s.monitorMode = enumFromJson(object, "monitorMode", s.monitorMode);
    s.dualMonitorPairing = enumFromJson(object, "dualMonitorPairing", s.dualMonitorPairing);
    s.orientationPreference = enumFromJson(object, "orientationPreference", s.orientationPreference);

    using namespace json_read;
    double cycle = s.autoCycleSeconds;
    const bool ok =
        number(object, "frameThickness", s.frameThickness) && number(object, "matWidth", s.matWidth) &&
        number(object, "matteDimmingFactor", s.matteDimmingFactor) && number(object, "autoCycleSeconds", cycle) &&
        boolean(object, "showMuseumPlaque", s.showMuseumPlaque) &&
        boolean(object, "enableCanvasTexture", s.enableCanvasTexture) &&
        boolean(object, "enableAmbientDimming", s.enableAmbientDimming) &&
        boolean(object, "lockOnExit", s.lockOnExit) && boolean(object, "onboardingCompleted", s.onboardingCompleted) &&
        optionalText(object, "localeCode", s.localeCode) &&
        optionalText(object, "selectedDisplayId", s.selectedDisplayId) &&
        optionalText(object, "dismissedUpdateVersion", s.dismissedUpdateVersion);
    if (!ok) {
        return std::nullopt;
    }
    // An integer above 2^53 read through a double stays exact enough: only the integer part matters.
    const auto it = object.find("autoCycleSeconds");
    if (it != object.end() && it->is_number_integer()) {
        s.autoCycleSeconds =
            it->is_number_unsigned()
                ? static_cast<int>(std::min<std::uint64_t>(it->get<std::uint64_t>(), std::numeric_limits<int>::max()))
                : truncateToInt(static_cast<double>(it->get<std::int64_t>()));
    } else {
        s.autoCycleSeconds = truncateToInt(cycle);
    }
    const auto idle = object.find("idleTimeoutMinutes");
    s.idleTimeoutMinutes = idle == object.end() ? 3 : _parseIdleTimeoutMinutes(*idle);
    s.quietHoursEnabled = _parseNewBool(object, "quietHoursEnabled", s.quietHoursEnabled);
    s.quietHoursStart = _parseClockTime(object, "quietHoursStart", s.quietHoursStart);
    s.quietHoursEnd = _parseClockTime(object, "quietHoursEnd", s.quietHoursEnd);
    const auto battery = object.find("batteryMinimumPercent");
    if (battery != object.end()) {
        s.batteryMinimumPercent = _parseBatteryMinimumPercent(*battery);
    }
    s.pauseOnBattery = _parseNewBool(object, "pauseOnBattery", s.pauseOnBattery);
    return s;
}

} // namespace velanto
