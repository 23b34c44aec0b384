#!/usr/bin/env python3
"""Draws the shell's own pictures into icons/: the logo (logo.png), its wide form for banners
(logo-banner.png: the ring, "ILO" and a strip of LEDs), the New and Open button
icons (new.png, open.png), the welcome window's animated logo (halvora-logo.gif) and the
splash animation (splash-animation.gif). Standard library only; rerun to redraw them.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'icons')
ORANGE = (240, 130, 32)


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def png(size, pixel, height=None):
    """pixel(x, y) -> (r, g, b, a); a square picture unless a height is given."""
    height = height or size
    raw = b''.join(b'\x00' + bytes(c for x in range(size) for c in pixel(x, y)) for y in range(height))
    header = struct.pack('>IIBBBBB', size, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def coverage(d, half_width):
    """Anti-aliased coverage of a band of the given half width at distance d from its centre."""
    return max(0.0, min(1.0, half_width + 0.5 - abs(d)))


def ring_logo(x, y, size, phase=0.0):
    c = (size - 1) / 2.0
    dx, dy = x - c, y - c
    r = math.hypot(dx, dy)
    outer = coverage(r - size * 0.40, size * 0.06)
    angle = (math.atan2(dy, dx) + phase) % (2 * math.pi)
    # three LED dots inside the ring
    dots = 0.0
    for k in range(3):
        a = k * 2 * math.pi / 3 - phase
        px, py = c + math.cos(a) * size * 0.2, c + math.sin(a) * size * 0.2
        dots = max(dots, coverage(math.hypot(x - px, y - py), size * 0.07))
    fade = 0.55 + 0.45 * (angle / (2 * math.pi))
    alpha = max(outer * fade, dots)
    return (*ORANGE, int(255 * alpha))


def segment_distance(x, y, ax, ay, bx, by):
    """Distance of (x, y) from the segment a-b."""
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / float(vx * vx + vy * vy)))
    return math.hypot(x - (ax + t * vx), y - (ay + t * vy))


BANNER_WIDTH, BANNER_HEIGHT = 642, 102


def banner_logo(x, y):
    """The ring logo at the left, "ILO" drawn in strokes and a row of LEDs fading out to the right;
    the shape of the speed panel's logo strip (about 6.3 : 1)."""
    h = BANNER_HEIGHT
    if x < h:
        return ring_logo(x, y, h)
    stroke = h * 0.06
    top, bottom = h * 0.22, h * 0.78
    left = h * 1.2
    strokes = [
        (left, top, left, bottom),                                   # I
        (left + h * 0.3, top, left + h * 0.3, bottom),               # L
        (left + h * 0.3, bottom, left + h * 0.75, bottom),
    ]
    ink = 0.0
    for ax, ay, bx, by in strokes:
        ink = max(ink, coverage(segment_distance(x, y, ax, ay, bx, by), stroke))
    ocx, ocy = left + h * 1.2, h / 2.0                                # O
    ink = max(ink, coverage(math.hypot((x - ocx) * 1.25, y - ocy) - (bottom - top) / 2.0, stroke))
    # the LED strip
    first, pitch = left + h * 1.75, h * 0.26
    index = round((x - first) / pitch)
    if index >= 0:
        cx = first + index * pitch
        if cx < BANNER_WIDTH - h * 0.12:
            level = 1.0 - 0.8 * (cx - first) / (BANNER_WIDTH - first)
            ink = max(ink, level * coverage(math.hypot(x - cx, y - h / 2.0), h * 0.07))
    return (*ORANGE, int(255 * ink))


def new_icon(x, y, size=48):
    # a sheet with a folded corner and a plus sign
    sheet = 10 <= x <= 36 and 6 <= y <= 42 and not (x > 28 and y < 14 and (x - 28) > (y - 6))
    plus = (abs(x - 23) <= 1 and 17 <= y <= 33) or (abs(y - 25) <= 1 and 15 <= x <= 31)
    if plus:
        return (*ORANGE, 255)
    if sheet:
        edge = x in (10, 36) or y in (6, 42)
        return (230, 230, 230, 255) if edge else (70, 70, 70, 255)
    return (0, 0, 0, 0)


def open_icon(x, y, size=48):
    # a folder
    tab = 6 <= x <= 20 and 10 <= y <= 14
    body = 6 <= x <= 42 and 14 <= y <= 38
    front = 10 <= x <= 42 and 20 <= y <= 38 and (x - 10) >= (38 - y) * 0.2
    if front:
        return (*ORANGE, 255)
    if tab or body:
        return (200, 110, 30, 255)
    return (0, 0, 0, 0)


def lzw(indices, min_code_size):
    """GIF LZW: a clear code before every few codes keeps the code width fixed."""
    clear = 1 << min_code_size
    end = clear + 1
    width = min_code_size + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    run = (1 << width) - clear - 3
    for i, index in enumerate(indices):
        if i % run == 0:
            emit(clear)
        emit(index)
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    blocks = bytearray()
    for i in range(0, len(out), 255):
        part = out[i:i + 255]
        blocks.append(len(part))
        blocks += part
    return bytes([min_code_size]) + bytes(blocks) + b'\x00'


def gif(size, frames, delay_cs):
    """frames: list of pixel functions (x, y) -> (r, g, b, a); 16 orange levels + transparency."""
    palette = [(0, 0, 0)] + [tuple(int(c * k / 15) + int(30 * (15 - k) / 15) for c in ORANGE)
                             for k in range(1, 16)]
    data = bytearray(b'GIF89a')
    data += struct.pack('<HHBBB', size, size, 0xF3, 0, 0)  # global table of 16 colours
    for colour in palette:
        data += bytes(colour)
    data += b'\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00'  # loop forever
    for frame in frames:
        data += b'\x21\xF9\x04' + bytes([0x09]) + struct.pack('<H', delay_cs) + b'\x00\x00'
        data += b'\x2C' + struct.pack('<HHHHB', 0, 0, size, size, 0)
        indices = []
        for y in range(size):
            for x in range(size):
                r, g, b, a = frame(x, y)
                level = round(15 * a / 255)
                indices.append(level)
        data += lzw(indices, 4)
    data += b'\x3B'
    return bytes(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, 'logo.png'), 'wb') as f:
        f.write(png(64, lambda x, y: ring_logo(x, y, 64)))
    with open(os.path.join(OUT, 'logo-banner.png'), 'wb') as f:
        f.write(png(BANNER_WIDTH, banner_logo, BANNER_HEIGHT))
    with open(os.path.join(OUT, 'new.png'), 'wb') as f:
        f.write(png(48, new_icon))
    with open(os.path.join(OUT, 'open.png'), 'wb') as f:
        f.write(png(48, open_icon))
    steps = 12
    spin = [lambda x, y, p=i * 2 * math.pi / steps: ring_logo(x, y, 64, p) for i in range(steps)]
    with open(os.path.join(OUT, 'splash-animation.gif'), 'wb') as f:
        f.write(gif(64, spin, 8))
    slow = [lambda x, y, p=i * 2 * math.pi / steps: ring_logo(x, y, 64, -p) for i in range(steps)]
    with open(os.path.join(OUT, 'halvora-logo.gif'), 'wb') as f:
        f.write(gif(64, slow, 15))
    print('shell pictures written to', OUT)


if __name__ == '__main__':
    main()
