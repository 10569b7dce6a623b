#!/usr/bin/env python3
"""Writes the dressing room: its meshes, the floor and wall materials of every upgrade level, the
room's template, the build effect's clip and the idle dancer with her two idle clips.

A content authoring aid: the generated JSON is committed, and the game never runs this. Usage:
    tools/dressroom/dressroom.py [content/resources]
The room faces +z: the back wall stands at z = -2, the dancer near the middle, the camera at +z
looking back. The cat sits on a low cabinet right of the dancer, where the camera flies to see it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../posegen"))
import posegen  # noqa: E402
from catalogue import STARTS, spine  # noqa: E402
from poses import ARM_DEMI, ARM_HIP, ARM_LOW, FIRST, LEG_STAND, LEG_TENDU_SIDE, arms, legs  # noqa: E402

ROOT = "dressscene"
WIDTH, DEPTH, HEIGHT = 5.0, 6.0, 3.0
BACK_Z = -2.0

# Per level 1..5: the floor and the wall tint (the meshes carry the pattern in grey tones).
FLOORS = ["#c9a27c", "#f0d6e8", "#9fc7e8", "#7d5a4f", "#f3d98a"]
WALLS = ["#f6ead9", "#f5bfd3", "#cdbdf2", "#bfe8d2", "#c4dcf7"]


def box(size, p, color, r=(0, 0, 0)):
    return {"shape": "box", "size": list(size), "p": list(p), "r": list(r), "color": color}


def part(shape, p, color, **sizes):
    out = {"shape": shape, "p": list(p), "color": color}
    out.update({k: (list(v) if isinstance(v, tuple) else v) for k, v in sizes.items()})
    return out


def floor_mesh():
    parts = [box((WIDTH, 0.06, DEPTH), (0, -0.03, BACK_Z + DEPTH / 2), "#ffffff")]
    for i in range(1, 10):  # planks
        x = -WIDTH / 2 + i * WIDTH / 10
        parts.append(box((0.02, 0.062, DEPTH), (x, -0.03, BACK_Z + DEPTH / 2), "#d8d0c8"))
    parts.append(part("disc", (-0.35, 0.002, 0.1), "#f4e9f0", radius=0.9, segments=40))  # a soft rug
    return {"parts": parts}


def wall_mesh():
    parts = [box((WIDTH, HEIGHT, 0.1), (0, HEIGHT / 2, BACK_Z - 0.05), "#ffffff"),
             box((0.1, HEIGHT, DEPTH), (-WIDTH / 2 - 0.05, HEIGHT / 2, BACK_Z + DEPTH / 2), "#f2f2f2"),
             box((0.1, HEIGHT, DEPTH), (WIDTH / 2 + 0.05, HEIGHT / 2, BACK_Z + DEPTH / 2), "#f2f2f2"),
             box((WIDTH, 0.14, 0.04), (0, 0.07, BACK_Z + 0.02), "#e6e0dc"),  # skirting
             box((WIDTH, 0.05, 0.03), (0, 1.0, BACK_Z + 0.015), "#ece6e2")]  # dado rail
    for i in range(-2, 3):  # panels
        parts.append(box((0.7, 0.62, 0.012), (i * 0.95, 0.52, BACK_Z + 0.006), "#f7f3f0"))
    return {"parts": parts}


def mirror_mesh():
    wood = "#b98a5e"
    return {"parts": [box((1.5, 1.9, 0.05), (-0.35, 1.3, BACK_Z + 0.04), "#e8d6a8"),
                      box((1.36, 1.76, 0.02), (-0.35, 1.3, BACK_Z + 0.075), "#cfe3ee"),
                      box((0.5, 1.2, 0.021), (-0.6, 1.5, BACK_Z + 0.08), "#e6f2f8", r=(0, 0, 20)),
                      part("capsule", (-0.35, 0.95, BACK_Z + 0.35), wood, radius0=0.03, radius1=0.03, length=2.2,
                           r=(0, 0, 90), segments=10),
                      box((0.05, 0.95, 0.05), (-1.35, 0.48, BACK_Z + 0.2), wood),
                      box((0.05, 0.95, 0.05), (0.65, 0.48, BACK_Z + 0.2), wood),
                      box((0.05, 0.05, 0.3), (-1.35, 0.95, BACK_Z + 0.2), wood),
                      box((0.05, 0.05, 0.3), (0.65, 0.95, BACK_Z + 0.2), wood)]}


CABINET_TOP = 1.1
CAT = (0.52, CABINET_TOP, -0.4)


def cabinet_mesh():
    x, _, z = CAT
    return {"parts": [box((0.7, CABINET_TOP, 0.5), (x, CABINET_TOP / 2, z), "#fbf4ee"),
                      box((0.74, 0.04, 0.54), (x, CABINET_TOP + 0.02, z), "#d9b48f"),
                      box((0.3, 0.36, 0.01), (x - 0.16, 0.5, z + 0.255), "#f1e6dc"),
                      box((0.3, 0.36, 0.01), (x + 0.16, 0.5, z + 0.255), "#f1e6dc"),
                      part("sphere", (x - 0.04, 0.5, z + 0.265), "#d9b48f", radius=0.018),
                      part("sphere", (x + 0.04, 0.5, z + 0.265), "#d9b48f", radius=0.018)]}


def cat_mesh():
    fur, light, pink, dark = "#f0a35a", "#fbe3c4", "#f29bb0", "#3b2a26"
    y = 0.04  # above the cabinet top
    return {"parts": [part("ellipsoid", (0, y + 0.11, 0), fur, radii=(0.1, 0.11, 0.15), segments=16),
                      part("ellipsoid", (0, y + 0.1, 0.08), light, radii=(0.07, 0.08, 0.06), segments=14),
                      part("sphere", (0, y + 0.27, 0.07), fur, radius=0.085, segments=16),
                      part("ellipsoid", (0, y + 0.245, 0.145), light, radii=(0.045, 0.03, 0.02), segments=12),
                      part("cone", (-0.05, y + 0.33, 0.06), fur, radius=0.03, height=0.07, segments=10),
                      part("cone", (0.05, y + 0.33, 0.06), fur, radius=0.03, height=0.07, segments=10),
                      part("sphere", (-0.03, y + 0.285, 0.148), dark, radius=0.012),
                      part("sphere", (0.03, y + 0.285, 0.148), dark, radius=0.012),
                      part("sphere", (0, y + 0.255, 0.165), pink, radius=0.01),
                      part("capsule", (0.09, y + 0.08, -0.12), fur, radius0=0.022, radius1=0.018, length=0.22,
                           r=(60, 0, -35), segments=8)]}


def lamp_mesh():
    x, z = -1.75, -1.2
    return {"parts": [part("disc", (x, 0.005, z), "#5b4a44", radius=0.18, segments=24),
                      part("capsule", (x, 0.8, z), "#c9a86a", radius0=0.02, radius1=0.02, length=1.6, segments=8),
                      part("cone", (x, 1.5, z), "#fff1c9", radius=0.26, height=0.34, segments=24),
                      part("sphere", (x, 1.52, z), "#fff8e0", radius=0.07)]}


def piano_mesh():
    x, z = 1.55, -1.45
    body, white, black = "#2f2630", "#fbfbfb", "#111111"
    parts = [box((1.3, 1.15, 0.55), (x, 0.62, z), body),
             box((1.3, 0.06, 0.28), (x, 0.72, z + 0.4), body),
             box((1.2, 0.03, 0.14), (x, 0.765, z + 0.45), white),
             box((0.06, 0.6, 0.06), (x - 0.6, 0.3, z + 0.45), body),
             box((0.06, 0.6, 0.06), (x + 0.6, 0.3, z + 0.45), body),
             box((0.6, 0.05, 0.32), (x, 0.46, z + 0.95), "#8a4a5c")]
    for i in range(12):
        parts.append(box((0.025, 0.02, 0.08), (x - 0.55 + i * 0.1, 0.785, z + 0.42), black))
    return {"parts": parts}


def chandelier_mesh():
    y = HEIGHT - 0.05
    parts = [part("capsule", (0, y - 0.25, -0.2), "#d9b86a", radius0=0.012, radius1=0.012, length=0.5, segments=6),
             part("disc", (0, y - 0.52, -0.2), "#e9cf86", radius=0.32, segments=32),
             part("sphere", (0, y - 0.6, -0.2), "#fff6d6", radius=0.09)]
    for i in range(6):
        a = i * math.pi / 3
        parts.append(part("sphere", (0.3 * math.cos(a), y - 0.48, -0.2 + 0.3 * math.sin(a)), "#fff3c2", radius=0.05))
    return {"parts": parts}


def material(color):
    return {"shader": "Lit", "colors": {"_Color": color}}


def renderer(name, mesh, children=None):
    node = {"name": name, "components": [{"type": "MeshRenderer", "mesh": "%s/Meshes/%s" % (ROOT, mesh)}]}
    if children:
        node["children"] = children
    return node


def sparkle(name, center, radius, count, loop=False, play=False):
    return {"name": name, "transform": {"p": list(center)}, "components": [
        {"type": "ParticleSystem",
         "main": {"duration": 1.2, "loop": loop, "startLifetime": [0.6, 1.1], "startSpeed": [0.3, 0.8],
                  "startSize": [0.04, 0.09], "startColor": ["#ffffff", "#ffd7ec"], "simulationSpace": "World",
                  "maxParticles": count, "playOnAwake": play},
         "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": count}]},
         "shape": {"shape": "Sphere", "radius": radius},
         "colorOverLifetime": {"alphas": [[0, 0], [1, 0.2], [0, 1]]},
         "sizeOverLifetime": [[0, 0.4], [0.3, 1], [1, 0]]},
        {"type": "ParticleSystemRenderer", "texture": "Particles/star", "additive": True}]}


def wall_effect():
    """The wall's sparkle: a particle burst that its animator pops into place when switched on."""
    effect = sparkle("WallParticle", (0, 1.4, BACK_Z + 0.3), 1.6, 80, play=True)
    effect["components"].append({"type": "Animator", "controller": "%s/Animators/build" % ROOT})
    return effect


