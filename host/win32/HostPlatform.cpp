// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "HostPlatform.h"

// HostPlatform.h brings windows.h first, as these need it.
#include <cstdio>
#include <dwmapi.h>
#include <io.h>
#include <iostream>
#include <objbase.h>
#include <shellapi.h>

namespace velanto::win32 {

namespace {

constexpr size_t kMaxArgumentUnits = 32767;
constexpr DWORD kImmersiveDarkModeAttribute = 20;

bool hasHandle(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

void pointAtConsole(FILE* stream, DWORD which, int descriptor) {
    if (hasHandle(which) && _fileno(stream) >= 0) {
        return;
    }
    FILE* reopened = nullptr;
    if (_wfreopen_s(&reopened, L"CONOUT$", L"w", stream) != 0 && descriptor != 1) {
        _dup2(_fileno(stdout), descriptor);
    }
}

std::string toUtf8(const wchar_t* text) {
    std::wstring_view view(text);
    if (view.size() > kMaxArgumentUnits) {
        view = view.substr(0, kMaxArgumentUnits);
    }
    if (view.empty()) {
        return {};
    }
    const int length = static_cast<int>(view.size());
    const int needed =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, view.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) {
        return {};
    }
    std::string out(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, view.data(), length, out.data(), needed, nullptr, nullptr);
    return out;
}

} // namespace

void attachConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!IsDebuggerPresent() || !AllocConsole()) {
            return;
        }
    }
    pointAtConsole(stdout, STD_OUTPUT_HANDLE, 1);
    pointAtConsole(stderr, STD_ERROR_HANDLE, 2);
    std::ios::sync_with_stdio(true);
}

bool initializeComApartment() {
    return SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

std::vector<std::string> commandLineArguments(const wchar_t* commandLine) {
    std::vector<std::string> arguments;
    if (commandLine == nullptr) {
        return arguments;
    }
    int count = 0;
    wchar_t** split = CommandLineToArgvW(commandLine, &count);
    if (split == nullptr) {
        return arguments;
    }
    for (int i = 1; i < count; ++i) {
        arguments.push_back(toUtf8(split[i]));
    }
    LocalFree(split);
    return arguments;
}

bool keepHiddenOnFirstFrame(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--background" || argument == "--tray" || argument == "--display-secondary") {
            return true;
        }
    }
    return false;
}

std::optional<bool> darkTitleBarWanted(const wchar_t* keyPath) {
    DWORD value = 0;
    DWORD bytes = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, keyPath, L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &bytes) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value == 0;
}

void applyTitleBarTheme(HWND window) {
    const std::optional<bool> dark = darkTitleBarWanted();
    if (!dark || window == nullptr) {
        return;
    }
    const BOOL enabled = *dark ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kImmersiveDarkModeAttribute, &enabled, sizeof(enabled));
}

std::optional<LRESULT> handleHostWindowMessage(HWND window, UINT message, WPARAM, LPARAM lParam,
                                               MonitorFullscreenState& fullscreen) {
    switch (message) {
    case WM_DPICHANGED:
        if (keepOnFullscreenMonitor(window, fullscreen)) {
            return 0;
        }
        return std::nullopt;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        applyTitleBarTheme(window);
        return 0;
    case WM_SETTINGCHANGE: {
        // A switch between light and dark apps arrives as this broadcast, not as a colorisation change.
        const wchar_t* area = reinterpret_cast<const wchar_t*>(lParam);
        if (area != nullptr && lstrcmpW(area, L"ImmersiveColorSet") == 0) {
            applyTitleBarTheme(window);
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace velanto::win32
