// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"
#include "core/models/FrameSettings.h"
#include "domain/painters/HourClock.h"
#include "imaging/PaintingDecoder.h"
#include "presentation/views/FrameComposer.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace velanto {

// One framed painting: the picture on a mat or edge to edge, bezel, grain, evening light and plaque.
// It fills the area its host gives it and keeps the composed picture until an input changes.
class FrameCanvas : public QWidget {
    Q_OBJECT
public:
    FrameCanvas(const Artwork& artwork, const FrameSettings& settings, QWidget* parent = nullptr);
    ~FrameCanvas() override;

    // A rebuild in place. The same artwork (id and file) keeps its decoded image and learnt ratio.
    void setInputs(const Artwork& artwork, const FrameSettings& settings);
    const Artwork& artwork() const { return _artwork; }
    const FrameSettings& settings() const { return _settings; }
    double imageAspectRatio() const { return _imageAspectRatio; }

    void setHourClock(HourClock clock);
    // Moves the plaque from its usual place (logical pixels); part of the composition.
    void setPlaqueShift(QPointF shift);
    QPointF plaqueShift() const { return _plaqueShift; }
    // Where the composed picture is shown, in device pixels from its own place, asked at every paint; the frame
    // stays as composed (burn-in care moves it without composing again).
    void setPresentationShift(std::function<QPoint()> shift);
    // The replacement for missing or broken images; a ":/" resource or a file.
    void setFallbackSource(const QString& source);
    // Whether the worker that decodes the picture composes the frame too (for a canvas a fade is waiting on).
    void setComposeOffThread(bool offThread) { _composeOffThread = offThread; }

    // True once the current source has been decoded (or replaced by the fallback).
    bool isImageReady() const { return !_pending && _hasPicture; }
    bool isShowingFallback() const { return _picture.isFallback; }
    // The composed picture at device pixels; composed on demand.
    QImage frame();

    static double screenRatio(const QSizeF& available);
    // What a composed frame depends on; a frame composed elsewhere for the same inputs stands for the canvas's own.
    static QString composeInputsFor(const Artwork& artwork, const FrameSettings& settings, const QSize& size,
                                    qreal devicePixelRatio, double imageAspectRatio, int hour,
                                    QPointF plaqueShift = {});
    // What a frame composed ahead for a canvas not made yet depends on (the ratio follows from the decode).
    static QString upcomingKeyFor(const Artwork& artwork, const FrameSettings& settings, const QSize& size,
                                  qreal devicePixelRatio, int hour, QPointF plaqueShift = {});
    // How long a large decode stays once its frame is composed, for changes made in place soon after (3 s; for tests).
    static void setPictureReleaseDelay(int milliseconds);
    // Whether the decoded painting is held now (a large one is let go a moment after its frame is composed).
    bool holdsDecodedPicture() const { return !_picture.image.isNull(); }
    static QPointF _calculateFocalAlignment(const Artwork& artwork, double imageAspectRatio, double screenRatio);
    static QColor _calculateGalleryModulateColor(double matteDimmingFactor, int hour);

signals:
    // A decode for the current artwork has landed, or its fallback has.
    void imageReady();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // What a worker hands back: the decoded picture and, composed with it, the frame for the inputs it was given.
    struct Composed {
        FramePicture picture;
        QImage frame;
        QString inputs; // _composeInputs() at the request
    };
    // Everything a composition depends on, as one comparable text.
    QString _composeInputs() const;
    void _resolveImage();
    void _attachAspectListener(const QString& source, bool composeOnWorker);
    bool _pictureReleased() const { return _hasPicture && _picture.image.isNull() && !_picture.naturalSize.isEmpty(); }
    void _scheduleRelease();
    void _releasePicture();
    void _detachAspectListener();
    void _ensureImage();
    void _onDecoded(const Composed& composed, bool notify = true);
    void _invalidate();
    void _dropCaches();

    Artwork _artwork;
    FrameSettings _settings;
    double _imageAspectRatio = 1.5;
    HourClock _hourClock = localHourNow;
    QString _fallbackSource;
    QPointF _plaqueShift;
    std::function<QPoint()> _presentationShift;

    FramePicture _picture;
    bool _hasPicture = false;
    bool _pending = false;
    QString _requestKey;
    quint64 _generation = 0;
    QPointer<QFutureWatcher<Composed>> _watcher;

    FrameComposer _composer;
    QImage _frame;
    bool _dirty = true;
    bool _shownLogged = false;
    bool _composeOffThread = false;
    QTimer _releaseTimer;
};

} // namespace velanto
