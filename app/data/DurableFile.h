// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velanto {

// Replaces the file at `path` with `bytes` so that a crash or power loss at any moment leaves either the old or
// the new content: write "<path>.tmp", flush it to the disk, rename it over the file, then flush the directory.
// Creates the directory with its parents. Yields an empty text on success, else what failed.
QString writeFileDurably(const QString& path, const QByteArray& bytes);

// The whole content of a regular file, or nothing when it is missing or cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path);

} // namespace velanto
