// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/WindowsPlatformCore.h"

#include <windows.h>

namespace velanto::win32 {

namespace {

struct NativeLastInputInfo {
    std::uint32_t cbSize;
    std::uint32_t dwTime;
};
static_assert(sizeof(NativeLastInputInfo) == 8);

using GetLastInputInfoFn = BOOL(WINAPI*)(NativeLastInputInfo*);
using GetTickCountFn = DWORD(WINAPI*)();
using QueryNotificationStateFn = HRESULT(WINAPI*)(std::int32_t*);
using LockWorkStationFn = BOOL(WINAPI*)();

template <typename Fn> Fn lookup(void* module, const char* name) {
    if (module == nullptr) {
        return nullptr;
    }
    FARPROC proc = GetProcAddress(static_cast<HMODULE>(module), name);
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(proc));
}

constexpr std::int32_t kNotPresent = 1;
constexpr std::int32_t kBusy = 2;
constexpr std::int32_t kRunningD3dFullScreen = 3;
constexpr std::int32_t kPresentationMode = 4;

} // namespace

InhibitionVerdict inhibitionForNotificationState(std::optional<std::int32_t> state) {
    if (!state) {
        return {};
    }
    switch (*state) {
    case kBusy:
        return {true, "Tam ekran uygulama/video aktif (Windows Busy)"};
    case kRunningD3dFullScreen:
        return {true, "Tam ekran Direct3D uygulama/oyun aktif"};
    case kPresentationMode:
        return {true, "Windows sunum modu aktif"};
    default:
        return {};
    }
}

bool isLockedNotificationState(std::optional<std::int32_t> state) {
    return state && *state == kNotPresent;
}

WindowsPlatformCore::WindowsPlatformCore(SystemLibraryNames names) : _names(std::move(names)) {}

void* WindowsPlatformCore::_open(void*& cache, const std::wstring& name) {
    if (cache == nullptr) {
        cache = LoadLibraryW(name.c_str());
    }
    return cache;
}

void* WindowsPlatformCore::_openUser32() {
    return _open(_user32, _names.user32);
}
void* WindowsPlatformCore::_openKernel32() {
    return _open(_kernel32, _names.kernel32);
}
void* WindowsPlatformCore::_openShell32() {
    return _open(_shell32, _names.shell32);
}

std::optional<std::chrono::microseconds> WindowsPlatformCore::idleDuration() {
    NativeLastInputInfo info{};
    info.cbSize = sizeof(info);
    auto getLastInputInfo = lookup<GetLastInputInfoFn>(_openUser32(), "GetLastInputInfo");
    auto getTickCount = lookup<GetTickCountFn>(_openKernel32(), "GetTickCount");
    if (getLastInputInfo == nullptr || getTickCount == nullptr) {
        return std::nullopt;
    }
    if (getLastInputInfo(&info) == 0) {
        return std::nullopt;
    }
    const std::uint32_t idle = idleMillisecondsSince(getTickCount(), info.dwTime);
    return std::chrono::microseconds(static_cast<std::int64_t>(idle) * 1000);
}

std::optional<std::int32_t> WindowsPlatformCore::queryNotificationState() {
    std::int32_t state = 0;
    auto query = lookup<QueryNotificationStateFn>(_openShell32(), "SHQueryUserNotificationState");
    if (query == nullptr || query(&state) != 0) {
        return std::nullopt;
    }
    return state;
}

InhibitionVerdict WindowsPlatformCore::checkInhibition() {
    return inhibitionForNotificationState(queryNotificationState());
}

bool WindowsPlatformCore::isSystemLocked() {
    return isLockedNotificationState(queryNotificationState());
}

bool WindowsPlatformCore::lockScreen() {
    if (isSystemLocked()) {
        return true;
    }
    auto lockWorkStation = lookup<LockWorkStationFn>(_openUser32(), "LockWorkStation");
    return lockWorkStation != nullptr && lockWorkStation() != 0;
}

} // namespace velanto::win32
