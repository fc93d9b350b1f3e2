// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "collections/CollectionIndex.h"
#include "collections/CollectionSettings.h"
#include "collections/DownloadQueue.h"
#include "collections/MeteredConnection.h"
#include "collections/MuseumSource.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QSet>
#include <memory>
#include <vector>

namespace velanto {

// How one museum's part of a refresh ended.
struct SourceOutcome {
    enum class Kind {
        ok,          // everything asked for, or all the museum had left
        offline,     // no connection to the museum
        unavailable, // it answered with something we do not understand
        rateLimited, // it turned requests away (403, 429, 5xx) or asked us to wait longer than a refresh waits
        timedOut,    // it stopped sending part way through an answer
        budgetFull,  // the disk budget holds no more paintings that were never shown
        metered,     // skipped: the connection is metered and the user did not ask
        cancelled,
    };
    Kind kind = Kind::ok;
    int added = 0;
    bool operator==(const SourceOutcome&) const = default;
};

struct RefreshStatus {
    QDateTime finishedAt; // invalid before the first refresh of this process
    QHash<QString, SourceOutcome> outcomes;
};

struct RefreshRequest {
    int newPerMuseum = 6;       // a few ahead of the rotation; later refreshes add more over the days
    int targetLongSide = 3840;  // the largest connected screen, at most 4K-class
    int targetShortSide = 2160; // that screen's other side
    int minLongSide = 1600;     // on a mat: 1,600 px, or the largest screen's long side when that is smaller
    bool edgeToEdge = false;    // how the paintings are shown: edge to edge, or on a mat
    bool userAsked = false;     // "Refresh now": goes ahead on a metered connection too

    // How far edge to edge may enlarge a painting before it shows; high-quality filtering hides less.
    static constexpr double edgeToEdgeEnlargement = 1.15;
    // Whether an image of `size` looks sharp the way paintings are shown: on a mat it is never enlarged, so any
    // image of a fair size is; edge to edge it must cover the screen, oriented as the painting is, without visibly
    // enlarging.
    bool isSharpEnough(QSize size) const;
};

// The museum collections: settings, the downloaded paintings and their index, and the refresh that fetches more.
// Lives on the UI thread; downloads are event-driven and images are prepared on a worker thread. Every failure
// keeps what is cached, shows nothing and only ends the refresh (or that museum's part of it).
class CollectionManager : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString configDir;
        QString cacheDir; // the paintings go to "<cacheDir>/museums"
        // Addresses per museum id; missing ones use the museum's own.
        QHash<QString, MuseumEndpoints> endpoints;
        DownloadQueue::Options network;
        int pageSize = 25;
        int pagesPerRefresh = 8;
        qint64 metadataLimitBytes = qint64(4) << 20;
        qint64 imageLimitBytes = qint64(64) << 20;
        int metadataTimeoutMs = 30000;
        int imageTimeoutMs = 300000;
        MeteredCheck meteredCheck; // the system's answer when empty
    };

    explicit CollectionManager(Options options, QObject* parent = nullptr);
    ~CollectionManager() override;

    const CollectionSettings& settings() const { return _settings; }
    // Stores the settings (collections.json); a museum turned off leaves the rotation at once.
    void setSettings(const CollectionSettings& settings);

    // The paintings of the museums that are on, for the rotation; a painting whose file vanished is dropped from
    // the index here and never offered.
    QList<Artwork> artworks();
    int paintingCount(const QString& museum) const { return _index.count(museum); }
    int unshownCount(const QString& museum) const { return _index.unshownCount(museum); }
    // When the museum's last refresh ended (not cut short); none before the first.
    std::optional<QDateTime> lastRefreshAt(const QString& museum) const {
        return _index.progressOf(museum).lastRefreshAt;
    }
    qint64 diskUsage() const { return _index.totalBytes(); }

    bool isRefreshing() const { return _run != nullptr; }
    // Paintings stored so far in this refresh, and how many it may store at most.
    int progressValue() const;
    int progressMaximum() const;
    const RefreshStatus& lastStatus() const { return _status; }

    // Fetches up to `newPerMuseum` new paintings from each museum that is on; does nothing while one runs or
    // while no museum is on. The returned future ends with the refresh.
    QFuture<void> refresh(RefreshRequest request = {});
    void cancel();
    // "Refresh now" from the screens: whoever schedules refreshes decides whether it may run (never during a show).
    void requestRefreshNow() { emit refreshNowRequested(); }
    // Removes every downloaded painting and the index's progress; the settings stay.
    void removeDownloaded();
    // Remembers when a museum painting was shown, for the budget's least-recently-shown order. Kept in memory
    // so a show never waits on the disk; written by saveShownTimes(), the next refresh, or on destruction.
    void markShown(const QString& artworkId);
    void saveShownTimes();
    // Paintings the user hid ("museum-objectId" artwork ids): a refresh never fetches them again.
    void setRefusedIds(QSet<QString> ids) { _refusedIds = std::move(ids); }
    // Paintings the disk budget never evicts: the favourites.
    void setKeptIds(QSet<QString> ids) { _keptIds = std::move(ids); }
    // What the museum's record said of a downloaded painting; none when it is not one of ours.
    std::optional<ArtworkDetails> detailsFor(const QString& artworkId) const { return _index.detailsOf(artworkId); }
    // Deletes a downloaded painting's file and entry at once; false when it is not one of ours.
    bool discard(const QString& artworkId);
    // The request's sizes for the screens connected now, for paintings shown edge to edge or on a mat.
    static RefreshRequest requestForScreens(int newPerMuseum, bool edgeToEdge = false);

    const MuseumSource* source(const QString& museum) const;

signals:
    void changed();
    void artworksChanged();
    void refreshNowRequested();

private:
    struct Run;
    struct Candidate {
        QString objectId;
        std::optional<MuseumRecord> record;
    };
    void _nextSource();
    void _nextListing();
    void _nextCandidate();
    void _consider(const MuseumRecord& record);
    void _stored(const MuseumRecord& record, const QString& file, QSize size, qint64 bytes);
    void _pass(const QString& objectId, const char* why);
    void _endSource(SourceOutcome::Kind kind);
    void _finishRun();
    SourceOutcome::Kind _kindFor(const Download& download) const;
    void _fetchJson(const QUrl& url, std::function<void(const Download&, const std::optional<Json>&)> done);
    MuseumSource& _current();

    Options _options;
    // Before _settings, which sets it while loading: collections.json is kept as it was before the next change
    // replaces it.
    bool _settingsDamaged = false;
    CollectionSettings _settings;
    CollectionIndex _index;
    DownloadQueue* _queue;
    std::vector<std::unique_ptr<MuseumSource>> _sources;
    std::unique_ptr<Run> _run;
    RefreshStatus _status;
    QString _lastShown;
    bool _shownUnsaved = false;
    QSet<QString> _refusedIds;
    QSet<QString> _keptIds;
};

} // namespace velanto
