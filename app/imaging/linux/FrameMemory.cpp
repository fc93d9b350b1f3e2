// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "imaging/FrameMemory.h"

#include "imaging/FrameBlend.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <limits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/mman.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace velanto {

namespace {

constexpr size_t hugePage = size_t(2) << 20;
// Released frames kept for the next decode or compose. One: each kept frame stays resident between paintings, and a
// screen's process should hold little beyond the frames it shows.
constexpr size_t pooledFrames = 1;

struct Mapping {
    void* base;
    size_t length;
    uchar* pixels;
    // Images over these pixels (a frame packed in place has two for a moment). Guarded by poolMutex.
    int holders = 1;
};

QMutex poolMutex;
std::vector<Mapping*>& pool() {
    // Never destroyed: frames may still be released while the process exits.
    static auto* mappings = new std::vector<Mapping*>;
    return *mappings;
}

// The mappings behind frames in use, by their first pixel.
std::unordered_map<const uchar*, Mapping*>& inUse() {
    static auto* mappings = new std::unordered_map<const uchar*, Mapping*>;
    return *mappings;
}

void unmap(Mapping* mapping) {
    munmap(mapping->base, mapping->length);
    delete mapping;
}

// A kept frame serves the decode or compose that follows within moments (a painting change); one nobody takes
// goes back to the system after a while, so a show that stays on a painting holds only the frames it shows.
std::atomic<int> poolTrimMilliseconds{5000};

void trimPoolLater() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [] {
            static QPointer<QTimer> timer;
            if (!timer) {
                timer = new QTimer(QCoreApplication::instance());
                timer->setSingleShot(true);
                QObject::connect(timer, &QTimer::timeout, [] { releasePooledFrameMemory(); });
            }
            timer->start(poolTrimMilliseconds.load());
        },
        Qt::QueuedConnection);
}

// QImage's cleanup: the pages go back to the pool, already faulted in, or to the system when it is full.
void releaseFrame(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    {
        QMutexLocker lock(&poolMutex);
        if (--mapping->holders > 0)
            return;
        inUse().erase(mapping->pixels);
        if (pool().size() < pooledFrames) {
            pool().push_back(mapping);
            lock.unlock();
            trimPoolLater();
            return;
        }
    }
    unmap(mapping);
}

// A pooled mapping of at least `length` bytes and not much more, or none.
Mapping* takePooled(size_t length) {
    QMutexLocker lock(&poolMutex);
    std::vector<Mapping*>& mappings = pool();
    for (auto it = mappings.begin(); it != mappings.end(); ++it) {
        if ((*it)->length >= length && (*it)->length <= length + length / 4) {
            Mapping* mapping = *it;
            mappings.erase(it);
            return mapping;
        }
    }
    return nullptr;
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
    Mapping* mapping = takePooled(length);
    if (!mapping) {
        void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED)
            return QImage();
        mapping = new Mapping{base, length, nullptr};
        // Only advice: without transparent huge pages the memory works as usual.
        madvise(base, length, MADV_HUGEPAGE);
    }
    mapping->pixels =
        reinterpret_cast<uchar*>((reinterpret_cast<std::uintptr_t>(mapping->base) + hugePage - 1) & ~(hugePage - 1));
    {
        QMutexLocker lock(&poolMutex);
        mapping->holders = 1;
        inUse()[mapping->pixels] = mapping;
    }
    QImage image(mapping->pixels, size.width(), size.height(), stride, format, releaseFrame, mapping);
    if (image.isNull())
        releaseFrame(mapping);
    return image;
}

QImage packOpaqueFrame(QImage frame) {
    if (frame.format() != QImage::Format_RGB32)
        return frame;
    Mapping* mapping = nullptr;
    // Packed where it lies only when this image alone holds the pixels: nobody else may see them change.
    if (frame.isDetached()) {
        QMutexLocker lock(&poolMutex);
        const auto found = inUse().find(frame.constBits());
        if (found != inUse().end()) {
            mapping = found->second;
            ++mapping->holders;
        }
    }
    if (!mapping)
        return packOpaqueFrameCopy(frame);
    const int width = frame.width(), height = frame.height();
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    uchar* pixels = mapping->pixels;
    // Row by row from the top: each packed row ends before the next 32-bit row begins.
    for (int y = 0; y < height; ++y)
        packPixelsTo24(pixels + qsizetype(y) * frame.bytesPerLine(), pixels + qsizetype(y) * stride, width);
    // The pages past the packed pixels go back to the system; taken again, they come back zeroed.
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const auto used = reinterpret_cast<std::uintptr_t>(pixels) + size_t(stride) * size_t(height);
    const std::uintptr_t from = (used + page - 1) & ~(page - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(mapping->base) + mapping->length;
    if (end > from)
        madvise(reinterpret_cast<void*>(from), end - from, MADV_DONTNEED);
    QImage packed(pixels, width, height, stride, QImage::Format_BGR888, releaseFrame, mapping);
    if (packed.isNull()) {
        releaseFrame(mapping);
        return QImage();
    }
    packed.setDevicePixelRatio(frame.devicePixelRatio());
    return packed;
}

size_t pooledFrameBytes() {
    QMutexLocker lock(&poolMutex);
    size_t bytes = 0;
    for (const Mapping* mapping : pool())
        bytes += mapping->length;
    return bytes;
}

void setFramePoolTrimDelay(int milliseconds) {
    poolTrimMilliseconds = milliseconds;
}

void releasePooledFrameMemory() {
    std::vector<Mapping*> mappings;
    {
        QMutexLocker lock(&poolMutex);
        mappings.swap(pool());
    }
    for (Mapping* mapping : mappings)
        unmap(mapping);
}

void releaseFreeHeapMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace velanto
