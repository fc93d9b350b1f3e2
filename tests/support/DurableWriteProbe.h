// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

// Watches folders for the temporary files of durable writes, so that a test can kill a writer while a write is in
// progress and afterwards tell whether the kill came between the creation of a temporary file and its rename.
namespace durable_probe {

inline QStringList temporariesIn(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral("*.tmp-*")}, QDir::Files | QDir::System | QDir::Hidden);
}

inline void removeTemporaries(const QString& dir) {
    for (const QString& name : temporariesIn(dir)) {
        QFile::remove(QDir(dir).filePath(name));
    }
}

// While it lives, writing a file past `bytes` fails with EFBIG, for root too: a full disk that a test can make.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        rlimit limited = _saved;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &_saved); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _saved{};
};

class TemporaryWatch {
public:
    explicit TemporaryWatch(const QStringList& dirs) : _fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const QString& dir : dirs) {
            ok = ok && _fd >= 0 && ::inotify_add_watch(_fd, QFile::encodeName(dir).constData(), IN_CREATE) >= 0;
        }
    }
    ~TemporaryWatch() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    TemporaryWatch(const TemporaryWatch&) = delete;
    TemporaryWatch& operator=(const TemporaryWatch&) = delete;

    // True once a temporary file has been created in a watched folder; false when none came within the time.
    bool waitForTemporary(int timeoutMs) {
        pollfd entry{_fd, POLLIN, 0};
        if (::poll(&entry, 1, timeoutMs) <= 0) {
            return false;
        }
        alignas(inotify_event) char buffer[4096];
        const ssize_t size = ::read(_fd, buffer, sizeof buffer);
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && QByteArray(event->name).contains(".tmp-")) {
                return true;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        return false;
    }

    bool ok = true;

private:
    int _fd;
};

} // namespace durable_probe
