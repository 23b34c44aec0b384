#!/usr/bin/env python3
"""Draws the icons the settings windows' style sheets name into icons/.

UpDSpinBoxIcon.png and DownDSpinBoxIcon.png: the spin-box arrows, an orange triangle on a
transparent 16 x 16 tile. arayuz-ses-butonu-ilo.png: the slider handle, a 60 x 24 rounded bar
with a dark grip line. Edge pixels are antialiased by 4 x 4 supersampling. Standard library only.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'icons')
ORANGE = (250, 140, 42)
SAMPLES = 4


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def png(width, height, pixels):
    raw = b''.join(b'\x00' + bytes(v for px in pixels[y * width:(y + 1) * width] for v in px)
                   for y in range(height))
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def render(width, height, shade):
    """shade(x, y) gives (r, g, b) or None at a sub-pixel position; coverage sets alpha."""
    pixels = []
    for y in range(height):
        for x in range(width):
            acc = [0, 0, 0]
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shade(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
                    if c is not None:
                        hits += 1
                        acc = [a + b for a, b in zip(acc, c)]
            if hits:
                pixels.append(tuple(a // hits for a in acc) + (255 * hits // SAMPLES ** 2,))
            else:
                pixels.append((0, 0, 0, 0))
    return pixels


def triangle(up):
    size = 16

    def shade(x, y):
        # apex at the top (up) or bottom (down), base 12 px wide, height 7 px, centred
        t = (y - 4.5) / 7.0 if up else (11.5 - y) / 7.0
        if 0.0 <= t <= 1.0 and abs(x - 8.0) <= 6.0 * t:
            return ORANGE
        return None

    return png(size, size, render(size, size, shade))


def handle():
    w, h, r = 60, 24, 10.0

    def shade(x, y):
        cx = min(max(x, r + 1), w - r - 1)
        cy = min(max(y, r + 2), h - r - 2)
        if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
            return None
        if abs(x - w / 2) < 1.5 and 6 <= y <= h - 6:
            return (60, 30, 10)
        light = 1.0 - 0.35 * (y / h)
        return tuple(int(c * light) for c in ORANGE)

    return png(w, h, render(w, h, shade))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in (('UpDSpinBoxIcon.png', triangle(True)),
                       ('DownDSpinBoxIcon.png', triangle(False)),
                       ('arayuz-ses-butonu-ilo.png', handle())):
        with open(os.path.join(OUT, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
