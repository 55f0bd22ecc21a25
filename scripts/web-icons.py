#!/usr/bin/env python3
"""Draws the game's icon (packaging/bellybash.svg: a pink face with a wide smile) as PNG files for
the web app manifest, which phones want at 192 and 512 pixels.
Usage: scripts/web-icons.py OUT_DIR"""
import math
import os
import struct
import sys
import zlib

# The shapes of packaging/bellybash.svg, in its 256-unit square.
FACE = ((128, 128), 122, (0xF0, 0x6A, 0x9A))
EYES = [((87, 100), 14), ((169, 100), 14)]
SMILE = ((68, 150), (128, 215), (188, 150))  # a quadratic curve, stroked 16 wide with round ends
SMILE_HALF_WIDTH = 8
DARK = (0x3A, 0x1A, 0x2A)
SAMPLES = 3  # per pixel side, for smooth edges


def smile_points(steps=96):
    (x0, y0), (x1, y1), (x2, y2) = SMILE
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a, b, c = (1 - t) ** 2, 2 * (1 - t) * t, t * t
        pts.append((a * x0 + b * x1 + c * x2, a * y0 + b * y1 + c * y2))
    return pts


def near_polyline(x, y, pts, reach):
    r2 = reach * reach
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx - x, ay + t * dy - y
        if px * px + py * py <= r2:
            return True
    return False


def colour_at(x, y, smile):
    (cx, cy), r, pink = FACE
    if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
        return None
    for (ex, ey), er in EYES:
        if (x - ex) ** 2 + (y - ey) ** 2 <= er * er:
            return DARK
    if 60 <= x <= 196 and 142 <= y <= 192 and near_polyline(x, y, smile, SMILE_HALF_WIDTH):
        return DARK
    return pink


def render(size):
    smile = smile_points()
    scale = 256.0 / size
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((px + (sx + 0.5) / SAMPLES) * scale, (py + (sy + 0.5) / SAMPLES) * scale, smile)
                    if c:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            n = SAMPLES * SAMPLES
            row += bytes((r // a, g // a, b // a, 255 * a // n)) if a else bytes(4)
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
                  chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2 or sys.argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0 if len(sys.argv) == 2 else 2
    for size in (192, 512):
        write_png(os.path.join(sys.argv[1], "icon-%d.png" % size), size, render(size))
    return 0


if __name__ == "__main__":
    sys.exit(main())
