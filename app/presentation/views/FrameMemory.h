// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

namespace velanto {

// A new, uninitialised image for a whole decoded or composed frame. Frame-sized buffers are tens of
// megabytes; where the system allows it they are backed by huge pages, which makes first writing them
// (one page fault per 4 KiB otherwise) far cheaper. Null when the memory cannot be had.
// Released frame buffers are kept for reuse (a decode or compose then writes into pages already faulted in) until
// releasePooledFrameMemory(), which hands them back to the system: for the time the program sits in the tray.
QImage newFrameImage(QSize size, QImage::Format format);
void releasePooledFrameMemory();

} // namespace velanto