def decoration(name, mesh, centre, radius):
    return {"name": name, "components": [
        {"type": "MeshRenderer", "mesh": "%s/Meshes/%s" % (ROOT, mesh)},
        {"type": "Animator", "controller": "%s/Animators/build" % ROOT}],
        "children": [sparkle("BuildFx", centre, radius, 40)]}


def room_prefab():
    cat = decoration("cat", "cat", (0, 0.2, 0), 0.25)
    cat["transform"] = {"p": list(CAT)}
    return {"name": "DressRoom", "children": [
        renderer("floor_001", "floor"),
        renderer("wall_001", "wall"),
        renderer("cabinet", "cabinet"),
        {"name": "CharacterPosition", "transform": {"p": [-0.35, 0, 0.1]}},
        sparkle("FloorParticle", (-0.35, 0.05, 0.2), 1.2, 80),
        wall_effect(),
        {"name": "Decorations", "children": [
            decoration("mirror", "mirror", (-0.35, 1.3, BACK_Z + 0.2), 0.8),
            cat,
            decoration("lamp", "lamp", (-1.75, 1.3, -1.2), 0.35),
            decoration("piano", "piano", (1.55, 0.7, -1.3), 0.6),
            decoration("chandelier", "chandelier", (0, HEIGHT - 0.55, -0.2), 0.4)]}]}


