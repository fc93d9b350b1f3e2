// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/Json.h"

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

namespace velanto {

bool nestingWithin(std::string_view text, int limit) {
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
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace velanto
