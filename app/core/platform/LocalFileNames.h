// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <filesystem>
#include <optional>

class QFile;

namespace velanto {

// File names and arguments on Linux are bytes, and Qt reads them as UTF-8, losing every byte that is not part of
// valid UTF-8 (a Latin-1 "café.jpg" from an old archive). We keep such text in a QString with each of those bytes
// stored as one code point of a private-use plane (U+F0080 to U+F00FF), so the original bytes come back exactly.
// Valid UTF-8 is decoded as usual and unchanged. Names that themselves contain those code points cannot be told
// apart from escaped bytes: localBytesRoundTrip() says so.
QString decodeLocal8Bit(QByteArrayView bytes);
QByteArray encodeLocal8Bit(QStringView text);
bool localBytesRoundTrip(QByteArrayView bytes);
// Whether the text holds an escaped byte, so that Qt's own file functions would name another file.
bool hasEscapedBytes(QStringView text);

// File operations that work for every name decodeLocal8Bit() gives; the plain Qt calls where Qt can name the file.
bool openForReading(QFile& file, const QString& path);
struct LocalFileStatus {
    bool exists = false;
    bool isFile = false;
    bool isDir = false;
    QDateTime modified;
};
// Follows symbolic links.
LocalFileStatus localFileStatus(const QString& path);
// The absolute path with every symbolic link resolved; none when it cannot be resolved.
std::optional<QString> canonicalLocalPath(const QString& path);
// Creates the directory and its parents; true when it exists afterwards.
bool makeLocalPath(const QString& dirPath);

// A path for the standard library's file functions: the bytes above on Linux, UTF-16 text on Windows.
std::filesystem::path toLocalPath(const QString& path);
// A listed entry's file name as text; none when that text would name another file (see localBytesRoundTrip).
std::optional<QString> localFileName(const std::filesystem::path& entry);

} // namespace velanto
