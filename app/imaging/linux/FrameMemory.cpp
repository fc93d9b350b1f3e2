// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "imaging/FrameMemory.h"

#include <cstdint>
#include <limits>
#include <sys/mman.h>

namespace velanto {

namespace {

constexpr size_t hugePage = size_t(2) << 20;

struct Mapping {
    void* base;
    size_t length;
};

void unmapFrame(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->base, mapping->length);
    delete mapping;
}

} // namespace

QImage newFrameImage(QSize size, QImage::Format format) {
    if (size.isEmpty())
        return QImage();
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype stride = ((qsizetype(size.width()) * depth + 31) / 32) * 4;
    const size_t bytes = size_t(stride) * size_t(size.height());
    if (bytes < 4 * hugePage || stride > std::numeric_limits<int>::max())
        return QImage(size, format);

    // Over-allocate by one huge page so the pixels can start on a huge-page boundary.
    const size_t length = bytes + hugePage;
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return QImage();
    auto* start = reinterpret_cast<uchar*>((reinterpret_cast<std::uintptr_t>(base) + hugePage - 1) & ~(hugePage - 1));
    // Only advice: without transparent huge pages the memory works as usual.
    madvise(start, bytes, MADV_HUGEPAGE);
    auto* mapping = new Mapping{base, length};
    QImage image(start, size.width(), size.height(), stride, format, unmapFrame, mapping);
    if (image.isNull())
        unmapFrame(mapping);
    return image;
}

} // namespace velanto
