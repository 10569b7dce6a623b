#!/usr/bin/env python3
"""Draws the photoshoot's backdrops, one per ballet: a painted cloth that darkens towards its top,
a soft spotlight where the dancer stands, and a scatter of the ballet's motes (petals, feathers,
stars); and writes their unlit materials "album/poster01" to "album/poster05".

A content authoring aid: the PNG and material files are committed and the game never runs this.
Usage:
    tools/photobackdrop/photobackdrop.py [content/resources]
"""
import json, math, os, random, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'outfitgen'))
from common import ROOT, write_png  # noqa: E402

SIZE = 256
SPOT = (0.5, 0.36, 0.42)  # centre x, y and radius of the light, in picture units (y up)
MOTES = 26


def rgb(hexcode):
    return tuple(int(hexcode[i:i + 2], 16) for i in (1, 3, 5))


# material name, picture, top colour, bottom colour, mote colour; the material numbers are the
# ones the photoshoot asks for by ballet.
BACKDROPS = [
    ("poster02", "backdrop_giselle", "#2f3266", "#a9abdb", "#f4f1ff"),
    ("poster01", "backdrop_swanlake", "#173a55", "#8cc3da", "#ffffff"),
    ("poster03", "backdrop_romeo", "#521628", "#e3909f", "#ffd9e0"),
    ("poster05", "backdrop_nutcracker", "#1d4529", "#e6c06e", "#fff0b0"),
    ("poster04", "backdrop_cinderella", "#41679c", "#dce8f6", "#ffffff"),
]


def backdrop(top, bottom, mote, seed):
    rng = random.Random(seed)
    motes = [(rng.random(), 0.25 + rng.random() * 0.75, 0.006 + rng.random() * 0.012) for _ in range(MOTES)]
    top, bottom, mote = rgb(top), rgb(bottom), rgb(mote)

    def pixel(px, py):
        x, y = (px + 0.5) / SIZE, (py + 0.5) / SIZE
        t = y ** 0.8
        colour = [bottom[i] + (top[i] - bottom[i]) * t for i in range(3)]
        light = max(0.0, 1.0 - math.hypot(x - SPOT[0], (y - SPOT[1]) * 0.8) / SPOT[2]) ** 2
        colour = [c + (255 - c) * 0.45 * light for c in colour]
        for mx, my, r in motes:
            glow = max(0.0, 1.0 - math.hypot(x - mx, y - my) / r)
            colour = [c + (mote[i] - c) * glow for i, c in enumerate(colour)]
        return tuple(int(round(min(255.0, c))) for c in colour) + (255,)
    return pixel


def main():
    for index, (material, picture, top, bottom, mote) in enumerate(BACKDROPS):
        write_png(os.path.join("album", picture + ".png"), SIZE, SIZE, backdrop(top, bottom, mote, index))
        path = os.path.join(ROOT, "album", material + ".mat.json")
        with open(path, "w", encoding="utf-8") as out:
            json.dump({"shader": "Unlit", "textures": {"_MainTex": "album/" + picture}}, out, indent=1)
            out.write("\n")
        print(path)


if __name__ == "__main__":
    main()
