// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Qt code includes this too: windows.h must not turn min and max into macros there.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace velanto::win32 {

struct MonitorEntry {
    std::wstring deviceName;
    RECT rect{};
};

// What a window needs to be given back its normal shape after covering a monitor.
struct MonitorFullscreenState {
    bool inMonitorFullscreen = false;
    RECT fullscreenRect{};
    LONG_PTR savedStyle = 0;
    LONG_PTR savedExStyle = 0;
    WINDOWPLACEMENT savedPlacement{sizeof(WINDOWPLACEMENT), 0, 0, {}, {}, {}};
};

inline constexpr LONG_PTR kFramedStyleBits = 0xCF0000; // caption, thick frame, system menu, min/max boxes
inline constexpr LONG_PTR kFullscreenExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;

// Monitors in the system's enumeration order, with the whole monitor rectangle (not the work area).
std::vector<MonitorEntry> enumerateMonitors();

bool enterMonitorFullscreen(HWND window, MonitorFullscreenState& state, std::int64_t index,
                            const std::wstring& displayId, bool focus);
void exitMonitorFullscreen(HWND window, MonitorFullscreenState& state);

// While covering a monitor, a DPI change keeps the window on that monitor instead of moving it to the
// suggested rectangle. False when not in fullscreen or the monitor is unknown: apply the suggestion then.
bool keepOnFullscreenMonitor(HWND window, MonitorFullscreenState& state);

} // namespace velanto::win32
