// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/WindowsInstanceLock.h"

#include "core/platform/windows/WindowsDirectories.h"

#include <set>
#include <windows.h>

namespace velanto::win32 {

namespace {

std::set<std::wstring>& heldLockPaths() {
    static std::set<std::wstring> paths;
    return paths;
}

std::wstring absolutePath(const std::wstring& path) {
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) {
        return {};
    }
    std::wstring out(needed, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), needed, out.data(), nullptr);
    if (written == 0 || written >= needed) {
        return {};
    }
    out.resize(written);
    return out;
}

bool ensureDirectory(const std::wstring& directory) {
    const DWORD attributes = GetFileAttributesW(directory.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }
    for (size_t i = 1; i <= directory.size(); ++i) {
        if (i == directory.size() || directory[i] == L'\\' || directory[i] == L'/') {
            const std::wstring prefix = directory.substr(0, i);
            if (prefix.back() != L':' && GetFileAttributesW(prefix.c_str()) == INVALID_FILE_ATTRIBUTES) {
                CreateDirectoryW(prefix.c_str(), nullptr);
            }
        }
    }
    const DWORD created = GetFileAttributesW(directory.c_str());
    return created != INVALID_FILE_ATTRIBUTES && (created & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

std::unique_ptr<WindowsInstanceLock> WindowsInstanceLock::tryAcquire(const std::wstring& directory) {
    const std::wstring absoluteDirectory = absolutePath(directory);
    if (absoluteDirectory.empty() || !ensureDirectory(absoluteDirectory)) {
        return nullptr;
    }
    const std::wstring path = joinPath(absoluteDirectory, L"velanto.lock");
    if (heldLockPaths().count(path) != 0) {
        return nullptr;
    }
    // Sharing stays open so that a second instance reaches LockFileEx and is refused there.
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
    heldLockPaths().insert(path);
    return std::unique_ptr<WindowsInstanceLock>(new WindowsInstanceLock(path, handle));
}

WindowsInstanceLock::WindowsInstanceLock(std::wstring lockPath, void* handle)
    : _lockPath(std::move(lockPath)), _handle(handle) {}

WindowsInstanceLock::~WindowsInstanceLock() {
    release();
}

void WindowsInstanceLock::release() {
    if (_released) {
        return;
    }
    _released = true;
    heldLockPaths().erase(_lockPath);
    OVERLAPPED whole{};
    UnlockFileEx(static_cast<HANDLE>(_handle), 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(static_cast<HANDLE>(_handle));
    _handle = nullptr;
}

} // namespace velanto::win32
