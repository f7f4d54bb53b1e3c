#!/usr/bin/env python3
"""Draws the few pictures of the UI gallery (assets/gallery/gallery/*.png).

Plain shapes, drawn with 4x4 supersampling and written with zlib alone, so the script needs
nothing beyond Python. Run it again after changing a shape and commit the pictures:

    python3 tools/make_gallery_art.py [--out DIR]

The gallery's package, assets/gallery/gallery.json, is written by hand.
"""
import argparse
import math
import os
import struct
import zlib

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets",
                                    "gallery", "gallery"))
SS = 4


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def render(width, height, shade):
    """shade(x, y) -> (r, g, b, a) or None, sampled SS x SS times per pixel."""
    pixels = []
    for y in range(height):
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    c = shade(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS)
                    if c is None:
                        continue
                    a = c[3] / 255.0
                    for i in range(3):
                        acc[i] += c[i] * a
                    acc[3] += a
            n = SS * SS
            alpha = acc[3] / n
            if alpha > 0:
                pixels += [round(acc[i] / acc[3]) for i in range(3)] + [round(alpha * 255)]
            else:
                pixels += [0, 0, 0, 0]
    return pixels


def inside_triangle(p, a, b, c):
    def side(p1, p2, p3):
        return (p1[0] - p3[0]) * (p2[1] - p3[1]) - (p2[0] - p3[0]) * (p1[1] - p3[1])
    d1, d2, d3 = side(p, a, b), side(p, b, c), side(p, c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


ORANGE = (240, 150, 70, 255)
DARK = (70, 45, 35, 255)
PINK = (250, 160, 170, 255)
WHITE = (255, 250, 240, 255)


def cat(x, y):
    # A round cat face with two ears, eyes, nose and cheeks in a 128 x 128 box.
    cx, cy = 64, 72
    eyes = [(46, 66), (82, 66)]
    for ex, ey in eyes:
        if (x - ex) ** 2 + (y - ey) ** 2 < 7.5 ** 2:
            return WHITE if (x - ex - 2) ** 2 + (y - ey + 3) ** 2 < 2.5 ** 2 else DARK
    if inside_triangle((x, y), (58, 84), (70, 84), (64, 91)):
        return PINK
    for sx in (34, 94):
        if (x - sx) ** 2 / 100 + (y - 86) ** 2 / 36 < 1:
            return (250, 185, 150, 255)
    face = (x - cx) ** 2 / 50 ** 2 + (y - cy) ** 2 / 44 ** 2 < 1
    ears = inside_triangle((x, y), (18, 52), (30, 8), (56, 34)) or inside_triangle((x, y), (110, 52), (98, 8), (72, 34))
    inner = inside_triangle((x, y), (26, 44), (32, 18), (48, 34)) or inside_triangle((x, y), (102, 44), (96, 18), (80, 34))
    if inner:
        return PINK
    if face or ears:
        edge = (x - cx) ** 2 / 47 ** 2 + (y - cy) ** 2 / 41 ** 2 >= 1 and face and not ears
        return (200, 110, 50, 255) if edge else ORANGE
    return None


def star(x, y):
    # A five-pointed gold star in a 64 x 64 box.
    cx, cy, outer, inner = 32, 34, 30, 13
    angle = math.atan2(y - cy, x - cx) + math.pi / 2
    r = math.hypot(x - cx, y - cy)
    sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
    t = abs(sector - 0.5) * 2  # 1 at a point, 0 between points
    limit = inner + (outer - inner) * t ** 1.6
    if r < limit:
        return (255, 200, 40, 255) if r < limit - 2.5 else (220, 150, 20, 255)
    return None


def spinner(frame):
    # Eight dots on a ring; the bright one moves one step per frame.
    def shade(x, y):
        for i in range(8):
            a = 2 * math.pi * i / 8
            dx, dy = 32 + 22 * math.cos(a), 32 + 22 * math.sin(a)
            if (x - dx) ** 2 + (y - dy) ** 2 < 6 ** 2:
                age = (frame - i) % 8
                level = max(0.25, 1.0 - age * 0.18)
                return (round(90 * level + 40), round(120 * level + 40), round(235 * level + 20), 255)
        return None
    return shade


def main():
    parser = argparse.ArgumentParser(description="Draws the UI gallery's pictures.")
    parser.add_argument("--out", metavar="DIR", default=OUT,
                        help="folder of the pictures (default: assets/gallery/gallery)")
    out = parser.parse_args().out
    os.makedirs(out, exist_ok=True)
    write_png(os.path.join(out, "cat.png"), 128, 128, render(128, 128, cat))
    write_png(os.path.join(out, "star.png"), 64, 64, render(64, 64, star))
    for f in range(8):
        write_png(os.path.join(out, "spin_%d.png" % f), 64, 64, render(64, 64, spinner(f)))


if __name__ == "__main__":
    main()
