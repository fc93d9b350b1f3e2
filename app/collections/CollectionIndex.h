// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"
#include "core/models/ArtworkDetails.h"
#include "core/models/Json.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace velanto {

// One downloaded painting as index.json keeps it.
struct CollectedPainting {
    QString source;   // "met", "aic", "cma"
    QString objectId; // the museum's id
    QString title;
    QString artist;
    QString year;
    QString medium;
    QString museum;
    QString file; // a bare file name inside the museums folder
    int width = 0;
    int height = 0;
    qint64 bytes = 0;
    QDateTime downloadedAt;
    std::optional<QDateTime> lastShownAt;
    // Kept from the museum's record for "About this painting"; each written only when not empty, so an index
    // without them (an older one) reads as before.
    ArtworkDetails about;

    QString artworkId() const { return source + u'-' + objectId; }
    Json toJson() const;
    static std::optional<CollectedPainting> fromJson(const Json& object);
    bool operator==(const CollectedPainting&) const = default;
};

// Where a museum's refresh goes on next time, and the objects it already looked at and left.
struct SourceProgress {
    int slice = 0;
    int page = 0;
    QString cursor; // where a source that pages by a token goes on; empty for the others
    std::optional<QDateTime> lastRefreshAt;
    QStringList passed; // newest last, capped

    static constexpr int maxPassed = 5000;
    bool operator==(const SourceProgress&) const = default;
};

// The downloaded paintings and index.json in the museums folder of the cache. Not thread-safe: the UI thread
// owns it.
class CollectionIndex {
public:
    explicit CollectionIndex(QString folder);

    const QString& folder() const { return _folder; }
    QString indexPath() const;
    QString pathOf(const CollectedPainting& painting) const;

    // Reads index.json. A missing file is an empty index; a damaged one too (false), and the image files it
    // owned are removed at the next reconcile so they never sit outside the budget.
    bool load();
    // Writes index.json durably; an empty text on success.
    QString save() const;

    // Drops entries whose file vanished, and deletes image files (and left-over partial downloads) that no entry
    // owns. True when an entry was dropped.
    bool reconcile();

    const QList<CollectedPainting>& paintings() const { return _paintings; }
    bool contains(const QString& source, const QString& objectId) const;
    void add(CollectedPainting painting);
    // Removes the entry and its file.
    bool remove(const QString& artworkId);
    // Removes every entry and file of one museum, or of all when `source` is empty.
    int removeAll(const QString& source = QString());
    void markShown(const QString& artworkId, const QDateTime& when);

    qint64 totalBytes() const;
    int count(const QString& source) const;
    // Paintings of `source` that were never shown.
    int unshownCount(const QString& source) const;
    // Least recently shown first (a painting never shown counts from its download) until the total fits.
    // Paintings in `keep` stay. Returns the ids removed.
    QStringList evictToFit(qint64 budgetBytes, const QSet<QString>& keep = {});

    SourceProgress& progress(const QString& source) { return _progress[source]; }
    SourceProgress progressOf(const QString& source) const { return _progress.value(source); }
    void notePassed(const QString& source, const QString& objectId);
    bool wasPassed(const QString& source, const QString& objectId) const;

    // The details of one painting; none when it is not in the index.
    std::optional<ArtworkDetails> detailsOf(const QString& artworkId) const;
    // The paintings as artwork records for the rotation (entries whose file is present).
    QList<Artwork> artworks() const;

private:
    QString _folder;
    QList<CollectedPainting> _paintings;
    QHash<QString, SourceProgress> _progress;
    QHash<QString, QSet<QString>> _passedSets;
};

} // namespace velanto
