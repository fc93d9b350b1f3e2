// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <cstdint>

// Hand-built image headers: just the bytes the size probe looks at, plus what a real file would carry around them.
namespace fixtures {

inline void be16(QByteArray& b, std::uint32_t v) {
    b.append(char(v >> 8)).append(char(v));
}
inline void be32(QByteArray& b, std::uint32_t v) {
    be16(b, v >> 16);
    be16(b, v & 0xFFFF);
}
inline void le16(QByteArray& b, std::uint32_t v) {
    b.append(char(v)).append(char(v >> 8));
}
inline void le24(QByteArray& b, std::uint32_t v) {
    le16(b, v & 0xFFFF);
    b.append(char(v >> 16));
}
inline void le32(QByteArray& b, std::uint32_t v) {
    le16(b, v & 0xFFFF);
    le16(b, v >> 16);
}

inline QByteArray png(std::uint32_t width, std::uint32_t height) {
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    be32(b, 13);
    b.append("IHDR");
    be32(b, width);
    be32(b, height);
    b.append("\x08\x06\x00\x00\x00", 5);
    be32(b, 0); // CRC, unchecked
    return b;
}

inline QByteArray riff(const char* chunk, const QByteArray& payload) {
    QByteArray b("RIFF");
    le32(b, std::uint32_t(12 + payload.size()));
    b.append("WEBP").append(chunk, 4);
    le32(b, std::uint32_t(payload.size()));
    return b + payload;
}

// Extended: canvas size minus one, 24 bits each.
inline QByteArray webpExtended(std::uint32_t width, std::uint32_t height) {
    QByteArray p(4, '\0'); // flags
    le24(p, width - 1);
    le24(p, height - 1);
    return riff("VP8X", p);
}

inline QByteArray webpLossy(std::uint32_t width, std::uint32_t height, bool validStartCode = true) {
    QByteArray p("\x10\x02\x00", 3); // frame tag
    p.append(validStartCode ? QByteArray("\x9d\x01\x2a", 3) : QByteArray("\x9d\x01\x2b", 3));
    le16(p, width);
    le16(p, height);
    return riff("VP8 ", p);
}

inline QByteArray webpLossless(std::uint32_t width, std::uint32_t height, char signature = 0x2F) {
    QByteArray p(1, signature);
    le32(p, (width - 1) | (height - 1) << 14);
    p.append(QByteArray(8, '\0'));
    return riff("VP8L", p);
}

inline QByteArray jpegSegment(unsigned char marker, const QByteArray& payload) {
    QByteArray b;
    b.append(char(0xFF)).append(char(marker));
    be16(b, std::uint32_t(payload.size() + 2));
    return b + payload;
}

inline QByteArray jpegFrame(unsigned char marker, std::uint32_t width, std::uint32_t height) {
    QByteArray p(1, 8); // precision
    be16(p, height);
    be16(p, width);
    p.append("\x01\x01\x11\x00", 4);
    return jpegSegment(marker, p);
}

inline const QByteArray jpegStart("\xff\xd8", 2);
inline const QByteArray jfif = jpegSegment(0xE0, QByteArray("JFIF\0\x01\x02\x00\x00\x01\x00\x01\x00\x00", 14));
inline const QByteArray startOfScan = jpegSegment(0xDA, QByteArray("\x01\x01\x00\x00\x3f\x00", 6));

// An APP1 segment with EXIF data whose first directory holds only the orientation tag.
inline QByteArray exif(std::uint32_t orientation, bool littleEndian = true) {
    QByteArray t = littleEndian ? QByteArray("II\x2a\x00", 4) : QByteArray("MM\x00\x2a", 4);
    const auto u16 = [&](std::uint32_t v) { littleEndian ? le16(t, v) : be16(t, v); };
    const auto u32 = [&](std::uint32_t v) { littleEndian ? le32(t, v) : be32(t, v); };
    u32(8);      // first directory
    u16(1);      // one entry
    u16(0x0112); // orientation
    u16(3);      // SHORT
    u32(1);
    u16(orientation);
    u16(0);
    u32(0); // no next directory
    return jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + t);
}

inline QByteArray jpeg(unsigned char frameMarker, std::uint32_t width, std::uint32_t height) {
    return jpegStart + jfif + jpegFrame(frameMarker, width, height) + startOfScan + QByteArray(16, '\x55');
}

} // namespace fixtures
