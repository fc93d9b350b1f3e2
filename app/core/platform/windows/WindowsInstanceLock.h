// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

namespace velanto::win32 {

// Exclusive LockFileEx lock on "velanto.lock". The system drops it with the handle, so a process that
// dies leaves no stale lock behind.
class WindowsInstanceLock {
public:
    // None when the lock is held elsewhere (also by this very process) or cannot be taken at all.
    static std::unique_ptr<WindowsInstanceLock> tryAcquire(const std::wstring& directory);

    ~WindowsInstanceLock();
    WindowsInstanceLock(const WindowsInstanceLock&) = delete;
    WindowsInstanceLock& operator=(const WindowsInstanceLock&) = delete;

    void release();
    bool released() const { return _released; }
    const std::wstring& lockPath() const { return _lockPath; }

private:
    WindowsInstanceLock(std::wstring lockPath, void* handle);

    std::wstring _lockPath;
    void* _handle;
    bool _released = false;
};

} // namespace velanto::win32
