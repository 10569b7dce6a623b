#!/usr/bin/env python3
"""Draws the interface pictures of the stage map and the audition: white shapes that the screens
tint (stars, lock, hand hint, mini-game and photo icons) and the three audition leotards in the
colours of their outfits.

A content authoring aid: the PNG files are committed and the game never runs this. Usage:
    tools/uiart/uiart.py [content/resources]
"""
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'outfitgen'))
from common import write_png  # noqa: E402

SAMPLES = 4  # per axis, for smooth edges

def rgb(hexcode):
    return tuple(int(hexcode[i:i + 2], 16) for i in (1, 3, 5))

# Signed distances in picture units (0..1 across, y up); negative inside.
def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r

def box(x, y, cx, cy, hw, hh, round_=0.0):
    dx, dy = abs(x - cx) - hw + round_, abs(y - cy) - hh + round_
    return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - round_

def ellipse(x, y, cx, cy, rx, ry):
    return (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)

def polygon(x, y, points):
    """-1 inside the polygon, 1 outside (only the sign is used)."""
    inside = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return -1.0 if inside else 1.0

def star_points(cx, cy, r_out, r_in, points=5):
    return [(cx + (r_out if i % 2 == 0 else r_in) * math.sin(i * math.pi / points),
             cy + (r_out if i % 2 == 0 else r_in) * math.cos(i * math.pi / points)) for i in range(2 * points)]

def union(*ds): return min(ds)
def subtract(a, b): return max(a, -b)

def paint(rel, size, layers, lift=0.0):
    """layers: [(distance(x, y), (r, g, b))], later on top; outside every layer is transparent.
    `lift` moves the drawing down by that share of the width."""
    w, h = size
    def pixel(px, py):
        acc = [0.0, 0.0, 0.0, 0.0]
        for sx in range(SAMPLES):
            for sy in range(SAMPLES):
                x = (px + (sx + 0.5) / SAMPLES) / w
                y = (py + (sy + 0.5) / SAMPLES) / w + lift
                colour = None
                for dist, c in layers:
                    if dist(x, y) < 0:
                        colour = c
                if colour is not None:
                    acc[0] += colour[0]; acc[1] += colour[1]; acc[2] += colour[2]; acc[3] += 255
        n = SAMPLES * SAMPLES
        a = acc[3] / n
        if a == 0:
            return (0, 0, 0, 0)
        return (round(acc[0] * 255 / acc[3]), round(acc[1] * 255 / acc[3]), round(acc[2] * 255 / acc[3]), round(a))
    write_png(rel, w, h, pixel)

WHITE = (255, 255, 255)
INK = (58, 34, 78)

