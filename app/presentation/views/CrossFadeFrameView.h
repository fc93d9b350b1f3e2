// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"
#include "core/models/FrameSettings.h"
#include "domain/painters/HourClock.h"
#include "imaging/FrameBlend.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <chrono>
#include <functional>

class QPainter;

namespace velanto {

class FrameCanvas;

// Shows a FrameCanvas and cross-fades to a new one when the painting or the fit mode changes;
// any other change updates the canvas in place. A fade frame only blends two cached pictures.
// During a show with burn-in care on, the picture drifts by a few device pixels (BurnInDrift) when it is drawn, and
// each new painting brings the plaque a new place; the composed pictures stay as they are.
class CrossFadeFrameView : public QWidget {
    Q_OBJECT
public:
    static constexpr int fadeDurationMs = 1800;

    explicit CrossFadeFrameView(QWidget* parent = nullptr);

    void setFrame(const Artwork& artwork, const FrameSettings& settings);
    void setHourClock(HourClock clock);
    void setFallbackSource(const QString& source);

    // Whether this view carries a running show: burn-in care moves a show, never the preview. A show's drift
    // starts from the picture's own place.
    void setShowRunning(bool running);
    // Time since the drift began; by default a steady clock started whenever the drift starts.
    void setDriftClock(std::function<std::chrono::milliseconds()> clock);
    // Where the picture is shown now, in device pixels from its own place.
    QPoint driftOffset() const;
    // Composes on a worker the frame this view will show for `artwork` next, at its size, ratio and hour, so that
    // painting fades in as soon as it is set.
    void composeAhead(const Artwork& artwork, const FrameSettings& settings);

    // The identity of a canvas: a new one means a cross-fade.
    static QString keyFor(const Artwork& artwork, const FrameSettings& settings);

    FrameCanvas* currentCanvas() const { return _current; }
    bool isFading() const { return !_from.isNull(); }
    QVariantAnimation& fadeAnimation() { return _fade; }
    // The picture as shown now, mid-fade included.
    QImage currentFrame();
    // Paints the blend of a running fade straight into the painter's image; false when it cannot.
    bool _blendInto(QPainter& painter, const QRegion& region);

signals:
    void fadeFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _startFade();
    void _finishFade();
    bool _isDrifting() const;
    void _followDrift();
    void _scheduleDriftStep();
    QPointF _plaqueShiftFor(int index) const;

    QPointer<FrameCanvas> _current;
    QString _key;
    HourClock _hourClock = localHourNow;
    QString _fallbackSource;
    QImage _from;
    QImage _blend;
    QVariantAnimation _fade;
    QWidget* _fadeLayer;

    bool _showRunning = false;
    bool _drifting = false;
    QElapsedTimer _driftSince;
    std::function<std::chrono::milliseconds()> _driftClock;
    QTimer _driftStep;
    int _plaqueIndex = 0; // paintings shown since the drift began
};

} // namespace velanto
