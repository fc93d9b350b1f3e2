// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"
#include "core/models/FrameSettings.h"
#include "imaging/PaintingDecoder.h"
#include "presentation/views/FrameComposer.h"

#include <QFuture>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QWaitCondition>
#include <atomic>
#include <list>
#include <memory>
#include <optional>

namespace velanto {

class GrainLayer;

// A decode the size of a screen's frame (8 MiB or more): once its frame is composed, keeping it would double what the
// painting costs, so it is let go and decoded again only when the frame must be composed anew.
inline bool isLargePicture(const QImage& image) {
    return image.sizeInBytes() >= (qsizetype(8) << 20);
}

// The process-wide store of decoded paintings (the current and the next one) and of the grain layer.
// Decoded entries are keyed by path, modification time and decoded size. Safe to use from any thread.
class PaintingCache : public QObject {
    Q_OBJECT
public:
    // The painting on screen and the one that comes next.
    static constexpr int paintingCapacity = 2;
    // The grain over a whole canvas and over a painting on its mat.
    static constexpr int grainCapacity = 2;

    static PaintingCache& instance();

    // Decodes through the cache; a hit needs the same path, modification time and target size.
    DecodedPainting decode(const QString& source, const DecodeTarget& targetFor);
    // What a canvas of `canvas` logical size shows: `source` decoded for `mode`, or `fallback` when
    // `source` is missing or broken (marked as the fallback).
    FramePicture picture(const QString& source, const QString& fallback, const QSizeF& canvas, qreal devicePixelRatio,
                         ArtworkFitMode mode);
    // Decodes on a worker what a canvas of this size will show, so the show can switch without waiting.
    QFuture<void> preload(const Artwork& artwork, const FrameSettings& settings, const QSizeF& canvas,
                          qreal devicePixelRatio, const QString& fallback = QString());

    // What picture() would give when the painting is already decoded for this size; nothing otherwise (never
    // decodes, never waits).
    std::optional<FramePicture> cachedPicture(const QString& source, const QSizeF& canvas, qreal devicePixelRatio,
                                              ArtworkFitMode mode);
    // Decodes and composes on a worker the frame a canvas of this size will show first, for a canvas that does not
    // exist yet (the start of the program); the canvas takes it at its first paint when its inputs match.
    QFuture<void> prepareFrame(const Artwork& artwork, const FrameSettings& settings, const QSize& canvas,
                               qreal devicePixelRatio);
    // The frame prepared for exactly these inputs (FrameCanvas::composeInputsFor), once; null otherwise. Waits for
    // it while it is being composed: it is further along than a compose started now.
    QImage takePreparedFrame(const QString& inputs);

    // The frame the show brings up next, composed on a worker a little before the painting changes: the painting then
    // starts to fade in at once. Only the composed frame is kept (a large decode goes as soon as it has been laid),
    // so a show holds one extra frame for a moment and no decoded painting beside it.
    struct UpcomingFrame {
        QImage frame; // packed, as a canvas keeps its frames
        QSize naturalSize;
        bool isFallback = false;
    };
    QFuture<void> composeAhead(const Artwork& artwork, const FrameSettings& settings, const QSize& canvas,
                               qreal devicePixelRatio, int hour, QPointF plaqueShift = {});
    // The frame composed ahead for exactly these inputs (FrameCanvas::upcomingKeyFor), once. With `wait`, a frame for
    // them still being composed is waited for (on a worker, never on the window thread).
    std::optional<UpcomingFrame> takeUpcomingFrame(const QString& key, bool wait);
    bool hasUpcomingFrame() const;

    // The grain threads and flecks (no wash) for a surface, painted once per size and ratio.
    std::shared_ptr<const GrainLayer> grain(const QSizeF& size, qreal devicePixelRatio);

    // Lets go of decoded paintings and grain and asks every canvas to drop its composed frames: for the
    // time the program sits in the tray.
    void dropAll();
    // Lets go of `source`'s decoded pictures (canvases keep theirs): for a painting the show has faded away from.
    void forget(const QString& source);

    int paintingCount() const;
    int grainCount() const;
    int grainPaints() const;
    int preparedFramesTaken() const;

signals:
    // Emitted by dropAll(); canvases release their composed pictures.
    void dropped();

private:
    PaintingCache() = default;

    struct Painting {
        QString source;
        qint64 modified;
        DecodedPainting decoded;
    };
    struct Grain {
        QSizeF size;
        qreal ratio;
        std::shared_ptr<const GrainLayer> layer;
    };

    mutable QMutex _mutex;
    QWaitCondition _settled;
    QSet<QString> _decoding;
    std::list<Painting> _paintings; // most recently used first
    std::list<Grain> _grains;
    quint64 _generation = 0;
    QString _preparingInputs; // of the frame being composed now
    QString _preparedInputs;
    QImage _preparedFrame;
    std::atomic<bool> _hasPrepared = false;
    bool _preparedAsked = false;   // a canvas has composed a painting: a frame prepared later is of no use
    bool _preparedWaiting = false; // a canvas waits for the frame being composed
    int _preparedTaken = 0;
    QString _upcomingKey; // of the frame composed ahead, or being composed
    bool _upcomingComposing = false;
    std::optional<UpcomingFrame> _upcoming;
    int _grainPaints = 0;
};

} // namespace velanto
