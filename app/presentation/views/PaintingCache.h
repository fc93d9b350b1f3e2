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
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QWaitCondition>
#include <list>
#include <memory>

namespace velanto {

class GrainLayer;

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
    int _grainPaints = 0;
};

} // namespace velanto
