// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "collections/CollectionManager.h"
#include "core/models/Artwork.h"
#include "core/models/ArtworkDetails.h"
#include "core/models/DisplayInfo.h"
#include "core/models/FrameSettings.h"
#include "core/models/Orientation.h"
#include "data/ArtworkRepository.h"
#include "presentation/controllers/PlayQueue.h"

#include <QFileSystemWatcher>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

namespace velanto {

// The single owner of the painting on the wall: the playable list, the shuffled play queue that shows every
// suitable painting once before any repeats (also across restarts), the back stack, the rotation timer, the
// paintings of secondary displays and the presentation settings. Views re-read it on changed().
class ScreensaverController : public QObject {
    Q_OBJECT

public:
    struct Options {
        // Every shuffle and pick; the system's secure generator when empty.
        RandomSource random;
        std::chrono::milliseconds statusLifetime = std::chrono::seconds(3);
        // Downloaded museum paintings join the playable list after the built-ins and personal images; none
        // when empty. Must outlive the controller.
        CollectionManager* collections = nullptr;
    };

    explicit ScreensaverController(ArtworkRepository& repository, QObject* parent = nullptr);
    ScreensaverController(ArtworkRepository& repository, Options options, QObject* parent = nullptr);
    ~ScreensaverController() override;

    // Loads settings, the playable list and the shown history, picks the first painting and starts rotation.
    // Returns once the pruned history is stored.
    void initialize();
    // Stops every timer; every later call does nothing.
    void dispose();
    bool isDisposed() const { return _disposed; }

    bool isLoading() const { return _isLoading; }
    const FrameSettings& settings() const { return _settings; }
    Artwork currentArtwork() const;
    ScreenOrientation screenOrientation() const { return _screenOrientation; }
    const std::optional<QString>& transientStatus() const { return _transientStatus; }
    const QList<Artwork>& playableArtworks() const { return _artworks; }
    // The museum collections the rotation reads; none when the program runs without them.
    CollectionManager* collections() const { return _collections; }

    // The rotation's state, read-only.
    const PlayQueue& queue() const { return _queue; }

    void nextArtwork(bool random = true);
    // What nextArtwork() would show, when the current queue already decides it; none when a new shuffle would.
    std::optional<Artwork> upcomingArtwork() const;
    void previousArtwork();
    QList<Artwork> filterArtworksForOrientation(ScreenOrientation orientation) const;
    Artwork artworkForDisplay(const DisplayInfo& display);
    // Whether the current painting has been on screen when the surface's shape becomes known.
    enum class CurrentPainting { shown, notYetShown };
    // The main surface has this shape. A current painting that does not suit it is replaced by the next one of
    // the no-repeat queue for the shape, which is recorded as shown. When the current painting was picked for the
    // wrong shape and never shown, its pick is withdrawn as if it had not happened.
    void updateScreenOrientation(ScreenOrientation orientation, CurrentPainting current = CurrentPainting::shown);

    void setAutoCyclePaused(bool paused);
    bool isAutoCyclePaused() const { return _autoCyclePaused; }
    // The period of the running rotation timer; none while no timer runs.
    std::optional<std::chrono::milliseconds> autoCycleInterval() const;
    // Time left until the automatic change to the next painting; nothing while it is paused or stopped.
    std::optional<std::chrono::milliseconds> untilAutoCycle() const;
    // The period used for a stored value of autoCycleSeconds; never zero or negative.
    static std::chrono::milliseconds autoCyclePeriodFor(int autoCycleSeconds);

    void updateSettings(const FrameSettings& settings);
    void cycleFrameStyle();
    void cycleMatStyle();
    void toggleFitMode(const std::optional<QString>& statusText = std::nullopt);
    void togglePlaque();
    void toggleCanvasTexture();
    void cycleBacklightBrightness(const std::optional<QString>& fullText = std::nullopt,
                                  const std::optional<QString>& galleryText = std::nullopt,
                                  const std::optional<QString>& nightText = std::nullopt);
    void showTransientStatus(const std::optional<QString>& text);
    // Defaults everywhere except the interface language; personal artworks and history stay.
    void resetSettings();

