// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "MonitorFullscreen.h"

#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace velanto::win32 {

// Attaches to the parent's console, or opens one when a debugger is attached; streams that have no
// handle of their own are pointed at the console, redirected ones are left alone.
void attachConsole();
// Single-threaded apartment for this thread; false when COM refuses.
bool initializeComApartment();

// The process's arguments without the program, as UTF-8; an argument that is not valid UTF-16 becomes empty.
std::vector<std::string> commandLineArguments(const wchar_t* commandLine);
bool keepHiddenOnFirstFrame(const std::vector<std::string>& arguments);

// Window rectangle of a logical origin and size on a monitor of the given DPI, truncated to pixels.
RECT scaledWindowRect(POINT origin, SIZE size, UINT dpi);
UINT monitorDpiAt(POINT point);
// Looked up by name: older systems lack it.
bool enableNonClientDpiScaling(HWND window);

inline constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
// None when the user's theme value cannot be read; then the title bar keeps the system default.
std::optional<bool> darkTitleBarWanted(const wchar_t* keyPath = kPersonalizeKey);
void applyTitleBarTheme(HWND window);

// Handles the top-level messages that need Win32 behaviour (DPI change, colour change); none when the
// message should go on to the normal handling.
std::optional<LRESULT> handleHostWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                               MonitorFullscreenState& fullscreen);

} // namespace velanto::win32
