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

inline constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
// None when the user's theme value cannot be read; then the title bar keeps the system default.
std::optional<bool> darkTitleBarWanted(const wchar_t* keyPath = kPersonalizeKey);
void applyTitleBarTheme(HWND window);

// Handles the top-level messages that need Win32 behaviour: a DPI change while covering a monitor, and the
// theme broadcasts. None when the message should go on to the normal handling (Qt applies an ordinary DPI
// change itself).
std::optional<LRESULT> handleHostWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                               MonitorFullscreenState& fullscreen);

} // namespace velanto::win32
