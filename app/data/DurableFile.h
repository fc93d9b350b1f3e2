// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velanto {

// Replaces the file at `path` with `bytes` so that a crash or power loss at any moment leaves either the old or
// the new content: write a fresh temporary sibling, flush it to the disk, rename it over the file, then flush the
// directory. The temporary file gets an unpredictable name and is created only where nothing exists yet, so a
// link planted in the folder is never written through. The replaced file's permissions are kept. Creates the
// directory with its parents. Yields an empty text on success, else what failed.
QString writeFileDurably(const QString& path, const QByteArray& bytes);

// The temporary siblings writeFileDurably uses for `path` start with this name.
QString temporaryPrefixFor(const QString& path);

// Deletes temporary siblings of `path` that an interrupted write left behind at least `minimumAgeSeconds` ago
// (younger ones may belong to a write in progress). Links are removed, never followed.
void removeStaleTemporaries(const QString& path, int minimumAgeSeconds = 60);

// A save is about to replace a file of the user's that could not be used (or only in part), so its bytes are
// kept beside it first, as "<path>.damaged": a hand edit with one typo must not cost the user everything else in
// it. The same damage is kept once, a different one never replaces an earlier copy. The log says what was kept.
void keepDamagedCopy(const QString& path);

// The whole content of a regular file, or nothing when it is missing or cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path);

} // namespace velanto
