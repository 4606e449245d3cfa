#!/usr/bin/env python3
"""Writes the seed corpus of the BMP fuzz target into fuzz/seeds/. Each seed starts with two bytes that
choose the canvas (width - 1, height - 1), followed by a BMP file. Run again after changing it."""
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "seeds")
rng = random.Random(1)


def bmp(width, height, bits, clr_used=0, table_entries=None, compression=0, info_size=40, masks=None,
        off_bits=None, rows=None):
    if table_entries is None:
        table_entries = clr_used or ({1: 2, 4: 16, 8: 256}.get(bits, 0))
    table = bytes(rng.randrange(256) if i % 4 != 3 else 0 for i in range(4 * table_entries))
    extra = b""
    if info_size > 40:
        extra = (masks or b"\0" * 12) + b"\0" * (info_size - 52)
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
