// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

namespace velanto {

// A new, uninitialised image for a whole decoded or composed frame. Frame-sized buffers are tens of
// megabytes; where the system allows it they are backed by huge pages, which makes first writing them
// (one page fault per 4 KiB otherwise) far cheaper. Null when the memory cannot be had.
QImage newFrameImage(QSize size, QImage::Format format);

} // namespace velanto
