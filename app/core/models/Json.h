// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace velanto {

// Key order is part of the stored formats, so every JSON value of ours keeps insertion order.
using Json = nlohmann::ordered_json;

inline std::string toUtf8(const QString& s) {
    return s.toStdString();
}
inline QString fromUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

// Specialised next to each enumeration: the value names in declaration order.
template <typename E> struct EnumNames;

template <typename E> std::string_view enumName(E value) {
    const auto& names = EnumNames<E>::names;
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

// Exact, case-sensitive match on the name; anything else (absent, not a text, unknown) is the fallback.
template <typename E> E enumFromName(std::string_view name, E fallback) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return fallback;
}

template <typename E> E enumFromJson(const Json& object, const char* key, E fallback) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return fallback;
    }
    return enumFromName<E>(it->template get_ref<const std::string&>(), fallback);
}

template <typename E> QString enumQName(E value) {
    const std::string_view n = enumName(value);
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

// The deepest nesting of arrays and objects that our readers accept. Our own formats nest three levels; a
// document nested deeper is damaged or hostile, and writing it back or freeing it recursively could exhaust the
// stack.
inline constexpr int maxJsonDepth = 64;

// Parses outside data: a value, or a discarded one (is_discarded()) when the text is not JSON or nests deeper
// than maxJsonDepth. Never throws.
Json parseJsonBounded(std::string_view text);

namespace json_read {

// Readers for one key of an object. They return false when the value is present, not null and of the wrong
// type, which makes the whole record fail; absent and null leave `out` at its default.
bool optionalText(const Json& object, const char* key, std::optional<QString>& out);
bool text(const Json& object, const char* key, QString& out);
bool number(const Json& object, const char* key, double& out);
bool optionalNumber(const Json& object, const char* key, std::optional<double>& out);
bool boolean(const Json& object, const char* key, bool& out);

} // namespace json_read

} // namespace velanto
