#!/usr/bin/env python3
"""Writes the seed corpus of the BMP fuzz target into fuzz/seeds/. Each seed starts with two bytes that
choose the canvas (width - 1, height - 1), followed by a BMP file. Run again after changing it; new seeds
go at the end, so that the random bytes of the earlier ones stay as they were."""
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "seeds")
rng = random.Random(1)


def bmp(width, height, bits, clr_used=0, table_entries=None, compression=0, info_size=40, masks=None,
        off_bits=None, rows=None):
    if table_entries is None:
        table_entries = clr_used or ({1: 2, 2: 4, 4: 16, 8: 256}.get(bits, 0))
    table = bytes(rng.randrange(256) if i % 4 != 3 else 0 for i in range(4 * table_entries))
    extra = b""
    if info_size > 40:
        extra = (masks or b"\0" * 12)
        extra += b"\0" * (info_size - 40 - len(extra))
    elif masks is not None:
        extra = masks
    row_size = ((bits * width + 7) // 8 + 3) // 4 * 4
    if rows is None:
        rows = bytes(rng.randrange(256) for _ in range(row_size * abs(height)))
    offset = off_bits if off_bits is not None else 14 + 40 + len(extra) + len(table)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(extra) + len(table) + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", info_size, width, height, 1, bits, compression, len(rows), 0, 0,
                       clr_used, 0)
    return header + info + extra + table + rows


