// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "imaging/FrameMemory.h"

#include "imaging/FrameBlend.h"

namespace velanto {

QImage newFrameImage(QSize size, QImage::Format format) {
    return QImage(size, format);
}

void releasePooledFrameMemory() {}

void releaseFreeHeapMemory() {}

size_t pooledFrameBytes() {
    return 0;
}

void setFramePoolTrimDelay(int) {}

QImage packOpaqueFrame(QImage frame) {
    return packOpaqueFrameCopy(frame);
}

} // namespace velanto
