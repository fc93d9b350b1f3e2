// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ChildProcess.h"
#include "WinTest.h"
#include "core/platform/windows/WindowsInstanceLock.h"

using namespace velanto::win32;

// Takes the lock in the given directory and holds it until killed.
WT_CHILD(hold) {
    auto lock = WindowsInstanceLock::tryAcquire(arguments.at(0));
    std::printf("%s\n", lock ? "locked" : "refused");
    std::fflush(stdout);
    if (!lock) {
        return 3;
    }
    Sleep(60000);
    return 0;
}

WT_TEST(secondAcquisitionInOneProcessIsRefusedUntilRelease) {
    const std::wstring directory = wintest::uniqueTempDirectory(L"lock") + L"\\nested\\config";
    auto first = WindowsInstanceLock::tryAcquire(directory);
    WT_CHECK(first != nullptr);
    if (!first) {
        return;
    }
    WT_COMPARE(first->lockPath(), directory + L"\\velanto.lock");
    WT_CHECK(wintest::directoryExists(directory));
    WT_CHECK(WindowsInstanceLock::tryAcquire(directory) == nullptr);
    // The same directory spelled differently is still the same lock.
    WT_CHECK(WindowsInstanceLock::tryAcquire(directory + L"\\..\\config") == nullptr);

    first->release();
    WT_CHECK(first->released());
    first->release();
    WT_CHECK(GetFileAttributesW((directory + L"\\velanto.lock").c_str()) != INVALID_FILE_ATTRIBUTES);
    auto again = WindowsInstanceLock::tryAcquire(directory);
    WT_CHECK(again != nullptr);
}

WT_TEST(anotherProcessHoldingTheLockRefusesUsUntilItDies) {
    const std::wstring directory = wintest::uniqueTempDirectory(L"lock2");
    wintest::ChildProcess holder(L"hold", {directory});
    WT_CHECK(holder.started());
    WT_COMPARE(holder.readLine(), std::string("locked"));
    WT_CHECK(WindowsInstanceLock::tryAcquire(directory) == nullptr);

    // The killed holder leaves its lock file behind; it must not block the next start.
    holder.kill();
    auto lock = WindowsInstanceLock::tryAcquire(directory);
    WT_CHECK(lock != nullptr);

    // And now the other way round: our lock refuses a second process.
    wintest::ChildProcess second(L"hold", {directory});
    WT_COMPARE(second.readLine(), std::string("refused"));
    WT_COMPARE(second.wait(), 3ul);
}

WT_TEST(uncreatableDirectoryYieldsNone) {
    // A regular file where the directory should be.
    const std::wstring base = wintest::uniqueTempDirectory(L"lock3");
    const std::wstring file = base + L"\\occupied";
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(handle);
    WT_CHECK(WindowsInstanceLock::tryAcquire(file) == nullptr);
    WT_CHECK(WindowsInstanceLock::tryAcquire(file + L"\\below") == nullptr);
}

WT_MAIN("tst_win_lock")
