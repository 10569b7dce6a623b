#!/usr/bin/env python3
"""Draws the pose level's interface pictures that are shapes rather than renders: the pointing hand
of the guides and hints, the glow of a handle's hint, and the ribbon behind each storyline title.

A content authoring aid: the PNG files are committed, and the game never runs this. Usage:
    tools/uipaint/uipaint.py [content/resources]
"""
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'outfitgen'))
from common import read_json, write_png  # noqa: E402

SAMPLES = 4  # per axis, for smooth edges


def coverage(inside, x, y):
    hits = 0
    for i in range(SAMPLES):
        for j in range(SAMPLES):
            if inside(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES):
                hits += 1
    return hits / (SAMPLES * SAMPLES)


def capsule(px, py, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) <= r


def rounded_box(px, py, x0, y0, x1, y1, r):
    cx, cy = min(max(px, x0 + r), x1 - r), min(max(py, y0 + r), y1 - r)
    return math.hypot(px - cx, py - cy) <= r


# The hand, in a 72 x 90 picture with y up: a palm, a raised index finger and three folded fingers
# and a thumb, white with a dark outline so it reads on every stage.
def hand_shape(px, py, grow=0.0):
    parts = [
        rounded_box(px, py, 14 - grow, 6 - grow, 58 + grow, 46 + grow, 12 + grow),     # palm
        capsule(px, py, 30, 40, 30, 82, 8 + grow),                                     # index finger
        capsule(px, py, 41, 40, 43, 50, 7 + grow),                                     # folded fingers
        capsule(px, py, 51, 38, 53, 46, 6.5 + grow),
        capsule(px, py, 59, 34, 60, 40, 5.5 + grow),
        capsule(px, py, 18, 30, 8, 42, 6.5 + grow),                                    # thumb
    ]
    return any(parts)


def hand(x, y):
    fill = coverage(lambda a, b: hand_shape(a, b), x, y)
    edge = coverage(lambda a, b: hand_shape(a, b, 3.0), x, y)
    ink = (58, 34, 77)
    r = round(255 * fill + ink[0] * (1 - fill))
    g = round(255 * fill + ink[1] * (1 - fill))
    b = round(255 * fill + ink[2] * (1 - fill))
    return (r, g, b, round(255 * max(fill, edge)))


# The glow: a soft ring, strongest just outside a handle's ring, white so the image colour tints it.
def glow(x, y, size=160):
    c = size / 2
    d = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
    a = max(0.0, 1.0 - abs(d - 0.82) / 0.18) ** 1.5
    return (255, 255, 255, round(255 * a))


# The ribbon behind a storyline title: a band whose ends are cut in a V, white so the image tints it.
def ribbon_shape(px, py, w=460, h=120):
    top, bottom, notch = 14, h - 14, 34
    if not bottom >= py >= top:
        return False
    half = (bottom - top) / 2
    depth = notch * (1 - abs(py - (top + half)) / half)   # the V is deepest at mid height
    return depth <= px <= w - depth


def ribbon(x, y):
    return (255, 255, 255, round(255 * coverage(ribbon_shape, x, y)))


write_png('UI/PoseLevel/hand.png', 72, 90, hand)
write_png('UI/PoseLevel/anchor_glow.png', 160, 160, glow)
# Every storyline card's title picture is the ribbon; its colour comes from the card.
for card in read_json('GLD/GoogleConfigs/StorylineText.json')['_datas']:
    if card.get('title_image'):
        write_png(card['title_image'] + '.png', 460, 120, ribbon)
