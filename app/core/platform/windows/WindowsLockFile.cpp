// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/WindowsLockFile.h"

#include <windows.h>

namespace velanto::win32 {

LockOutcome openAndLockFile(const std::wstring& path, void*& result, unsigned long& error) {
    result = nullptr;
    error = 0;
    // Sharing stays open so that a second instance gets as far as LockFileEx and is refused there; the
    // handle is not inherited, so secondary display processes cannot prolong the lock. OPEN_ALWAYS keeps the
    // content; FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, which is then refused below.
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = GetLastError();
        return LockOutcome::failed;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        error = ERROR_CANT_ACCESS_FILE;
        CloseHandle(handle);
        return LockOutcome::failed;
    }
    OVERLAPPED whole{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
        error = GetLastError();
        CloseHandle(handle);
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
            error = 0;
            return LockOutcome::busy;
        }
        return LockOutcome::failed;
    }
    result = handle;
    return LockOutcome::locked;
}

void* openAndLockFile(const std::wstring& path) {
    void* handle = nullptr;
    unsigned long error = 0;
    return openAndLockFile(path, handle, error) == LockOutcome::locked ? handle : nullptr;
}

void unlockAndCloseFile(void* handle) {
    if (handle == nullptr) {
        return;
    }
    OVERLAPPED whole{};
    UnlockFileEx(static_cast<HANDLE>(handle), 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(static_cast<HANDLE>(handle));
}

} // namespace velanto::win32
