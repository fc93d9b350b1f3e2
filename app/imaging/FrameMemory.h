// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>

namespace velanto {

// A new, uninitialised image for a whole decoded or composed frame. Frame-sized buffers are tens of
// megabytes; where the system allows it they are backed by huge pages, which makes first writing them
// (one page fault per 4 KiB otherwise) far cheaper. Null when the memory cannot be had.
// A released frame buffer is kept for reuse (the next decode or compose then writes into pages already faulted in)
// until nobody has taken it for a while, or until releasePooledFrameMemory() hands it back at once: for the time
// the program sits in the tray.
QImage newFrameImage(QSize size, QImage::Format format);
void releasePooledFrameMemory();
// Hands the heap's free pages back to the system: for when a burst of large temporaries has just ended.
void releaseFreeHeapMemory();
// What the pool holds now, and how long a kept frame waits for a taker before it goes back (5 s; for tests).
size_t pooledFrameBytes();
// A composed frame (opaque RGB32) packed into 24 bits, the same pixels in a quarter less memory (see FrameBlend.h).
// A frame from newFrameImage that nothing else holds is packed in place and the pages it no longer needs go back to
// the system; any other is copied. Other formats come back unchanged.
QImage packOpaqueFrame(QImage frame);
void setFramePoolTrimDelay(int milliseconds);

} // namespace velanto