def build_clip():
    """The decoration pops into place: from nothing past its size and back."""
    keys = [[0.0, 0.01, 0.01, 0.01], [0.25, 1.12, 1.12, 1.12], [0.4, 0.96, 0.96, 0.96], [0.5, 1, 1, 1]]
    return {"name": "build_p02", "frameRate": 60, "wrap": "Once",
            "curves": [{"path": "", "property": "localScale", "keys": keys}]}


def build_controller():
    return {"layers": [{"name": "Base", "defaultState": "built", "states": [
        {"name": "built", "clip": "%s/Animators/built" % ROOT},
        {"name": "build_p02", "clip": "%s/Animators/build_p02" % ROOT}]}]}


def idle_clips():
    start = posegen.ground(STARTS["start_01"])
    sway = posegen.ground(FIRST + arms(ARM_DEMI, ARM_LOW) + spine(z=2.0, head=(0, 8, 0)))
    look = posegen.ground(legs(LEG_STAND, LEG_TENDU_SIDE) + arms(ARM_HIP, ARM_DEMI) + spine(z=-3.0, neck=(0, 20, 0), head=(-6, 25, 0)))
    idle = posegen.clip_json("girl_idle", [(0.0, start), (1.5, sway), (3.0, start)], wrap="Loop")
    looking = posegen.clip_json("girl_idlelook", [(0.0, start), (0.7, look), (1.9, look), (2.6, start)])
    controller = {"layers": [{"name": "Base", "defaultState": "girl_idle", "states": [
        {"name": "girl_idle", "clip": "animators/dressroom/girl_idle"},
        {"name": "girl_idlelook", "clip": "animators/dressroom/girl_idlelook",
         "transitions": [{"to": "girl_idle", "exitTime": 1.0, "duration": 0.25}]}]}]}
    return idle, looking, controller


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../content/resources")
    meshes = {"floor": floor_mesh(), "wall": wall_mesh(), "mirror": mirror_mesh(), "cabinet": cabinet_mesh(),
              "cat": cat_mesh(), "lamp": lamp_mesh(), "piano": piano_mesh(), "chandelier": chandelier_mesh()}
    for name, mesh in meshes.items():
        posegen.write(os.path.join(root, ROOT, "Meshes", name + ".mesh.json"), mesh)
    for i, color in enumerate(FLOORS):
        posegen.write(os.path.join(root, ROOT, "Materials", "floor_%02d.mat.json" % (i + 1)), material(color))
    for i, color in enumerate(WALLS):
        posegen.write(os.path.join(root, ROOT, "Materials", "wall_%02d.mat.json" % (i + 1)), material(color))
    posegen.write(os.path.join(root, ROOT, "Prefab", "DressRoom.prefab.json"), room_prefab())
    posegen.write(os.path.join(root, ROOT, "Animators", "build_p02.anim.json"), build_clip())
    posegen.write(os.path.join(root, ROOT, "Animators", "built.anim.json"),
                  {"name": "built", "frameRate": 60, "wrap": "Once",
                   "curves": [{"path": "", "property": "localScale", "keys": [[0.0, 1, 1, 1]]}]})
    posegen.write(os.path.join(root, ROOT, "Animators", "build.controller.json"), build_controller())
    idle, looking, controller = idle_clips()
    posegen.write(os.path.join(root, "animators/dressroom/girl_idle.anim.json"), idle)
    posegen.write(os.path.join(root, "animators/dressroom/girl_idlelook.anim.json"), looking)
    posegen.write(os.path.join(root, "animators/dressroom/girl_idle.controller.json"), controller)
    posegen.write(os.path.join(root, "girlModel/girl_idle.prefab.json"),
                  {"include": "girlModel/girl_figure", "name": "girl_idle",
                   "components": [{"type": "Animator", "controller": "animators/dressroom/girl_idle"}]})


if __name__ == "__main__":
    main()
