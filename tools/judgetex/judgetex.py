#!/usr/bin/env python3
"""Writes the rhythm dance's sprites: the judgement words (PERFECT!, COOL!, MISS) in rounded strokes
with a gradient fill and a dark outline, and the heart of the lives row; and the photoshoot's two
grades of a photo (OK!, PERFECT!) in the same letters.

A content authoring aid: the PNGs are committed, and the game never runs this. Usage:
    tools/judgetex/judgetex.py [content/resources]
"""
import math
import os
import struct
import sys
import zlib

# Glyphs as polylines in a box one unit high, x to the right, y up; (width, strokes).
def arc(cx, cy, rx, ry, start, end, steps=10):
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


GLYPHS = {
    "P": (0.62, [[(0, 0), (0, 1), (0.3, 1)] + arc(0.3, 0.75, 0.28, 0.25, 90, -90) + [(0, 0.5)]]),
    "E": (0.56, [[(0.56, 1), (0, 1), (0, 0), (0.56, 0)], [(0, 0.5), (0.46, 0.5)]]),
    "R": (0.64, [[(0, 0), (0, 1), (0.3, 1)] + arc(0.3, 0.75, 0.28, 0.25, 90, -90) + [(0, 0.5)], [(0.26, 0.5), (0.62, 0)]]),
    "F": (0.54, [[(0.54, 1), (0, 1), (0, 0)], [(0, 0.52), (0.44, 0.52)]]),
    "C": (0.7, [arc(0.38, 0.5, 0.38, 0.5, 50, 310, 16)]),
    "T": (0.62, [[(0, 1), (0.62, 1)], [(0.31, 1), (0.31, 0)]]),
    "O": (0.78, [arc(0.39, 0.5, 0.39, 0.5, 0, 360, 24)]),
    "L": (0.52, [[(0, 1), (0, 0), (0.52, 0)]]),
    "M": (0.86, [[(0, 0), (0, 1), (0.43, 0.35), (0.86, 1), (0.86, 0)]]),
    "I": (0.0, [[(0, 0), (0, 1)]]),
    "S": (0.6, [arc(0.3, 0.75, 0.28, 0.25, 20, 270, 10) + arc(0.3, 0.25, 0.28, 0.25, 90, -160, 10)]),
    "K": (0.6, [[(0, 0), (0, 1)], [(0.58, 1), (0, 0.42)], [(0.2, 0.6), (0.6, 0)]]),
    "!": (0.0, [[(0, 1), (0, 0.32)], [(0, 0.02), (0, 0.0)]]),
}

STROKE = 0.11      # half the letter's stroke, in letter heights
OUTLINE = 0.07     # the dark rim around it
SPACING = 0.22     # between letters
SLANT = 0.12       # a slight forward lean
HEIGHT = 96        # pixels of one letter height
MARGIN = 0.25      # around the word, in letter heights

# word, fill colour at the top, at the bottom, outline (RGB 0..255)
WORDS = {
    "perfect": ("PERFECT!", (255, 246, 150), (255, 150, 40), (96, 30, 90)),
    "cool": ("COOL!", (170, 255, 250), (60, 160, 255), (30, 40, 110)),
    "miss": ("MISS", (235, 235, 240), (150, 150, 165), (70, 40, 60)),
}
PHOTO_GRADES = {
    "ok": ("OK!", (255, 255, 255), (190, 200, 255), (60, 40, 110)),
    "perfect": WORDS["perfect"],
}


def layout(word):
    segments, x = [], 0.0
    for index, letter in enumerate(word):
        width, strokes = GLYPHS[letter]
        for line in strokes:
            points = [(x + px + SLANT * py, py) for px, py in line]
            segments += [(points[i], points[i + 1]) for i in range(len(points) - 1)]
        x += width + (SPACING if index + 1 < len(word) else 0.0)
    return segments, x + SLANT


def distance(p, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / length))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


def coverage(d, edge, pixel):
    return max(0.0, min(1.0, (edge - d) / pixel + 0.5))


def word_pixels(word, top, bottom, rim):
    segments, width = layout(word)
    w = int(math.ceil((width + 2 * MARGIN) * HEIGHT))
    h = int(math.ceil((1 + 2 * MARGIN) * HEIGHT))
    pixel = 1.0 / HEIGHT
    reach = STROKE + OUTLINE + 2 * pixel
    rows = []
    for row in range(h):
        y = (h - row - 0.5) / HEIGHT - MARGIN
        near = [s for s in segments if min(s[0][1], s[1][1]) - reach <= y <= max(s[0][1], s[1][1]) + reach]
        line = []
        for column in range(w):
            x = (column + 0.5) / HEIGHT - MARGIN
            d = min((distance((x, y), a, b) for a, b in near), default=9.0)
            fill = coverage(d, STROKE, pixel)
            alpha = coverage(d, STROKE + OUTLINE, pixel)
            t = max(0.0, min(1.0, 1.0 - y))
            colour = [top[i] + (bottom[i] - top[i]) * t for i in range(3)]
            shown = [rim[i] + (colour[i] - rim[i]) * fill for i in range(3)]
            line.append(tuple(int(round(c)) for c in shown) + (int(round(alpha * 255)),))
        rows.append(line)
    return rows


def heart_pixels(size=96, samples=4):
    """A red heart with a soft highlight; its edge smoothed by sampling each pixel several times."""
    def inside(x, y):
        return (x * x + y * y - 1.0) ** 3 - x * x * y ** 3 <= 0.0

    rows = []
    for row in range(size):
        line = []
        for column in range(size):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = ((column + (sx + 0.5) / samples) / size * 2.0 - 1.0) * 1.25
                    y = (1.0 - (row + (sy + 0.5) / samples) / size * 2.0) * 1.25 + 0.2
                    hits += inside(x, y)
            x = ((column + 0.5) / size * 2.0 - 1.0) * 1.25
            y = (1.0 - (row + 0.5) / size * 2.0) * 1.25 + 0.2
            light = max(0.0, 1.0 - math.hypot(x + 0.45, y - 0.5) / 0.28) ** 2
            red = (235 + 20 * light, 60 + 150 * light, 90 + 140 * light)
            line.append(tuple(int(round(min(255.0, c))) for c in red) + (int(round(255 * hits / samples ** 2)),))
        rows.append(line)
    return rows


def png(rows):
    height, width = len(rows), len(rows[0])
    data = b"".join(b"\x00" + bytes(v for pixel in line for v in pixel) for line in rows)

    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data, 9)) + chunk(b"IEND", b"")


def write_all(folder, pictures):
    os.makedirs(folder, exist_ok=True)
    for name, rows in pictures.items():
        path = os.path.join(folder, name + ".png")
        with open(path, "wb") as out:
            out.write(png(rows))
        print(path, len(rows[0]), "x", len(rows))


def main():
    resources = sys.argv[1] if len(sys.argv) > 1 else os.path.join("content", "resources")
    pictures = {name: word_pixels(*spec) for name, spec in WORDS.items()}
    pictures["heart"] = heart_pixels()
    write_all(os.path.join(resources, "UI", "MiniDance"), pictures)
    write_all(os.path.join(resources, "UI", "Photoshoot"), {name: word_pixels(*spec) for name, spec in PHOTO_GRADES.items()})


if __name__ == "__main__":
    main()
