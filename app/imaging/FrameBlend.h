// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>

class QPainter;

namespace velanto {

// Composed frames are opaque, so they are kept packed in 24 bits (QImage::Format_BGR888: an RGB32 pixel's bytes
// without the unused fourth). That is a quarter less memory for every frame a screen holds, and a fade, which reads
// two frames for each pixel it writes, moves a sixth fewer bytes. Written into a 32-bit surface a packed pixel gets
// its fourth byte back as 255, so it lands as the same RGB32 pixel it was composed as.

// out = from + (to - from) * t, byte by byte (t in 256ths), for two frames of one size and one format: 32-bit, or
// both packed. `out` is 32-bit (RGB32 for packed frames, else premultiplied) and reused when it fits.
void blendFrames(const QImage& from, const QImage& to, double t, QImage& out);
// The same blend written into `target` (a 32-bit image) with the frames' top left at `offset`, only inside `area`
// (target pixels). False, with nothing written, when the frames or the target do not allow it.
bool blendFramesInto(const QImage& from, const QImage& to, double t, QImage& target, QPoint offset,
                     const QRegion& area);
// The blend written straight into the image a widget's painter paints on (its window's backing store) inside what
// Qt repaints now. False, with nothing written, unless frame pixels map one to one onto that image's pixels.
// With from == to and t == 1 it draws one frame. `shift` moves the frames by whole device pixels within their own
// area, as shiftedFramePieces() lays them.
bool paintFramesDirect(QPainter& painter, const QRegion& region, const QImage& from, const QImage& to, double t,
                       QPoint shift = {});

// A frame shown moved by `shift` device pixels within its own area, piece by piece: the frame laid at `frameAt`,
// kept to `area` (both in the frame's pixels). The first piece is the moved frame itself; the others fill the strip
// the move leaves bare by repeating the frame's nearest edge pixels, so no black seam opens at the screen's edge.
struct FramePiece {
    QRect area;
    QPoint frameAt;
};
QList<FramePiece> shiftedFramePieces(const QSize& size, QPoint shift);
// The same through QPainter, for devices paintFramesDirect cannot write to.
void drawShiftedFrame(QPainter& painter, const QImage& frame, QPoint shift);

// The widest instructions the blend and the packing may use (the best the processor has by default); lowered by
// tests to check every path on one machine.
enum class BlendInstructions { best, avx2, ssse3, plain };
void setBlendInstructions(BlendInstructions widest);

// `pixels` 32-bit pixels into 24 bits. `to` may be `from` itself or lie before it: rows packed in place.
void packPixelsTo24(const uchar* from, uchar* to, int pixels);
// An opaque 32-bit frame packed into 24 bits with the same pixels; other formats come back as they are.
QImage packOpaqueFrameCopy(const QImage& frame);

} // namespace velanto
