#!/usr/bin/env python3
"""Writes the particle sprites: white pictures whose alpha gives the shape, tinted by each effect.

A content authoring aid: the PNGs are committed, and the game never runs this. Usage:
    tools/particletex/particletex.py [content/resources]
"""
import math
import os
import struct
import sys
import zlib


def smoothstep(edge0, edge1, x):
    t = min(max((x - edge0) / (edge1 - edge0), 0.0), 1.0)
    return t * t * (3.0 - 2.0 * t)


def soft_dot(x, y):
    """A round glow, bright in the middle and fading to nothing at the rim."""
    r = math.hypot(x, y)
    return (1.0 - min(r, 1.0)) ** 2


def star(x, y):
    """A five-pointed star with a soft edge and a glowing core."""
    r = math.hypot(x, y)
    angle = math.atan2(x, y)  # a point straight up
    sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)  # 0 .. 1 across one point
    spike = abs(sector - 0.5) * 2.0  # 1 at the points, 0 between them
    outline = 0.42 + 0.53 * spike ** 2.2  # the star's radius in this direction
    body = 1.0 - smoothstep(outline - 0.08, outline, r)
    core = max(0.0, 1.0 - r / 0.35) ** 2
    return min(1.0, body + 0.5 * core)


def ray(x, y):
    """A thin beam through the centre, fading along its length: turned copies make a sunburst."""
    across = math.exp(-(x / 0.07) ** 2)
    along = max(0.0, 1.0 - abs(y)) ** 0.7
    return across * along


def square(x, y):
    """A confetti piece: a square with softened edges."""
    edge = max(abs(x), abs(y))
    return 1.0 - smoothstep(0.75, 0.95, edge)


SPRITES = {
    "soft_dot": (64, soft_dot),
    "star": (64, star),
    "ray": (128, ray),
    "square": (32, square),
}


def png(size, shape):
    rows = []
    for row in range(size):
        line = bytearray([0])  # no filter
        for column in range(size):
            x = (column + 0.5) / size * 2.0 - 1.0
            y = 1.0 - (row + 0.5) / size * 2.0
            alpha = int(round(min(max(shape(x, y), 0.0), 1.0) * 255))
            line += bytes([255, 255, 255, alpha])
        rows.append(bytes(line))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")


def main():
    resources = sys.argv[1] if len(sys.argv) > 1 else os.path.join("content", "resources")
    folder = os.path.join(resources, "Particles")
    os.makedirs(folder, exist_ok=True)
    for name, (size, shape) in SPRITES.items():
        path = os.path.join(folder, name + ".png")
        with open(path, "wb") as out:
            out.write(png(size, shape))
        print(path)


if __name__ == "__main__":
    main()
