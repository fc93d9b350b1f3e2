// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "imaging/FrameMemory.h"

namespace velanto {

QImage newFrameImage(QSize size, QImage::Format format) {
    return QImage(size, format);
}

void releasePooledFrameMemory() {}

size_t pooledFrameBytes() {
    return 0;
}

void setFramePoolTrimDelay(int) {}

} // namespace velanto
