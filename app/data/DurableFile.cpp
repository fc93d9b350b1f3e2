// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "data/DurableFile.h"

#include "core/diagnostics/Logging.h"
#include "core/platform/LocalFileNames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include "core/platform/windows/WindowsDurableFile.h"
#else
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velanto {

namespace {

const QString temporaryMark = QStringLiteral(".tmp-");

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

QByteArray randomSuffix() {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(12, Qt::Uninitialized);
    for (char& c : suffix) {
        c = alphabet[QRandomGenerator::system()->bounded(static_cast<quint32>(sizeof alphabet - 1))];
    }
    return suffix;
}

// A new, empty temporary sibling, created where no name exists yet (a link or a stale file there makes the
// attempt fail and another name is drawn); its descriptor, or -1 with errno set.
int createTemporary(const QByteArray& prefix, mode_t mode, QByteArray& name) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = prefix + randomSuffix();
        int fd = -1;
        do {
            fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}
#endif

} // namespace

QString temporaryPrefixFor(const QString& path) {
    return path + temporaryMark;
}

QString writeFileDurably(const QString& path, const QByteArray& bytes) {
    const QString dirPath = QFileInfo(path).absolutePath();
    if (!makeLocalPath(dirPath)) {
        return QStringLiteral("cannot create the directory %1").arg(dirPath);
    }

#ifdef Q_OS_WIN
    return QString::fromStdWString(
        win32::replaceFileDurably(QDir::toNativeSeparators(path).toStdWString(),
                                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
#else
    const QByteArray target = encodeLocal8Bit(path);
    // The file keeps the permissions its owner gave it; a new one gets the usual 0666 less the umask.
    struct stat old {};
    const bool replacing = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = replacing ? (old.st_mode & 0777) : 0666;

    QByteArray tmpName;
    const int fd = createTemporary(encodeLocal8Bit(temporaryPrefixFor(path)), mode, tmpName);
    if (fd < 0) {
        return errnoText("open");
    }
    QString failure;
    // open() narrowed the mode by the umask.
    if (replacing && ::fchmod(fd, mode) != 0) {
        failure = errnoText("fchmod");
    } else if (!writeAll(fd, bytes.constData(), bytes.size())) {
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
    if (::rename(tmpName.constData(), target.constData()) != 0) {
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

void removeStaleTemporaries(const QString& path, int minimumAgeSeconds) {
    const QFileInfo file(path);
    const QDir dir = file.absoluteDir();
    const QString prefix = file.fileName() + temporaryMark;
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-minimumAgeSeconds);
    // A plain prefix test: a name filter would compile a pattern (and keep PCRE's pages resident in the tray
    // process) for a fixed prefix, and would take a '[' or '?' in the name for a wildcard.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!entry.fileName().startsWith(prefix)) {
            continue;
        }
        // A link is judged by its own time and removed itself, never its target.
        const QDateTime modified = entry.isSymLink() ? QDateTime() : entry.lastModified().toUTC();
        if (entry.isSymLink() || (modified.isValid() && modified <= before)) {
            QFile::remove(entry.absoluteFilePath());
        }
    }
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

void keepDamagedCopy(const QString& path) {
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes || bytes->isEmpty()) {
        return;
    }
    QString copy = path + QStringLiteral(".damaged");
    if (localFileStatus(copy).exists) {
        if (readWholeFile(copy) == bytes) {
            return;
        }
        copy += QDateTime::currentDateTimeUtc().toString(QStringLiteral("-yyyyMMdd-HHmmsszzz"));
    }
    if (const QString error = writeFileDurably(copy, *bytes); !error.isEmpty()) {
        qCWarning(lcStorage).noquote() << "cannot keep a copy of the damaged" << path + QStringLiteral(":") << error;
        return;
    }
    qCWarning(lcStorage).noquote() << "kept the damaged" << path << "as" << copy;
}

} // namespace velanto
