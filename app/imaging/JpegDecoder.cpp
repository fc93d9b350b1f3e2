// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "imaging/JpegDecoder.h"

#if VELANTO_HAVE_LIBJPEG

#include "core/platform/LocalFileNames.h"
#include "imaging/AreaResizer.h"
#include "imaging/FrameMemory.h"
#include "imaging/PaintingDecoder.h"

#include <QFile>
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <optional>
#include <vector>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "rows are decoded as blue, green, red, alpha bytes");

namespace velanto {

namespace {

// What libjpeg may allocate for itself (a progressive image keeps all its coefficients): beyond it the
// image counts as broken rather than exhausting memory.
constexpr long jpegMemoryLimit = 256L << 20;
constexpr int readChunk = 64 * 1024;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

struct SourceManager {
    jpeg_source_mgr base;
    QIODevice* device;
    JOCTET* buffer;
    bool endReached;
};

[[noreturn]] void failJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void quietJpeg(j_common_ptr, int) {}

void startSource(j_decompress_ptr) {}

boolean fillSource(j_decompress_ptr info) {
    auto* source = reinterpret_cast<SourceManager*>(info->src);
    const qint64 got = source->device->read(reinterpret_cast<char*>(source->buffer), readChunk);
    if (got <= 0) {
        // Cut off: hand libjpeg an end marker so it stops, and remember that the picture is incomplete.
        source->endReached = true;
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        source->base.next_input_byte = source->buffer;
        source->base.bytes_in_buffer = 2;
        return TRUE;
    }
    source->base.next_input_byte = source->buffer;
    source->base.bytes_in_buffer = size_t(got);
    return TRUE;
}

void skipSource(j_decompress_ptr info, long count) {
    auto* source = reinterpret_cast<SourceManager*>(info->src);
    while (count > long(source->base.bytes_in_buffer)) {
        count -= long(source->base.bytes_in_buffer);
        fillSource(info);
        if (source->endReached)
            return;
    }
    if (count > 0) {
        source->base.next_input_byte += count;
        source->base.bytes_in_buffer -= size_t(count);
    }
}

void endSource(j_decompress_ptr) {}

// Everything the decode touches lives here, outside the function that sets the jump point, so a libjpeg
// error jumping back skips no destructor.
struct Job {
    QFile file;
    std::vector<JOCTET> input = std::vector<JOCTET>(readChunk);
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    SourceManager source{};
    QSize size;
    QImage image;
    std::optional<AreaResizer> resizer;
    std::vector<std::uint32_t> rows;
    bool unsupported = false;
};

// Only trivially destructible locals here: libjpeg errors longjmp back to the setjmp below.
bool runJob(Job& job) {
    jpeg_decompress_struct& info = job.info;
    if (setjmp(job.errors.jump))
        return false;
    jpeg_read_header(&info, TRUE);
    if (info.image_width > unsigned(maxPaintingSide) || info.image_height > unsigned(maxPaintingSide) ||
        info.image_width < unsigned(job.size.width()) || info.image_height < unsigned(job.size.height()))
        return false;
    if (info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_GRAYSCALE &&
        info.jpeg_color_space != JCS_RGB) {
        job.unsupported = true;
        return false;
    }
    info.out_color_space = JCS_EXT_BGRA;
    info.dct_method = JDCT_ISLOW;
    chooseJpegScale(info, job.size);
    jpeg_start_decompress(&info);

    const int width = int(info.output_width);
    const int height = int(info.output_height);
    job.image = newFrameImage(job.size, QImage::Format_ARGB32_Premultiplied);
    if (job.image.isNull())
        return false;
    const bool exact = width == job.size.width() && height == job.size.height();
    if (exact) {
        // Already the asked size: rows go straight into the image.
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = job.image.scanLine(int(info.output_scanline));
            jpeg_read_scanlines(&info, &row, 1);
        }
    } else {
        job.resizer.emplace(QSize(width, height), job.image);
        const int band = std::max(1, info.rec_outbuf_height);
        job.rows.resize(size_t(width) * size_t(band));
        JSAMPROW rows[16];
        const int count = std::min(band, 16);
        for (int i = 0; i < count; ++i)
            rows[i] = reinterpret_cast<JSAMPROW>(job.rows.data() + size_t(i) * size_t(width));
        while (info.output_scanline < info.output_height) {
            const JDIMENSION got = jpeg_read_scanlines(&info, rows, JDIMENSION(count));
            for (JDIMENSION i = 0; i < got; ++i)
                job.resizer->pushRow(job.rows.data() + size_t(i) * size_t(width));
        }
    }
    jpeg_finish_decompress(&info);
    return !job.source.endReached;
}

} // namespace

void chooseJpegScale(jpeg_decompress_struct& info, QSize size) {
    info.scale_denom = 8;
    for (unsigned n = 1; n <= 8; ++n) {
        info.scale_num = n;
        jpeg_calc_output_dimensions(&info);
        if (info.output_width >= unsigned(size.width()) && info.output_height >= unsigned(size.height()))
            break;
    }
}

bool jpegDecoderAvailable() {
    return true;
}

JpegDecode decodeJpeg(const QString& source, QSize size) {
    JpegDecode out;
    out.result = JpegDecode::Result::broken;
    if (size.isEmpty())
        return out;
    auto job = std::make_unique<Job>();
    if (!openForReading(job->file, source))
        return out;
    job->size = size;
    job->info.err = jpeg_std_error(&job->errors.base);
    job->errors.base.error_exit = failJpeg;
    job->errors.base.emit_message = quietJpeg;
    jpeg_create_decompress(&job->info);
    job->info.mem->max_memory_to_use = jpegMemoryLimit;
    job->source.base.init_source = startSource;
    job->source.base.fill_input_buffer = fillSource;
    job->source.base.skip_input_data = skipSource;
    job->source.base.resync_to_restart = jpeg_resync_to_restart;
    job->source.base.term_source = endSource;
    job->source.device = &job->file;
    job->source.buffer = job->input.data();
    job->info.src = &job->source.base;

    const bool ok = runJob(*job);
    jpeg_destroy_decompress(&job->info);
    if (ok) {
        out.result = JpegDecode::Result::decoded;
        out.image = std::move(job->image);
    } else if (job->unsupported) {
        out.result = JpegDecode::Result::unsupported;
    }
    return out;
}

} // namespace velanto

#else

namespace velanto {

bool jpegDecoderAvailable() {
    return false;
}

JpegDecode decodeJpeg(const QString&, QSize) {
    return {};
}

} // namespace velanto

#endif
