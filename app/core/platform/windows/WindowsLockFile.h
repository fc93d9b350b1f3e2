// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace velanto::win32 {

// Opens the file for reading and writing (created when missing, truncated) and takes a non-blocking
// exclusive LockFileEx lock over all of it. Null when either step fails. The system drops the lock with
// the handle, so a process that dies leaves no stale lock behind.
void* openAndLockFile(const std::wstring& path);
// Unlocks and closes, ignoring failures.
void unlockAndCloseFile(void* handle);

} // namespace velanto::win32
