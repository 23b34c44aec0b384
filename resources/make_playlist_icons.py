#!/usr/bin/env python3
"""Draws the playlist editor's and the video panel's button icons into icons/.

Each icon is a 32 x 32 RGBA tile: simple white or orange shapes (triangles, bars, frames,
arrows) on a transparent ground, edges antialiased by 4 x 4 supersampling. Standard library only.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'icons')
SIZE = 32
SAMPLES = 4
WHITE = (255, 255, 255)
ORANGE = (240, 130, 32)


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def png(pixels):
    raw = b''.join(b'\x00' + bytes(v for px in pixels[y * SIZE:(y + 1) * SIZE] for v in px)
                   for y in range(SIZE))
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def frame(x0, y0, x1, y1, w):
    return lambda x, y: rect(x0, y0, x1, y1)(x, y) and not rect(x0 + w, y0 + w, x1 - w, y1 - w)(x, y)


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, w):
    return lambda x, y: circle(cx, cy, r)(x, y) and not circle(cx, cy, r - w)(x, y)


def polygon(*pts):
    def inside(x, y):
        hit = False
        j = len(pts) - 1
        for i in range(len(pts)):
            (xi, yi), (xj, yj) = pts[i], pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def draw(layers):
    pixels = []
    for py in range(SIZE):
        for px in range(SIZE):
            out = [0, 0, 0, 0]
            for colour, shape in layers:
                hits = sum(shape(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                           for sx in range(SAMPLES) for sy in range(SAMPLES))
                if hits:
                    a = hits / (SAMPLES * SAMPLES)
                    for k in range(3):
                        out[k] = int(colour[k] * a + out[k] * (1 - a))
                    out[3] = max(out[3], int(255 * a))
            pixels.append(tuple(out))
    return png(pixels)


def corners(inward):
    # Four L-shaped corners pointing outwards (full screen) or inwards (leave full screen).
    parts = []
    for cx, cy in ((4, 4), (28, 4), (4, 28), (28, 28)):
        dx = 1 if cx < 16 else -1
        dy = 1 if cy < 16 else -1
        if inward:
            cx, cy, dx, dy = cx + dx * 8, cy + dy * 8, -dx, -dy
        parts.append(rect(min(cx, cx + dx * 9), min(cy, cy + dy * 2.5),
                          max(cx, cx + dx * 9), max(cy, cy + dy * 2.5)))
        parts.append(rect(min(cx, cx + dx * 2.5), min(cy, cy + dy * 9),
                          max(cx, cx + dx * 2.5), max(cy, cy + dy * 9)))
    return union(*parts)


def floppy():
    body = minus(rect(5, 5, 27, 27), polygon((21, 4), (28, 4), (28, 11)))
    return minus(body, union(rect(10, 6, 20, 12), rect(9, 17, 23, 26)))


ICONS = {
    'play.png': [(WHITE, polygon((10, 6), (26, 16), (10, 26)))],
    'pause.png': [(WHITE, union(rect(9, 6, 14, 26), rect(18, 6, 23, 26)))],
    'save.png': [(WHITE, floppy())],
    'save-as.png': [(WHITE, floppy()), (ORANGE, polygon((20, 30), (30, 20), (32, 22), (22, 32)))],
    'full-screen.png': [(WHITE, corners(False))],
    'no-full-screen.png': [(WHITE, corners(True))],
    'fit_to_window.png': [(WHITE, frame(4, 7, 28, 25, 2)), (ORANGE, rect(9, 12, 23, 20))],
    'mp3_icon.png': [(ORANGE, union(circle(10, 23, 4.5), circle(23, 20, 4.5),
                                    rect(12, 6, 14.5, 23), rect(25, 5, 27.5, 20),
                                    polygon((12, 6), (27.5, 3), (27.5, 8), (12, 11))))],
    'back_to_start.png': [(WHITE, union(rect(6, 7, 9, 25), polygon((26, 7), (10, 16), (26, 25))))],
    'go_to_end.png': [(WHITE, union(rect(23, 7, 26, 25), polygon((6, 7), (22, 16), (6, 25))))],
    'move10secback.png': [(WHITE, union(polygon((16, 8), (4, 16), (16, 24)),
                                        polygon((28, 8), (16, 16), (28, 24))))],
    'move10secfront.png': [(WHITE, union(polygon((4, 8), (16, 16), (4, 24)),
                                         polygon((16, 8), (28, 16), (16, 24))))],
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        with open(os.path.join(OUT, name), 'wb') as f:
            f.write(draw(layers))
    print(len(ICONS), 'icons written to', OUT)


if __name__ == '__main__':
    main()
