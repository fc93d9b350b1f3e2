// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/SingleInstanceGuard.h"
#include "core/platform/windows/WindowsLockFile.h"

#include <QDir>

namespace velanto::lock_file {

Outcome openAndLock(const QString& path, Handle& handle, QString& error) {
    void* locked = nullptr;
    unsigned long code = 0;
    switch (win32::openAndLockFile(QDir::toNativeSeparators(path).toStdWString(), locked, code)) {
    case win32::LockOutcome::locked:
        handle = reinterpret_cast<Handle>(locked);
        return Outcome::locked;
    case win32::LockOutcome::busy:
        return Outcome::busy;
    case win32::LockOutcome::failed:
        break;
    }
    error = QStringLiteral("error %1").arg(code);
    return Outcome::failed;
}

void unlockAndClose(Handle handle) {
    win32::unlockAndCloseFile(reinterpret_cast<void*>(handle));
}

} // namespace velanto::lock_file
