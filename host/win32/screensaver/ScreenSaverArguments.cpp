// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ScreenSaverArguments.h"

#include <cwctype>
#include <optional>

namespace velanto::win32 {

namespace {

std::optional<std::uintptr_t> windowNumber(const std::wstring& text) {
    if (text.empty() || text.size() > 20) {
        return std::nullopt;
    }
    std::uintptr_t value = 0;
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uintptr_t>(c - L'0');
    }
    return value;
}

} // namespace

ScreenSaverRequest parseScreenSaverArguments(const std::vector<std::wstring>& arguments) {
    if (arguments.empty()) {
        return {ScreenSaverMode::configure, 0};
    }
    const std::wstring& first = arguments.front();
    if (first.size() < 2 || (first[0] != L'/' && first[0] != L'-')) {
        return {ScreenSaverMode::none, 0};
    }
    const wchar_t letter = static_cast<wchar_t>(std::towlower(first[1]));
    // The window number follows a colon in the same argument or comes as the next one.
    std::optional<std::uintptr_t> window;
    if (first.size() > 2) {
        if (first[2] != L':') {
            return {ScreenSaverMode::none, 0};
        }
        window = windowNumber(first.substr(3));
    } else if (arguments.size() > 1) {
        window = windowNumber(arguments[1]);
    }
    switch (letter) {
    case L's':
        return {ScreenSaverMode::show, 0};
    case L'c':
        return {ScreenSaverMode::configure, window.value_or(0)};
    case L'p':
        if (!window || *window == 0) {
            return {ScreenSaverMode::none, 0};
        }
        return {ScreenSaverMode::preview, *window};
    default:
        return {ScreenSaverMode::none, 0};
    }
}

std::vector<std::wstring> programArgumentsFor(ScreenSaverMode mode) {
    switch (mode) {
    case ScreenSaverMode::show:
        return {L"--screensaver", L"--oneshot"};
    case ScreenSaverMode::configure:
        return {};
    case ScreenSaverMode::preview:
    case ScreenSaverMode::none:
        break;
    }
    return {};
}

} // namespace velanto::win32
