// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Json.h"

#include <QString>
#include <optional>
#include <span>

namespace velanto::setting_rules {

// How one stored setting is read from and written to its JSON key. Each rule has
//   static bool read(const Json& object, const char* key, T& value);
//   static void write(Json& object, const char* key, const T& value);
// `value` arrives holding the setting's default, so a rule that falls back leaves it alone. read returns false
// only for a present, non-null value of the wrong JSON type, which makes the whole record fail; a rule that
// must never fail the record (a damaged choice should not cost the user every other setting) falls back instead.

// An enumeration by its value name; an unknown name, another type or null keeps the default.
struct Name {
    template <typename E> static bool read(const Json& object, const char* key, E& value) {
        value = enumFromJson(object, key, value);
        return true;
    }
    template <typename E> static void write(Json& object, const char* key, E value) {
        object[key] = std::string(enumName(value));
    }
};

// Any JSON number, kept and written as a real, so 1.0 stays 1.0 in the file.
struct Real {
    static bool read(const Json& object, const char* key, double& value) {
        return json_read::number(object, key, value);
    }
    static void write(Json& object, const char* key, double value) { object[key] = value; }
};

// Any JSON number with its fraction dropped (299.9 is 299); beyond int's range it is held at its ends.
struct WholeNumber {
    static bool read(const Json& object, const char* key, int& value);
    static void write(Json& object, const char* key, int value) { object[key] = value; }
};

// A JSON integer found in `allowed`; anything else (a real such as 5.0, another integer, a text) keeps the
// default and never fails the record.
int integerFromList(const Json& object, const char* key, std::span<const int> allowed, int fallback);
template <const auto& allowed> struct OneOf {
    static bool read(const Json& object, const char* key, int& value) {
        value = integerFromList(object, key, allowed, value);
        return true;
    }
    static void write(Json& object, const char* key, int value) { object[key] = value; }
};

struct Boolean {
    static bool read(const Json& object, const char* key, bool& value) {
        return json_read::boolean(object, key, value);
    }
    static void write(Json& object, const char* key, bool value) { object[key] = value; }
};

// A text that may be absent; absent values write no key at all.
struct OptionalText {
    static bool read(const Json& object, const char* key, std::optional<QString>& value) {
        return json_read::optionalText(object, key, value);
    }
    static void write(Json& object, const char* key, const std::optional<QString>& value) {
        if (value) {
            object[key] = toUtf8(*value);
        }
    }
};

} // namespace velanto::setting_rules
