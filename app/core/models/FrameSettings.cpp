// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/FrameSettings.h"

namespace velanto {

namespace {

template <typename T> void applyArgument(T& field, const std::optional<T>& argument) {
    if (argument) {
        field = *argument;
    }
}
template <typename T> void applyArgument(std::optional<T>& field, const std::optional<T>& argument) {
    if (argument) {
        field = argument;
    }
}

} // namespace

const FrameSettings& FrameSettings::defaults() {
    static const FrameSettings record;
    return record;
}

FrameSettings FrameSettings::copyWith(const FrameSettingsChanges& c) const {
    FrameSettings s = *this;
#define VELANTO_APPLY(name, ...) applyArgument(s.name, c.name);
#define VELANTO_KEEP(...)
#define VELANTO_APPLY_OR_CLEAR(name, Type, fallback, Rule, flag)                                                       \
    applyArgument(s.name, c.name);                                                                                     \
    if (c.flag) {                                                                                                      \
        s.name.reset();                                                                                                \
    }
    VELANTO_FRAME_SETTINGS(VELANTO_APPLY, VELANTO_KEEP, VELANTO_APPLY_OR_CLEAR)
#undef VELANTO_APPLY
#undef VELANTO_KEEP
#undef VELANTO_APPLY_OR_CLEAR
    return s;
}

Json FrameSettings::toJson() const {
    Json j = Json::object();
#define VELANTO_WRITE(name, Type, fallback, Rule, ...) setting_rules::Rule::write(j, #name, name);
    VELANTO_FRAME_SETTINGS(VELANTO_WRITE, VELANTO_WRITE, VELANTO_WRITE)
#undef VELANTO_WRITE
    return j;
}

std::optional<FrameSettings> FrameSettings::fromJson(const Json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    FrameSettings s;
#define VELANTO_READ(name, Type, fallback, Rule, ...)                                                                  \
    if (!setting_rules::Rule::read(object, #name, s.name)) {                                                           \
        return std::nullopt;                                                                                           \
    }
    VELANTO_FRAME_SETTINGS(VELANTO_READ, VELANTO_READ, VELANTO_READ)
#undef VELANTO_READ
    return s;
}

} // namespace velanto
