// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ChildProcess.h"
#include "WinTest.h"
#include "core/platform/windows/WindowsPlatformCore.h"

#include <cstring>

using namespace velanto::win32;

namespace {

// Steers the stand-in system DLL that the service is pointed at.
struct FakeSystem {
    HMODULE module = LoadLibraryW(wintest::siblingPath(L"fake_system.dll").c_str());
    template <typename Fn> Fn get(const char* name) {
        return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
    void setIdle(int result, std::uint32_t lastInput, std::uint32_t now) {
        get<void (*)(std::int32_t, std::uint32_t, std::uint32_t)>("fakeSetIdle")(result, lastInput, now);
    }
    void setNotification(std::int32_t result, std::int32_t state) {
        get<void (*)(std::int32_t, std::int32_t)>("fakeSetNotification")(result, state);
    }
    void setLock(int result) { get<void (*)(std::int32_t)>("fakeSetLock")(result); }
    int lockCalls() { return get<std::int32_t (*)()>("fakeLockCalls")(); }
    std::uint32_t seenCbSize() { return get<std::uint32_t (*)()>("fakeSeenCbSize")(); }
    SystemLibraryNames names() {
        const std::wstring path = wintest::siblingPath(L"fake_system.dll");
        return {path, path, path};
    }
};

constexpr std::int32_t kFailed = static_cast<std::int32_t>(0x80004005); // E_FAIL

} // namespace

WT_TEST(idleArithmeticWrapsModulo32Bits) {
    struct Row {
        const char* name;
        std::uint32_t tick;
        std::uint32_t lastInput;
        std::uint32_t expectedMs;
    };
    const Row rows[] = {
        {"plain", 5000, 2000, 3000},
        {"input this very tick", 777, 777, 0},
        {"tick wrapped, input before the wrap", 5, 0xFFFFFFF6u, 15},
        {"tick wrapped to zero", 0, 0xFFFFFFFFu, 1},
        {"largest gap", 0xFFFFFFFFu, 0, 0xFFFFFFFFu},
    };
    FakeSystem fake;
    WT_CHECK(fake.module != nullptr);
    WindowsPlatformCore core(fake.names());
    for (const Row& row : rows) {
        WT_CASE(row.name);
        WT_COMPARE(idleMillisecondsSince(row.tick, row.lastInput), row.expectedMs);
        fake.setIdle(1, row.lastInput, row.tick);
        const auto idle = core.idleDuration();
        WT_COMPARE(idle.has_value(), true);
        if (idle) {
            WT_COMPARE(idle->count(), static_cast<long long>(row.expectedMs) * 1000);
        }
    }
    WT_CASE("");
    WT_COMPARE(fake.seenCbSize(), 8u);
}

WT_TEST(failedLastInputQueryIsUnknownNotZero) {
    FakeSystem fake;
    WindowsPlatformCore core(fake.names());
    fake.setIdle(0, 100, 100);
    WT_COMPARE(core.idleDuration().has_value(), false);
}

WT_TEST(notificationStateTable) {
    struct Row {
        std::optional<std::int32_t> state;
        bool inhibited;
        const char* reason;
        bool locked;
    };
    const Row rows[] = {
        {std::nullopt, false, nullptr, false},
        {0, false, nullptr, false},
        {1, false, nullptr, true},
        {2, true, "Tam ekran uygulama/video aktif (Windows Busy)", false},
        {3, true, "Tam ekran Direct3D uygulama/oyun aktif", false},
        {4, true, "Windows sunum modu aktif", false},
        {5, false, nullptr, false},
        {6, false, nullptr, false},
        {7, false, nullptr, false},
        {-1, false, nullptr, false},
        {8, false, nullptr, false},
    };
    FakeSystem fake;
    WindowsPlatformCore core(fake.names());
    for (const Row& row : rows) {
        WT_CASE(row.state ? "state " + std::to_string(*row.state) : "failed query");
        fake.setNotification(row.state ? 0 : kFailed, row.state.value_or(1));
        const InhibitionVerdict verdict = core.checkInhibition();
        WT_COMPARE(verdict.inhibited, row.inhibited);
        WT_COMPARE(std::string(verdict.reason ? verdict.reason : "<null>"),
                   std::string(row.reason ? row.reason : "<null>"));
        WT_COMPARE(core.isSystemLocked(), row.locked);
        WT_COMPARE(core.queryNotificationState(), row.state);
    }
}

WT_TEST(lockScreenSkipsTheCallWhenAlreadyLocked) {
    FakeSystem fake;
    WindowsPlatformCore core(fake.names());
    const int before = fake.lockCalls();
    fake.setNotification(0, 1);
    WT_COMPARE(core.lockScreen(), true);
    WT_COMPARE(fake.lockCalls(), before);

    fake.setNotification(0, 5);
    fake.setLock(1);
    WT_COMPARE(core.lockScreen(), true);
    fake.setLock(0);
    WT_COMPARE(core.lockScreen(), false);
    WT_COMPARE(fake.lockCalls(), before + 2);

    // A failed state query is "not locked", so the lock is still attempted.
    fake.setNotification(kFailed, 0);
    fake.setLock(1);
    WT_COMPARE(core.lockScreen(), true);
    WT_COMPARE(fake.lockCalls(), before + 3);
}

WT_TEST(missingLibrariesAndExportsGiveNeutralResults) {
    WindowsPlatformCore missing(
        {L"velanto-no-such-user32.dll", L"velanto-no-such-kernel32.dll", L"velanto-no-such-shell32.dll"});
    // kernel32 exports none of the user32 and shell32 names.
    WindowsPlatformCore wrongExports({L"kernel32.dll", L"user32.dll", L"kernel32.dll"});
    for (WindowsPlatformCore* core : {&missing, &wrongExports}) {
        WT_CASE(core == &missing ? "missing libraries" : "missing exports");
        WT_COMPARE(core->idleDuration().has_value(), false);
        WT_COMPARE(core->queryNotificationState().has_value(), false);
        WT_COMPARE(core->checkInhibition().inhibited, false);
        WT_COMPARE(core->isSystemLocked(), false);
        WT_COMPARE(core->lockScreen(), false);
    }
}

WT_TEST(realSystemLibrariesUnderWine) {
    WindowsPlatformCore core;
    const auto idle = core.idleDuration();
    // GetLastInputInfo exists in every Windows and in Wine, so the idle time is known, and it cannot
    // exceed the time since boot.
    WT_CHECK(idle.has_value());
    if (idle) {
        WT_CHECK(idle->count() >= 0);
        WT_CHECK(idle->count() / 1000 <= static_cast<long long>(GetTickCount64()));
    }
    // Wine answers SHQueryUserNotificationState without a real session state; whatever it says, a desktop
    // under Wine is neither locked nor showing a presentation, and no failure may turn into "inhibited".
    const auto state = core.queryNotificationState();
    std::printf("note: SHQueryUserNotificationState under this system: %s\n", wintest::show(state).c_str());
    WT_COMPARE(core.isSystemLocked(), false);
    WT_COMPARE(core.checkInhibition().inhibited, false);
    WT_COMPARE(core.checkInhibition().reason == nullptr, true);
}

WT_MAIN("tst_win_platform")