def seed(name, width, height, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(bytes([width - 1, height - 1]) + data)


plain = struct.pack("<III", 0x00FF0000, 0x0000FF00, 0x000000FF)
os.makedirs(OUT, exist_ok=True)
seed("pal1", 9, 4, bmp(9, 4, 1))
seed("pal1-clr1", 9, 4, bmp(9, 4, 1, clr_used=1))
seed("pal4", 5, 3, bmp(5, 3, 4))
seed("pal4-clr3", 5, 3, bmp(5, 3, 4, clr_used=3))
seed("pal8", 7, 2, bmp(7, 2, 8))
seed("pal8-clr16", 7, 2, bmp(7, 2, 8, clr_used=16))
seed("pal8-clr300", 7, 2, bmp(7, 2, 8, clr_used=300))
seed("rgb24-padded", 3, 3, bmp(3, 3, 24))
seed("rgb24", 4, 2, bmp(4, 2, 24))
seed("rgb24-clr2", 4, 2, bmp(4, 2, 24, clr_used=2))
seed("rgb32", 2, 2, bmp(2, 2, 32))
seed("rgb32-bitfields", 2, 2, bmp(2, 2, 32, compression=3, masks=plain))
seed("pal8-v4", 6, 2, bmp(6, 2, 8, info_size=108))
seed("rgb32-v5-bitfields", 2, 3, bmp(2, 3, 32, compression=3, info_size=124, masks=plain))
seed("rgb24-v5-gap", 3, 2, bmp(3, 2, 24, info_size=124, off_bits=14 + 124 + 16))
seed("topdown", 4, 2, bmp(4, -2, 24))
seed("rgb16", 4, 2, bmp(4, 2, 16))
seed("rle8", 4, 2, bmp(4, 2, 8, compression=1))
whole = bmp(6, 5, 24)
for cut in (10, 40, 54, 60, len(whole) - 5):
    seed("rgb24-cut%d" % cut, 6, 5, whole[:cut])
seed("pal8-cut-table", 7, 2, bmp(7, 2, 8)[:300])


# Later kinds: run-length coding (valid and broken streams), the 12-byte and 64-byte headers, 16-bit
# pixels and channel masks, rows stored top row first, data offsets.
def colours(entries, size=4):
    return bytes(rng.randrange(256) if i % size != 3 or size == 3 else 0 for i in range(size * entries))


def core(width, height, bits, entries=None, off_bits=None, rows=None):
    if entries is None:
        entries = 1 << bits if bits <= 8 else 0
    table = colours(entries, 3)
    row_size = ((bits * width + 7) // 8 + 3) // 4 * 4
    if rows is None:
        rows = bytes(rng.randrange(256) for _ in range(row_size * height))
    offset = off_bits if off_bits is not None else 14 + 12 + len(table)
    header = struct.pack("<2sIHHI", b"BM", 14 + 12 + len(table) + len(rows), 0, 0, offset)
    return header + struct.pack("<IHHHH", 12, width, height, 1, bits) + table + rows


RLE8, RLE4, BITFIELDS = 1, 2, 3
EOL, EOB = b"\0\0", b"\0\1"


def delta(dx, dy):
    return bytes([0, 2, dx, dy])


def absolute(*indices):
    span = bytes([0, len(indices)]) + bytes(indices)
    return span + (b"\0" if len(indices) % 2 else b"")


def absolute4(*indices):
    packed = bytes((indices[i] << 4) | (indices[i + 1] if i + 1 < len(indices) else 0)
                   for i in range(0, len(indices), 2))
    return bytes([0, len(indices)]) + packed + (b"\0" if len(packed) % 2 else b"")


def masks(*m):
    return struct.pack("<%dI" % len(m), *m)


def indices(width, height, bits, entries):
    """Rows of colour indices that all lie inside a table of that many entries."""
    row_size = ((bits * width + 7) // 8 + 3) // 4 * 4
    rows = b""
    for _ in range(abs(height)):
        value = 0
        for _ in range(width):
            value = (value << bits) | rng.randrange(entries)
        bits_used = bits * width
        value <<= (8 * ((bits_used + 7) // 8) - bits_used)
        row = value.to_bytes((bits_used + 7) // 8, "big")
        rows += row + b"\0" * (row_size - len(row))
    return rows


rle8 = (bytes([3, 1, 2, 2]) + absolute(4, 5, 6) + EOL + delta(2, 1) + bytes([4, 7]) + EOL
        + bytes([8, 3]) + EOL + EOB)
seed("rle8-valid", 8, 4, bmp(8, 4, 8, clr_used=8, compression=RLE8, rows=rle8))
seed("rle8-padding", 5, 2, bmp(5, 2, 8, clr_used=4, compression=RLE8,
                                rows=bytes([8, 1]) + EOL + absolute(1, 2, 3, 1, 2, 3) + EOL + EOB))
seed("rle8-no-end", 4, 2, bmp(4, 2, 8, clr_used=4, compression=RLE8, rows=bytes([4, 1]) + EOL + bytes([4, 2]) + EOL))
seed("rle8-run-past-row", 4, 2, bmp(4, 2, 8, clr_used=4, compression=RLE8, rows=bytes([9, 1]) + EOB))
seed("rle8-delta-past-top", 4, 2, bmp(4, 2, 8, clr_used=4, compression=RLE8, rows=delta(1, 5) + EOB))
seed("rle8-cut", 8, 4, bmp(8, 4, 8, clr_used=8, compression=RLE8, rows=rle8[:11]))
seed("rle8-index", 4, 1, bmp(4, 1, 8, clr_used=4, compression=RLE8, rows=bytes([4, 9]) + EOB))
seed("rle8-topdown", 4, 2, bmp(4, -2, 8, clr_used=4, compression=RLE8, rows=bytes([4, 1]) + EOL + EOB))
seed("rle8-gap", 4, 2, bmp(4, 2, 8, clr_used=4, compression=RLE8, off_bits=14 + 40 + 16 + 2,
                            rows=b"\0\0" + bytes([4, 3]) + EOL + bytes([4, 2]) + EOB))
rle4 = bytes([5, 0x12]) + EOL + absolute4(1, 2, 3, 4, 5) + delta(1, 0) + EOB
seed("rle4-valid", 7, 3, bmp(7, 3, 4, clr_used=6, compression=RLE4, rows=rle4))
seed("rle4-run-past-row", 7, 3, bmp(7, 3, 4, clr_used=6, compression=RLE4, rows=bytes([9, 0x12]) + EOB))
seed("rle4-cut", 7, 3, bmp(7, 3, 4, clr_used=6, compression=RLE4, rows=rle4[:7]))
seed("core-pal8", 6, 3, core(6, 3, 8))
seed("core-short-table", 6, 3, core(6, 3, 8, entries=5, off_bits=14 + 12 + 15, rows=indices(6, 3, 8, 5)))
seed("core-rgb24", 5, 2, core(5, 2, 24))
seed("os2v2-pal8", 6, 2, bmp(6, 2, 8, clr_used=16, info_size=64, rows=indices(6, 2, 8, 16)))
seed("os2v2-huffman", 9, 2, bmp(9, 2, 1, compression=3, info_size=64))
seed("pal2", 9, 2, bmp(9, 2, 2))
seed("pal8-offset-gap", 5, 2, bmp(5, 2, 8, clr_used=4, off_bits=14 + 40 + 16 + 6,
                                   rows=b"\0" * 6 + bytes(rng.randrange(4) for _ in range(16))))
seed("pal8-offset-in-table", 5, 2, bmp(5, 2, 8, clr_used=8, table_entries=3, off_bits=14 + 40 + 12,
                                        rows=indices(5, 2, 8, 3)))
seed("rgb16-565", 5, 2, bmp(5, 2, 16, compression=BITFIELDS, masks=masks(0xF800, 0x07E0, 0x001F)))
seed("rgb16-231", 5, 2, bmp(5, 2, 16, compression=BITFIELDS, masks=masks(0x30, 0x0E, 0x01)))
seed("rgb16-v5-880", 5, 2, bmp(5, 2, 16, compression=BITFIELDS, info_size=124, masks=masks(0xFF00, 0x00FF, 0)))
seed("rgb16-gap-mask", 5, 2, bmp(5, 2, 16, compression=BITFIELDS, masks=masks(0x7C01, 0x03E0, 0x001E)))
seed("rgb32-v5-xbgr", 3, 2, bmp(3, 2, 32, compression=BITFIELDS, info_size=124,
                                masks=masks(0xFF000000, 0x00FF0000, 0x0000FF00)))
seed("rgba32-v5-opaque", 2, 2, bmp(2, 2, 32, compression=BITFIELDS, info_size=124,
                                   masks=masks(0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000),
                                   rows=bytes([1, 2, 3, 255] * 4)))
seed("rgba32-v5", 3, 2, bmp(3, 2, 32, compression=BITFIELDS, info_size=124,
                            masks=masks(0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)))
seed("topdown-pal4", 5, 3, bmp(5, -3, 4, clr_used=6, rows=indices(5, 3, 4, 6)))
seed("topdown-cut", 4, 3, bmp(4, -3, 24)[:54 + 12 + 5])
