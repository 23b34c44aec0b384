#!/usr/bin/env python3
"""Writes one small placeholder PNG per animation type into icons/animationIcons/.

The icon names are read from the root preset table in src/core/params/rootpresets.cpp, so the
icons always match the names the program looks up. Each icon is a 32 x 32 tile whose colour is
derived from the type number. Standard library only.
"""
import colorsys
import os
import re
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, '..', 'src', 'core', 'params', 'rootpresets.cpp')
OUT = os.path.join(HERE, 'icons', 'animationIcons')
SIZE = 32


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def png(rows):
    raw = b''.join(b'\x00' + bytes(row) for row in rows)
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def icon(type_number):
    r, g, b = (int(c * 255) for c in colorsys.hsv_to_rgb((type_number * 0.137) % 1.0, 0.8, 0.9))
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            border = x in (0, SIZE - 1) or y in (0, SIZE - 1)
            row += [40, 40, 40] if border else [r, g, b]
        rows.append(row)
    return png(rows)


def main():
    entries = re.findall(r'\{(\d+), "([^"]+)", "([^"]+)"\}', open(TABLE, encoding='utf-8').read())
    os.makedirs(OUT, exist_ok=True)
    for number, _name, icon_name in entries:
        with open(os.path.join(OUT, icon_name + '.png'), 'wb') as f:
            f.write(icon(int(number)))
    print(len(entries), 'icons written to', OUT)


if __name__ == '__main__':
    main()
