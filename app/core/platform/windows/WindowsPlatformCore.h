// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace velanto::win32 {

// The system libraries the idle and session queries go through; tests point them at a stand-in DLL.
struct SystemLibraryNames {
    std::wstring user32 = L"user32.dll";
    std::wstring kernel32 = L"kernel32.dll";
    std::wstring shell32 = L"shell32.dll";
};

struct InhibitionVerdict {
    bool inhibited = false;
    const char* reason = nullptr; // null exactly when not inhibited
};

// Tick counts wrap after about 49.7 days; unsigned subtraction still gives the true gap.
constexpr std::uint32_t idleMillisecondsSince(std::uint32_t tickNow, std::uint32_t lastInputTick) {
    return tickNow - lastInputTick;
}

InhibitionVerdict inhibitionForNotificationState(std::optional<std::int32_t> state);
bool isLockedNotificationState(std::optional<std::int32_t> state);

// Qt-free half of the Windows platform service. Libraries are opened once and kept for the
// object's lifetime; exports are looked up on every call. No call ever throws or reports an error.
class WindowsPlatformCore {
public:
    explicit WindowsPlatformCore(SystemLibraryNames names = {});
    WindowsPlatformCore(const WindowsPlatformCore&) = delete;
    WindowsPlatformCore& operator=(const WindowsPlatformCore&) = delete;

    std::optional<std::chrono::microseconds> idleDuration();
    std::optional<std::int32_t> queryNotificationState();
    InhibitionVerdict checkInhibition();
    bool isSystemLocked();
    bool lockScreen();

private:
    void* _openUser32();
    void* _openKernel32();
    void* _openShell32();
    static void* _open(void*& cache, const std::wstring& name);

    SystemLibraryNames _names;
    void* _user32 = nullptr;
    void* _kernel32 = nullptr;
    void* _shell32 = nullptr;
};

} // namespace velanto::win32
