// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/SingleInstanceGuard.h"

#include <QDir>
#include <QFileInfo>

namespace velanto {

QSet<QString> SingleInstanceGuard::_heldLockPaths;

SingleInstanceGuard::SingleInstanceGuard(QString lockPath, lock_file::Handle handle)
    : _lockPath(std::move(lockPath)), _handle(handle) {}

SingleInstanceGuard::~SingleInstanceGuard() {
    release();
}

std::unique_ptr<SingleInstanceGuard> SingleInstanceGuard::tryAcquire(const QString& directory, QString* problem) {
    const auto fail = [problem](const QString& text) {
        if (problem) {
            *problem = text;
        }
        return nullptr;
    };
    if (directory.isEmpty() || !QDir().mkpath(directory)) {
        return fail(QStringLiteral("cannot create the folder \"%1\"").arg(QDir::toNativeSeparators(directory)));
    }
    const QString path = QDir::cleanPath(QFileInfo(QDir(directory), QStringLiteral("velanto.lock")).absoluteFilePath());
    if (_heldLockPaths.contains(path)) {
        return nullptr;
    }
    lock_file::Handle handle{};
    QString error;
    switch (lock_file::openAndLock(path, handle, error)) {
    case lock_file::Outcome::locked:
        break;
    case lock_file::Outcome::busy:
        return nullptr;
    case lock_file::Outcome::failed:
        return fail(QStringLiteral("cannot use the lock file \"%1\": %2").arg(QDir::toNativeSeparators(path), error));
    }
    _heldLockPaths.insert(path);
    return std::unique_ptr<SingleInstanceGuard>(new SingleInstanceGuard(path, handle));
}

void SingleInstanceGuard::release() {
    if (_released) {
        return;
    }
    _released = true;
    _heldLockPaths.remove(_lockPath);
    lock_file::unlockAndClose(_handle);
}

} // namespace velanto
