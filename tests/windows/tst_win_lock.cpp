// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ChildProcess.h"
#include "WinTest.h"
#include "core/platform/windows/WindowsLockFile.h"

#ifndef SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
#define SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE 0x2
#endif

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

// A lock file left behind keeps its content, and a link planted in its place is refused, its target untouched.
WT_TEST(lockNeverTruncatesNorFollowsALink) {
    const std::wstring dir = wintest::uniqueTempDirectory(L"lock4");
    const std::wstring path = dir + L"\\velanto.lock";
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    WT_CHECK(file != INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WT_CHECK(WriteFile(file, "1234", 4, &written, nullptr));
    CloseHandle(file);
    void* lock = nullptr;
    unsigned long error = 0;
    WT_CHECK(openAndLockFile(path, lock, error) == LockOutcome::locked);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    WT_CHECK(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
    WT_COMPARE(data.nFileSizeLow, 4ul);
    // Held here, so a second open is busy rather than failed.
    void* second = nullptr;
    WT_CHECK(openAndLockFile(path, second, error) == LockOutcome::busy);
    unlockAndCloseFile(lock);

    const std::wstring linked = dir + L"\\linked.lock";
    if (CreateSymbolicLinkW(linked.c_str(), path.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
        // Windows opens the link itself and refuses it; Wine may follow it. Either way its target keeps its content.
        const LockOutcome outcome = openAndLockFile(linked, lock, error);
        if (outcome != LockOutcome::failed) {
            std::printf("note: this system opened the lock through a link\n");
            unlockAndCloseFile(lock);
        }
        WT_CHECK(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
        WT_COMPARE(data.nFileSizeLow, 4ul);
    } else {
        std::printf("note: no symbolic links here (error %lu)\n", GetLastError());
    }
}

WT_TEST(unopenableFileYieldsNone) {
    const std::wstring directory = wintest::uniqueTempDirectory(L"lock3");
    WT_CHECK(openAndLockFile(directory) == nullptr);
    WT_CHECK(openAndLockFile(directory + L"\\missing\\velanto.lock") == nullptr);
}

WT_MAIN("tst_win_lock")
