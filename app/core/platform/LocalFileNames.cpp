// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/LocalFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velanto {

namespace {

constexpr char32_t escapeBase = 0xF0000;

bool isEscape(char32_t c) {
    return c >= escapeBase + 0x80 && c <= escapeBase + 0xFF;
}

void appendCodePoint(QString& out, char32_t c) {
    const char32_t units[] = {c};
    out.append(QString::fromUcs4(units, 1));
}

// The code point of a well-formed UTF-8 sequence at `i` and its length; none for a malformed one.
std::optional<std::pair<char32_t, qsizetype>> decodeAt(QByteArrayView bytes, qsizetype i) {
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(i);
    qsizetype length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + length > bytes.size()) {
        return std::nullopt;
    }
    for (qsizetype k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    return std::pair{c, length};
}

#ifndef Q_OS_WIN
bool statBytes(const QByteArray& name, struct stat& out) {
    return !name.isEmpty() && ::stat(name.constData(), &out) == 0;
}
#endif

} // namespace

QString decodeLocal8Bit(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out.append(QChar(lead));
            ++i;
        } else if (const auto decoded = decodeAt(bytes, i)) {
            appendCodePoint(out, decoded->first);
            i += decoded->second;
        } else {
            appendCodePoint(out, escapeBase + lead);
            ++i;
        }
    }
    return out;
}

QByteArray encodeLocal8Bit(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else if (text[i].isSurrogate()) {
            c = 0xFFFD;
        }
        if (isEscape(c)) {
            out.append(static_cast<char>(c - escapeBase));
        } else if (c < 0x80) {
            out.append(static_cast<char>(c));
        } else if (c < 0x800) {
            out.append(static_cast<char>(0xC0 | (c >> 6)));
            out.append(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.append(static_cast<char>(0xE0 | (c >> 12)));
            out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.append(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.append(static_cast<char>(0xF0 | (c >> 18)));
            out.append(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.append(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool localBytesRoundTrip(QByteArrayView bytes) {
    return encodeLocal8Bit(decodeLocal8Bit(bytes)) == bytes;
}

bool hasEscapedBytes(QStringView text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate() &&
            isEscape(QChar::surrogateToUcs4(text[i], text[i + 1]))) {
            return true;
        }
    }
    return false;
}

bool openForReading(QFile& file, const QString& path) {
#ifndef Q_OS_WIN
    if (hasEscapedBytes(path)) {
        const int fd = ::open(encodeLocal8Bit(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return false;
        }
        return true;
    }
#endif
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
}

LocalFileStatus localFileStatus(const QString& path) {
#ifndef Q_OS_WIN
    if (hasEscapedBytes(path)) {
        struct stat info {};
        if (!statBytes(encodeLocal8Bit(path), info)) {
            return {};
        }
        const qint64 ms = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
        return {.exists = true,
                .isFile = S_ISREG(info.st_mode),
                .isDir = S_ISDIR(info.st_mode),
                .modified = QDateTime::fromMSecsSinceEpoch(ms)};
    }
#endif
    const QFileInfo info(path);
    return {.exists = info.exists(), .isFile = info.isFile(), .isDir = info.isDir(), .modified = info.lastModified()};
}

std::optional<QString> canonicalLocalPath(const QString& path) {
#ifndef Q_OS_WIN
    if (hasEscapedBytes(path)) {
        char* resolved = ::realpath(encodeLocal8Bit(path).constData(), nullptr);
        if (!resolved) {
            return std::nullopt;
        }
        QString result = decodeLocal8Bit(resolved);
        std::free(resolved);
        return result;
    }
#endif
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? std::nullopt : std::optional(canonical);
}

bool makeLocalPath(const QString& dirPath) {
#ifndef Q_OS_WIN
    if (hasEscapedBytes(dirPath)) {
        const QByteArray full = encodeLocal8Bit(dirPath);
        // Each prefix up to a slash, then the whole path.
        for (qsizetype i = 1; i <= full.size(); ++i) {
            if (i < full.size() && full[i] != '/') {
                continue;
            }
            const QByteArray prefix = full.left(i);
            if (::mkdir(prefix.constData(), 0777) != 0 && errno != EEXIST) {
                return false;
            }
        }
        struct stat info {};
        return statBytes(full, info) && S_ISDIR(info.st_mode);
    }
#endif
    return QDir().mkpath(dirPath);
}

std::filesystem::path toLocalPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(encodeLocal8Bit(path).toStdString());
#endif
}

std::optional<QString> localFileName(const std::filesystem::path& entry) {
#ifdef Q_OS_WIN
    // Windows names are UTF-16 text already.
    return QString::fromStdWString(entry.filename().wstring());
#else
    const std::string name = entry.filename().native();
    if (!localBytesRoundTrip(name)) {
        return std::nullopt;
    }
    return decodeLocal8Bit(name);
#endif
}

} // namespace velanto
