// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/SingleInstanceGuard.h"
#include "core/platform/windows/WindowsLockFile.h"

#include <QDir>

namespace velanto::lock_file {

bool openAndLock(const QString& path, Handle& handle) {
    void* locked = win32::openAndLockFile(QDir::toNativeSeparators(path).toStdWString());
    if (locked == nullptr) {
        return false;
    }
    handle = reinterpret_cast<Handle>(locked);
    return true;
}

void unlockAndClose(Handle handle) {
    win32::unlockAndCloseFile(reinterpret_cast<void*>(handle));
}

} // namespace velanto::lock_file
