// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ChildProcess.h"
#include "WinTest.h"
#include "core/platform/windows/WindowsLockFile.h"

using namespace velanto::win32;

// Takes the lock on the given file and holds it until killed.
WT_CHILD(hold) {
    void* lock = openAndLockFile(arguments.at(0));
    std::printf("%s\n", lock ? "locked" : "refused");
    std::fflush(stdout);
    if (lock == nullptr) {
        return 3;
    }
    Sleep(60000);
    return 0;
}

WT_TEST(secondHandleInOneProcessIsRefusedUntilUnlocked) {
    const std::wstring path = wintest::uniqueTempDirectory(L"lock") + L"\\velanto.lock";
    void* first = openAndLockFile(path);
    WT_CHECK(first != nullptr);
    WT_CHECK(GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES);
    void* second = openAndLockFile(path);
    WT_CHECK(second == nullptr);
    unlockAndCloseFile(second);

    unlockAndCloseFile(first);
    // The file stays and can be locked again.
    WT_CHECK(GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES);
    void* again = openAndLockFile(path);
    WT_CHECK(again != nullptr);
    unlockAndCloseFile(again);
}

WT_TEST(anotherProcessHoldingTheLockRefusesUsUntilItDies) {
    const std::wstring path = wintest::uniqueTempDirectory(L"lock2") + L"\\velanto.lock";
    wintest::ChildProcess holder(L"hold", {path});
    WT_CHECK(holder.started());
    WT_COMPARE(holder.readLine(), std::string("locked"));
    WT_CHECK(openAndLockFile(path) == nullptr);

    // The killed holder leaves its lock file behind; it must not block the next start.
    holder.kill();
    void* lock = openAndLockFile(path);
    WT_CHECK(lock != nullptr);

    // And the other way round: our lock refuses a second process.
    wintest::ChildProcess second(L"hold", {path});
    WT_COMPARE(second.readLine(), std::string("refused"));
    WT_COMPARE(second.wait(), 3ul);
    unlockAndCloseFile(lock);
}

WT_TEST(unopenableFileYieldsNone) {
    const std::wstring directory = wintest::uniqueTempDirectory(L"lock3");
    WT_CHECK(openAndLockFile(directory) == nullptr);
    WT_CHECK(openAndLockFile(directory + L"\\missing\\velanto.lock") == nullptr);
}

WT_MAIN("tst_win_lock")
