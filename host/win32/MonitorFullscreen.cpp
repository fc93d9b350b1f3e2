// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "MonitorFullscreen.h"

namespace velanto::win32 {

namespace {

BOOL CALLBACK collectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) {
        reinterpret_cast<std::vector<MonitorEntry>*>(data)->push_back({info.szDevice, info.rcMonitor});
    }
    return TRUE;
}

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

std::vector<MonitorEntry> enumerateMonitors() {
    std::vector<MonitorEntry> monitors;
    EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

bool enterMonitorFullscreen(HWND window, MonitorFullscreenState& state, std::int64_t index,
                            const std::wstring& displayId, bool focus) {
    if (window == nullptr || !IsWindow(window)) {
        return false;
    }
    const std::vector<MonitorEntry> monitors = enumerateMonitors();
    const MonitorEntry* chosen = nullptr;
    if (!displayId.empty()) {
        for (const MonitorEntry& monitor : monitors) {
            if (monitor.deviceName == displayId) {
                chosen = &monitor;
                break;
            }
        }
    }
    RECT target{};
    if (chosen != nullptr) {
        target = chosen->rect;
    } else if (monitors.empty()) {
        MONITORINFO info{};
        info.cbSize = sizeof(info);
        if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info)) {
            return false;
        }
        target = info.rcMonitor;
    } else {
        const std::int64_t last = static_cast<std::int64_t>(monitors.size()) - 1;
        const std::int64_t clamped = index < 0 ? 0 : (index > last ? last : index);
        target = monitors[static_cast<size_t>(clamped)].rect;
    }

    if (!state.inMonitorFullscreen) {
        // Only the first entry saves: moving between monitors must still restore the original window.
        state.savedStyle = GetWindowLongPtrW(window, GWL_STYLE);
        state.savedExStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
        state.savedPlacement = WINDOWPLACEMENT{};
        state.savedPlacement.length = sizeof(WINDOWPLACEMENT);
        GetWindowPlacement(window, &state.savedPlacement);
        state.inMonitorFullscreen = true;
    }
    state.fullscreenRect = target;
    SetWindowLongPtrW(window, GWL_STYLE, (state.savedStyle & ~kFramedStyleBits) | WS_POPUP);
    SetWindowLongPtrW(window, GWL_EXSTYLE, kFullscreenExStyle);
    UINT flags = SWP_FRAMECHANGED | SWP_SHOWWINDOW;
    if (!focus) {
        flags |= SWP_NOACTIVATE;
    }
    SetWindowPos(window, HWND_TOPMOST, target.left, target.top, target.right - target.left, target.bottom - target.top,
                 flags);
    if (focus) {
        SetForegroundWindow(window);
        SetFocus(window);
    }
    return true;
}

void exitMonitorFullscreen(HWND window, MonitorFullscreenState& state) {
    if (!state.inMonitorFullscreen || window == nullptr || !IsWindow(window)) {
        return;
    }
    SetWindowLongPtrW(window, GWL_STYLE, state.savedStyle);
    SetWindowLongPtrW(window, GWL_EXSTYLE, state.savedExStyle);
    SetWindowPlacement(window, &state.savedPlacement);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
    state.inMonitorFullscreen = false;
    state.fullscreenRect = RECT{};
}

bool keepOnFullscreenMonitor(HWND window, MonitorFullscreenState& state) {
    if (!state.inMonitorFullscreen || window == nullptr) {
        return false;
    }
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(MonitorFromRect(&state.fullscreenRect, MONITOR_DEFAULTTONEAREST), &info)) {
        return false;
    }
    state.fullscreenRect = info.rcMonitor;
    RECT current{};
    if (!GetWindowRect(window, &current) || !sameRect(current, state.fullscreenRect)) {
        const RECT& r = state.fullscreenRect;
        SetWindowPos(window, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_FRAMECHANGED | SWP_NOACTIVATE);
    }
    return true;
}

} // namespace velanto::win32
