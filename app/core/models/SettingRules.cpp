// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/SettingRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velanto::setting_rules {

namespace {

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

bool WholeNumber::read(const Json& object, const char* key, int& value) {
    double number = value;
    if (!json_read::number(object, key, number)) {
        return false;
    }
    // A 64-bit integer read through a double could round across int's ends; clamp the integer itself.
    const auto it = object.find(key);
    if (it != object.end() && it->is_number_unsigned()) {
        value = static_cast<int>(std::min<std::uint64_t>(it->get<std::uint64_t>(), std::numeric_limits<int>::max()));
    } else if (it != object.end() && it->is_number_integer()) {
        value = static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    } else {
        value = truncateToInt(number);
    }
    return true;
}

int integerFromList(const Json& object, const char* key, std::span<const int> allowed, int fallback) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) {
        return fallback;
    }
    // Signed and unsigned JSON integers both land here; anything out of int's range is simply not in the list.
    const bool isUnsigned = it->is_number_unsigned();
    const auto asUnsigned = isUnsigned ? it->get<std::uint64_t>() : 0;
    const auto asSigned = isUnsigned ? 0 : it->get<std::int64_t>();
    for (int candidate : allowed) {
        if (isUnsigned ? candidate >= 0 && asUnsigned == static_cast<std::uint64_t>(candidate)
                       : asSigned == candidate) {
            return candidate;
        }
    }
    return fallback;
}

} // namespace velanto::setting_rules
