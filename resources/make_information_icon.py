#!/usr/bin/env python3
"""Writes icons/information.png: a 28 x 28 orange disc with a white "i". Standard library only."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 28


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def pixel(x, y):
    cx = cy = (SIZE - 1) / 2
    r = math.hypot(x - cx, y - cy)
    if r > SIZE / 2 - 0.5:
        return (0, 0, 0, 0)
    dot = math.hypot(x - cx, y - 7) <= 2.2
    stem = abs(x - cx) <= 1.6 and 11 <= y <= 21
    if dot or stem:
        return (255, 255, 255, 255)
    return (225, 130, 16, 255)


rows = []
for y in range(SIZE):
    row = b'\x00'
    for x in range(SIZE):
        row += bytes(pixel(x, y))
    rows.append(row)
header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
data = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(b''.join(rows), 9))
        + chunk(b'IEND', b''))
with open(os.path.join(HERE, 'icons', 'information.png'), 'wb') as f:
    f.write(data)
