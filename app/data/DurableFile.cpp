// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "data/DurableFile.h"

#include "core/platform/LocalFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace velanto {

namespace {

#ifndef Q_OS_WIN
QString errnoText(const char* step) {
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
}

bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}
#endif

} // namespace

QString writeFileDurably(const QString& path, const QByteArray& bytes) {
    const QString dirPath = QFileInfo(path).absolutePath();
    if (!makeLocalPath(dirPath)) {
        return QStringLiteral("cannot create the directory %1").arg(dirPath);
    }
    const QString tmpPath = path + QStringLiteral(".tmp");

#ifdef Q_OS_WIN
    QFile tmp(tmpPath);
    if (!tmp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return tmp.errorString();
    }
    const bool written = tmp.write(bytes) == bytes.size() && tmp.flush() &&
                         FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(tmp.handle())));
    tmp.close();
    if (!written) {
        QFile::remove(tmpPath);
        return QStringLiteral("cannot write %1").arg(tmpPath);
    }
    if (!MoveFileExW(reinterpret_cast<LPCWSTR>(tmpPath.utf16()), reinterpret_cast<LPCWSTR>(path.utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return QStringLiteral("cannot replace %1").arg(path);
    }
    return {};
#else
    const QByteArray tmpName = encodeLocal8Bit(tmpPath);
    // O_TRUNC: a stale temporary file from an interrupted write is simply overwritten.
    const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errnoText("open");
    }
    QString failure;
    if (!writeAll(fd, bytes.constData(), bytes.size())) {
        failure = errnoText("write");
    } else if (::fsync(fd) != 0) {
        failure = errnoText("fsync");
    }
    // close() may be the first to report a deferred write error.
    if (::close(fd) != 0 && failure.isEmpty()) {
        failure = errnoText("close");
    }
    if (!failure.isEmpty()) {
        ::unlink(tmpName.constData());
        return failure;
    }
    if (::rename(tmpName.constData(), encodeLocal8Bit(path).constData()) != 0) {
        failure = errnoText("rename");
        ::unlink(tmpName.constData());
        return failure;
    }
    // The rename itself only survives power loss once the directory entry is on disk.
    const int dirFd = ::open(encodeLocal8Bit(dirPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
#endif
}

std::optional<QByteArray> readWholeFile(const QString& path) {
    QFile file;
    if (!localFileStatus(path).isFile || !openForReading(file, path)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace velanto
