// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/Json.h"

namespace velanto {

namespace {

// Brackets outside strings, counted before the parser builds anything. Exact for valid JSON; text that is not
// JSON is rejected by the parser anyway.
bool nestsWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > limit) {
                return false;
            }
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace

Json parseJsonBounded(std::string_view text) {
    if (!nestsWithin(text, maxJsonDepth)) {
        return Json(Json::value_t::discarded);
    }
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

} // namespace velanto

namespace velanto::json_read {

namespace {
const Json* present(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}
} // namespace

bool optionalText(const Json& object, const char* key, std::optional<QString>& out) {
    const Json* v = present(object, key);
    if (!v) {
        return true;
    }
    if (!v->is_string()) {
        return false;
    }
    out = fromUtf8(v->get_ref<const std::string&>());
    return true;
}

bool text(const Json& object, const char* key, QString& out) {
    std::optional<QString> value;
    if (!optionalText(object, key, value)) {
        return false;
    }
    if (value) {
        out = *value;
    }
    return true;
}

bool optionalNumber(const Json& object, const char* key, std::optional<double>& out) {
    const Json* v = present(object, key);
    if (!v) {
        return true;
    }
    if (!v->is_number()) {
        return false;
    }
    out = v->get<double>();
    return true;
}

bool number(const Json& object, const char* key, double& out) {
    std::optional<double> value;
    if (!optionalNumber(object, key, value)) {
        return false;
    }
    if (value) {
        out = *value;
    }
    return true;
}

bool boolean(const Json& object, const char* key, bool& out) {
    const Json* v = present(object, key);
    if (!v) {
        return true;
    }
    if (!v->is_boolean()) {
        return false;
    }
    out = v->get<bool>();
    return true;
}

} // namespace velanto::json_read
