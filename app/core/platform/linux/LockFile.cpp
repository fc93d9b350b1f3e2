// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/SingleInstanceGuard.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velanto::lock_file {

Outcome openAndLock(const QString& path, Handle& handle, QString& error) {
    const QByteArray native = QFile::encodeName(path);
    int fd = -1;
    do {
        // Never truncated and never opened through a link, so a link planted under this name cannot make us
        // touch another file. Close-on-exec: a secondary display process must not inherit, and so prolong, the
        // lock.
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = errno == ELOOP ? QStringLiteral("it is a symbolic link") : QString::fromLocal8Bit(std::strerror(errno));
        return Outcome::failed;
    }
    int rc = -1;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) {
            return Outcome::busy;
        }
        error = QString::fromLocal8Bit(std::strerror(cause));
        return Outcome::failed;
    }
    handle = fd;
    return Outcome::locked;
}

void unlockAndClose(Handle handle) {
    const int fd = static_cast<int>(handle);
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

} // namespace velanto::lock_file