    // The number of artworks added, or the repository's error (then nothing is reloaded). Continues on this
    // object's thread, so the caller's event loop must run.
    QFuture<StorageResult<int>> importCustomFiles(const QStringList& paths, const QString& museumLabel);
    QFuture<StorageResult<int>> importCustomFolder(const QString& folderPath, const QString& museumLabel);
    // A failure to delete the stored list reaches the caller and leaves the playable list as it was.
    StorageStatus clearCustomArtworks();
    // Takes one personal artwork out of the rotation and the stored list; when it is on the wall, the next painting
    // takes its place. A failure to store the list reaches the caller and changes nothing.
    StorageStatus removeCustomArtwork(const QString& id);
    QList<Artwork> customArtworks() const;
    int customArtworkCount() const;

    // "Not this one": the painting leaves the rotation at once and for good, on every screen, and is stored in the
    // hidden list; a museum painting's file is deleted and the museum's refreshes never fetch it again. False when
    // no playable painting has that id or it is the last one left.
    bool hideArtwork(const QString& id);
    // Takes a painting off the hidden list; it joins the rotation again when it is there (a museum painting once
    // a refresh fetches it again).
    void unhideArtwork(const QString& id);
    // Oldest first.
    const QList<HiddenArtwork>& hiddenArtworks() const { return _hidden; }
    // The image of a hidden painting that is still at hand (a built-in, a personal image), for a thumbnail; empty
    // when there is none (a hidden museum painting's file is gone).
    QString hiddenArtworkImage(const QString& id) const;

    // The story behind a painting: the built-in catalogue's, a downloaded painting's museum record, or nothing.
    ArtworkDetails detailsFor(const Artwork& artwork) const;

    bool isFavourite(const QString& id) const { return _favouriteSet.contains(id); }
    // False when nothing changes: no playable painting with that id, or it already is (is not) a favourite. Museum
    // favourites are kept by the disk budget.
    bool setFavourite(const QString& id, bool favourite);
    // Oldest first; also favourites that are not playable now (a personal image whose file is away).
    const QStringList& favouriteIds() const { return _favouriteIds; }

    // The built-in status lines of the backlight levels, used when the caller passes none.
    static QString builtInGalleryLightText();
    static QString builtInNightLightText();
    static QString builtInFullLightText();

signals:
    void changed();

private:
    struct FileImport;

    // What a pick changes, so that a pick made for the wrong shape can be withdrawn before it is shown.
    struct PickState {
        int currentIndex = -1; // none: nothing was shown before
        PlayQueue::CycleState cycle;
    };

    // Makes the next painting of the queue for `candidates` current (a new shuffle or cycle when needed); a new
    // shuffle does not open with `avoidId`.
    void _advanceThroughQueue(const QList<Artwork>& candidates, const std::optional<QString>& avoidId);
    QFuture<void> _recordArtworkShown(const QString& id);
    void _startAutoCycleTimer();
    void _reloadArtworks();
    // Watches the folders of the personal images, so one deleted or renamed leaves the rotation at once.
    void _watchPersonalFolders();
    void _onPersonalFolderChanged();
    // The repository's list (the built-ins when it has none) followed by the museums' paintings.
    QList<Artwork> _loadPlayable();
    // A museum painting whose file vanished since the list was read: reloads the list without it.
    bool _dropIfVanished(const QString& id);
    void _restartCycle(const QList<Artwork>& candidates, QList<Artwork>& toPlay);
    void _importNextFile(std::shared_ptr<FileImport> import);
    // Reads the hidden list and the favourites and hands them to the museum collections.
    void _loadChoices();
    void _saveFavourites();

    qsizetype _indexOfId(const QString& id) const;

    ArtworkRepository& _repository;
    CollectionManager* _collections;
    RandomSource _random;
    std::chrono::milliseconds _statusLifetime;

    QList<Artwork> _artworks;
    int _currentIndex = 0;
    PlayQueue _queue;
    std::optional<PickState> _beforeLastPick;
    FrameSettings _settings;
    ScreenOrientation _screenOrientation = ScreenOrientation::landscape;
    bool _isLoading = true;
    std::optional<QString> _transientStatus;
    QTimer _autoCycleTimer;
    QFileSystemWatcher _personalFolders;
    // Gathers a burst of folder changes (a folder of images deleted) into one look.
    QTimer _personalFolderSettle;
    bool _autoCyclePaused = false;
    bool _disposed = false;
    QList<HiddenArtwork> _hidden;
    QSet<QString> _hiddenIds;
    QHash<QString, QString> _hiddenImages; // id -> image of the hidden paintings left out of the last load
    QStringList _favouriteIds;
    QSet<QString> _favouriteSet;
};

} // namespace velanto