def icons():
    points = star_points(0.5, 0.47, 0.49, 0.21)
    paint('UI/StageMap/star.png', (64, 64), [(lambda x, y: polygon(x, y, points), WHITE)])
    lock_body = lambda x, y: box(x, y, 0.5, 0.34, 0.3, 0.24, 0.06)
    shackle = lambda x, y: subtract(subtract(circle(x, y, 0.5, 0.6, 0.22), circle(x, y, 0.5, 0.6, 0.13)), box(x, y, 0.5, 0.4, 0.4, 0.2))
    keyhole = lambda x, y: union(circle(x, y, 0.5, 0.38, 0.06), box(x, y, 0.5, 0.28, 0.025, 0.08))
    paint('UI/StageMap/lock.png', (64, 64), [(lambda x, y: subtract(union(lock_body(x, y), shackle(x, y)), keyhole(x, y)), WHITE)])
    # A music note: the mini-games other than poses and shows.
    note = lambda x, y: union(ellipse(x, y, 0.36, 0.24, 0.17, 0.12), box(x, y, 0.5, 0.55, 0.035, 0.32),
                              box(x, y, 0.62, 0.8, 0.14, 0.07, 0.03))
    paint('UI/StageMap/note.png', (64, 64), [(note, WHITE)])
    # A camera: photoshoots and ballets.
    body = lambda x, y: union(box(x, y, 0.5, 0.42, 0.42, 0.26, 0.07), box(x, y, 0.5, 0.7, 0.14, 0.06, 0.03))
    camera = lambda x, y: subtract(body(x, y), circle(x, y, 0.5, 0.42, 0.16))
    lens = lambda x, y: circle(x, y, 0.5, 0.42, 0.1)
    paint('UI/StageMap/camera.png', (64, 64), [(camera, WHITE), (lens, WHITE)])
    # The hand hint: a pointing hand with a dark outline, finger up.
    finger = lambda x, y, g: box(x, y, 0.4, 0.66, 0.075 + g, 0.26 + g, 0.075)
    palm = lambda x, y, g: box(x, y, 0.55, 0.3, 0.22 + g, 0.2 + g, 0.1)
    thumb = lambda x, y, g: ellipse(x, y, 0.3, 0.3, 0.12 + g, 0.08 + g)
    hand = lambda g: (lambda x, y: union(finger(x, y, g), palm(x, y, g), thumb(x, y, g)))
    # The curled fingers, drawn as creases across the palm's top.
    creases = lambda x, y: union(box(x, y, 0.6, 0.42, 0.14, 0.012), box(x, y, 0.6, 0.3, 0.14, 0.012))
    paint('UI/StageMap/hand.png', (96, 96), [(hand(0.04), INK), (hand(0.0), WHITE), (creases, INK)])

def leotard(rel, colour):
    base = rgb(colour)
    dark = tuple(round(c * 0.72) for c in base)
    def body(g):
        torso = lambda x, y: box(x, y, 0.5, 0.78, 0.16 + g, 0.22 + g, 0.06)
        waist = lambda x, y: box(x, y, 0.5, 0.52, 0.13 + g, 0.08 + g, 0.04)
        hips = lambda x, y: ellipse(x, y, 0.5, 0.44, 0.2 + g, 0.1 + g)
        return lambda x, y: union(torso(x, y), waist(x, y), hips(x, y))
    neck = lambda x, y: ellipse(x, y, 0.5, 1.02, 0.1, 0.08)
    straps = lambda x, y: union(box(x, y, 0.38, 1.02, 0.035, 0.06), box(x, y, 0.62, 1.02, 0.035, 0.06))
    tutu = lambda g: (lambda x, y: ellipse(x, y, 0.5, 0.5, 0.44 + g, 0.09 + g))
    band = lambda x, y: box(x, y, 0.5, 0.58, 0.15, 0.018)
    outline = lambda x, y: union(subtract(body(0.025)(x, y), neck(x, y)), straps(x, y) - 0.02, tutu(0.025)(x, y))
    paint(rel, (200, 260), [
        (outline, dark),
        (lambda x, y: union(subtract(body(0)(x, y), neck(x, y)), straps(x, y)), base),
        (tutu(0.0), tuple(min(255, round(c + (255 - c) * 0.25)) for c in base)),
        (band, dark),
    ], lift=0.14)

def show_arrow():
    """The walk's pointer to the floor mark, in white for the screen to tint: it points down, and
    the screen turns it towards the mark."""
    shape = [(0.5, 0.04), (0.92, 0.48), (0.66, 0.48), (0.66, 0.96), (0.34, 0.96), (0.34, 0.48), (0.08, 0.48)]
    paint('UI/BigShow/arrow.png', (96, 96), [(lambda x, y: polygon(x, y, shape), WHITE)])

if __name__ == '__main__':
    icons()
    show_arrow()
    # The audition's outfits, in their item models' colours (tools/outfitgen).
    leotard('UI/Audition/cloth_039.png', '#f29ac0')
    leotard('UI/Audition/cloth_038.png', '#4a78d8')
    leotard('UI/Audition/cloth_040.png', '#f4f4f0')
