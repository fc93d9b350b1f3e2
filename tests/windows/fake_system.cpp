// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT

// Stands in for user32, kernel32 and shell32 so that tests choose what the system answers. It exports the
// same names; the "fake" functions steer it. No windows.h here: its declarations would clash.
#include <cstdint>

namespace {
std::int32_t lastInputResult = 1;
std::uint32_t lastInputTick = 0;
std::uint32_t tickNow = 0;
std::int32_t notificationResult = 0;
std::int32_t notificationState = 5;
std::int32_t lockResult = 1;
std::int32_t lockCalls = 0;
std::uint32_t seenCbSize = 0;
std::int32_t powerResult = 1;
std::uint8_t powerLine = 1;
std::uint8_t powerFlag = 1;
std::uint8_t powerPercent = 100;
} // namespace

// SYSTEM_POWER_STATUS as laid out in memory.
struct FakePowerStatus {
    std::uint8_t acLineStatus;
    std::uint8_t batteryFlag;
    std::uint8_t batteryLifePercent;
    std::uint8_t systemStatusFlag;
    std::uint32_t batteryLifeTime;
    std::uint32_t batteryFullLifeTime;
};

struct FakeLastInputInfo {
    std::uint32_t cbSize;
    std::uint32_t dwTime;
};

extern "C" {
__declspec(dllexport) std::int32_t GetLastInputInfo(FakeLastInputInfo* info) {
    seenCbSize = info->cbSize;
    // The real call also refuses a structure whose size field is wrong.
    if (info->cbSize != 8 || lastInputResult == 0) {
        return 0;
    }
    info->dwTime = lastInputTick;
    return lastInputResult;
}
__declspec(dllexport) std::uint32_t GetTickCount() {
    return tickNow;
}
__declspec(dllexport) std::int32_t SHQueryUserNotificationState(std::int32_t* state) {
    if (notificationResult == 0) {
        *state = notificationState;
    }
    return notificationResult;
}
__declspec(dllexport) std::int32_t LockWorkStation() {
    ++lockCalls;
    return lockResult;
}

__declspec(dllexport) std::int32_t GetSystemPowerStatus(FakePowerStatus* status) {
    if (powerResult != 0) {
        *status = {powerLine, powerFlag, powerPercent, 0, 0xFFFFFFFFu, 0xFFFFFFFFu};
    }
    return powerResult;
}

__declspec(dllexport) void fakeSetPower(std::int32_t result, std::uint8_t line, std::uint8_t flag,
                                        std::uint8_t percent) {
    powerResult = result;
    powerLine = line;
    powerFlag = flag;
    powerPercent = percent;
}
__declspec(dllexport) void fakeSetIdle(std::int32_t result, std::uint32_t lastInput, std::uint32_t now) {
    lastInputResult = result;
    lastInputTick = lastInput;
    tickNow = now;
}
__declspec(dllexport) void fakeSetNotification(std::int32_t result, std::int32_t state) {
    notificationResult = result;
    notificationState = state;
}
__declspec(dllexport) void fakeSetLock(std::int32_t result) {
    lockResult = result;
}
__declspec(dllexport) std::int32_t fakeLockCalls() {
    return lockCalls;
}
__declspec(dllexport) std::uint32_t fakeSeenCbSize() {
    return seenCbSize;
}
}
