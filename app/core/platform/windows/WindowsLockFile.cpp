// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/WindowsLockFile.h"

#include <windows.h>

namespace velanto::win32 {

void* openAndLockFile(const std::wstring& path) {
    // Sharing stays open so that a second instance gets as far as LockFileEx and is refused there; the
    // handle is not inherited, so secondary display processes cannot prolong the lock.
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    OVERLAPPED whole{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
        CloseHandle(handle);
        return nullptr;
    }
    return handle;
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
