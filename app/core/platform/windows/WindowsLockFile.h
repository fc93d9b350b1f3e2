// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace velanto::win32 {

enum class LockOutcome {
    locked, // the handle holds the lock
    busy,   // another handle holds it
    failed, // the file cannot be opened, is a link, or the lock is refused for another reason
};

// Opens the file for reading and writing (created when missing, never truncated, never through a link) and
// takes a non-blocking exclusive LockFileEx lock over all of it. The system drops the lock with the handle,
// so a process that dies leaves no stale lock behind. On `failed`, `error` holds the system's error code.
LockOutcome openAndLockFile(const std::wstring& path, void*& handle, unsigned long& error);
// The handle, or null when the lock was not taken.
void* openAndLockFile(const std::wstring& path);
// Unlocks and closes, ignoring failures.
void unlockAndCloseFile(void* handle);

} // namespace velanto::win32
