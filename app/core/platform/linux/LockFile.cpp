// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/SingleInstanceGuard.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velanto::lock_file {

bool openAndLock(const QString& path, Handle& handle) {
    const QByteArray native = QFile::encodeName(path);
    int fd = -1;
    do {
        // Close-on-exec: a secondary display process must not inherit, and so prolong, the lock.
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return false;
    }
    int rc = -1;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return false;
    }
    handle = fd;
    return true;
}

void unlockAndClose(Handle handle) {
    const int fd = static_cast<int>(handle);
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

} // namespace velanto::lock_file
