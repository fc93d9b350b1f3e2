#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
"""Draws the application icon (a brass frame around a dark painting) at six sizes into one .ico file."""
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 256)
BRASS = (0xB8, 0x93, 0x4A)
BRASS_DARK = (0x7A, 0x5C, 0x2A)
MAT = (0xEE, 0xE6, 0xD2)
SKY = (0x2E, 0x4A, 0x6B)
HILL = (0x3E, 0x5E, 0x3A)
SUN = (0xE8, 0xB8, 0x4A)


def pixel(size, x, y):
    frame = max(1, size // 8)
    mat = max(1, size // 16)
    edge = min(x, y, size - 1 - x, size - 1 - y)
    if edge < frame:
        return BRASS_DARK if edge in (0, frame - 1) and size >= 32 else BRASS
    if edge < frame + mat:
        return MAT
    u = (x - frame - mat) / max(1, size - 2 * (frame + mat))
    v = (y - frame - mat) / max(1, size - 2 * (frame + mat))
    if (u - 0.7) ** 2 + (v - 0.3) ** 2 < 0.015:
        return SUN
    return HILL if v > 0.62 - 0.12 * u else SKY


def image(size):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    for y in range(size - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(size):
            r, g, b = pixel(size, x, y)
            row += bytes((b, g, r, 0xFF))
        rows.append(bytes(row))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytes(mask_stride * size)
    return header + b"".join(rows) + mask


def png(size):
    # The largest image is stored as PNG, as Windows expects for 256 pixels, which keeps the file small.
    raw = b"".join(b"\0" + bytes(c for x in range(size) for c in pixel(size, x, y) + (0xFF,)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main(path):
    images = [png(s) if s == 256 else image(s) for s in SIZES]
    out = bytearray(struct.pack("<HHH", 0, 1, len(SIZES)))
    offset = 6 + 16 * len(SIZES)
    for size, data in zip(SIZES, images):
        dim = 0 if size == 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "velanto.ico")
