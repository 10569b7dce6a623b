"""Writes the pointe-shoe workshop's content into content/resources: the meshes and models of the
shoes, cutters, elastics and the hand, the workshop and show sets, the step clips of every holder
(shoe, hand, camera rig, elastic) on one shared time line, and the ground materials (the item icons come from the
icon renderer, which draws them from these models).

Run: python3 tools/shoegen/shoegen.py [content/resources]
The clip lengths follow the level's step table: a step's clip runs from the end frame of the step
before to its own, at 30 frames a second; "stitch_start" lasts half a second.
"""
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'outfitgen'))
from common import write_json as write  # noqa: E402  (the shared writer)

FPS = 30
STEPS = ['def', 'press', 'transition1', 'break1', 'break2', 'transition2', 'cut', 'transition3', 'transition4', 'stitch', 'complete']
END_FRAMES = [0, 32, 62, 98, 141, 164, 189, 226, 249, 315, 460]
STITCH_START_FRAMES = 15

SHOE_COLOURS = ['#f7c6d4', '#fbd9e2', '#f9d3bd', '#dccbf0', '#f4e3c4', '#eeb0c2']
KNIFE_HANDLES = ['#8a5a3c', '#d04f7a', '#4f7ad0', '#3c9a6a']


# ---- meshes ----

def mesh(rel, parts):
    write('makeshoe/meshes/' + rel + '.mesh.json', {'parts': parts})


def ellipsoid(radii, p, colour='#ffffff', r=(0, 0, 0)):
    return {'shape': 'ellipsoid', 'radii': list(radii), 'p': list(p), 'r': list(r), 'color': colour, 'segments': 20}


def box(size, p, colour='#ffffff', r=(0, 0, 0)):
    return {'shape': 'box', 'size': list(size), 'p': list(p), 'r': list(r), 'color': colour}


def capsule(r0, r1, length, p, colour, r=(0, 0, 0)):
    return {'shape': 'capsule', 'radius0': r0, 'radius1': r1, 'length': length, 'p': list(p), 'r': list(r), 'color': colour}


def disc(radius, p, colour, r=(0, 0, 0), s=(1, 1, 1)):
    return {'shape': 'disc', 'radius': radius, 'p': list(p), 'r': list(r), 's': list(s), 'color': colour, 'segments': 24}


def write_meshes():
    # The shoe in two halves that meet under the arch, so the toe can bend against the heel. White
    # satin takes each shoe's colour from its renderer; the sole and the opening keep their own.
    mesh('shoe_heel', [
        ellipsoid((0.034, 0.03, 0.085), (0, 0.03, -0.035)),
        box((0.046, 0.005, 0.13), (0, 0.0025, -0.045), '#b08a6a'),
        disc(0.022, (0, 0.0605, -0.055), '#7a3a4e', r=(90, 0, 0), s=(1.2, 2.2, 1)),
        disc(0.017, (0, 0.0615, -0.055), '#f2e2d0', r=(90, 0, 0), s=(1.1, 2.0, 1)),
    ])
    mesh('shoe_toe', [
        ellipsoid((0.031, 0.027, 0.08), (0, 0.027, 0.04)),
        box((0.04, 0.005, 0.1), (0, 0.0025, 0.045), '#b08a6a'),
        disc(0.013, (0, 0.022, 0.118), '#e9b8c4', r=(0, 0, 0)),
    ])
    mesh('knife', [
        box((0.003, 0.022, 0.07), (0, 0.012, 0.02), '#d8dde4'),
        box((0.0035, 0.006, 0.07), (0, 0.002, 0.02), '#f4f7fa'),
        capsule(0.008, 0.008, 0.06, (0, 0.02, -0.04), '#ffffff', r=(90, 0, 0)),
    ])
    mesh('band', [
        box((0.004, 0.04, 0.012), (-0.035, 0.03, 0)),
        box((0.004, 0.04, 0.012), (0.035, 0.03, 0)),
        box((0.074, 0.004, 0.012), (0, 0.058, 0)),
    ])
    mesh('needle', [
        capsule(0.0016, 0.0008, 0.03, (0, 0.015, 0), '#e6ebf2'),
        box((0.0012, 0.04, 0.0012), (0.006, 0.04, 0), '#ff6f9a', r=(0, 0, -20)),
    ])
    skin = '#f1c6a8'
    fingers = [capsule(0.008, 0.007, 0.05, (x, -0.005, 0.045), skin, r=(90, 0, 0)) for x in (-0.021, -0.007, 0.007, 0.021)]
    mesh('hand', [
        box((0.06, 0.016, 0.06), (0, 0, 0), skin),
        capsule(0.009, 0.008, 0.04, (-0.04, -0.004, 0.01), skin, r=(90, 0, 40)),
        capsule(0.024, 0.022, 0.08, (0, 0.004, -0.07), '#f7f0f4', r=(90, 0, 0)),
    ] + fingers)


# ---- sets ----

def write_sets():
    mesh('workshop_table', [box((1.6, 0.04, 1.2), (0, -0.02, 0), '#ffffff')])
    mesh('workshop_props', [
        # the back wall and a shelf with thread spools, a pin cushion, a measuring tape
        box((2.0, 1.2, 0.02), (0, 0.5, -0.45), '#f3dfe6'),
        box((0.02, 1.2, 2.0), (-0.5, 0.5, 0), '#ecd3dd'),
        box((0.5, 0.015, 0.1), (-0.1, 0.22, -0.4), '#c79a78'),
        capsule(0.02, 0.02, 0.03, (-0.25, 0.255, -0.4), '#ff7fa8'),
        capsule(0.02, 0.02, 0.03, (-0.18, 0.255, -0.4), '#8fc4ff'),
        capsule(0.02, 0.02, 0.03, (-0.11, 0.255, -0.4), '#ffe28a'),
        ellipsoid((0.05, 0.03, 0.05), (-0.3, 0.03, -0.3), '#e0446e'),
        capsule(0.002, 0.002, 0.05, (-0.3, 0.07, -0.3), '#d8dde4', r=(20, 0, 10)),
        capsule(0.002, 0.002, 0.05, (-0.28, 0.07, -0.31), '#d8dde4', r=(-15, 0, -20)),
        disc(0.045, (0.2, 0.002, -0.22), '#ffd45c', r=(90, 0, 0)),
        disc(0.015, (0.2, 0.003, -0.22), '#8a6a2a', r=(90, 0, 0)),
    ])
    write('makeshoe/workshop.prefab.json', {
        'name': 'Workshop',
        'children': [
            {'name': 'Ground', 'components': [{'type': 'MeshRenderer', 'mesh': 'makeshoe/meshes/workshop_table'}]},
            {'name': 'Props', 'components': [{'type': 'MeshRenderer', 'mesh': 'makeshoe/meshes/workshop_props'}]},
        ],
    })
    mesh('show_stage', [
        disc(2.4, (0, 0.001, 0), '#7a2f5c', r=(90, 0, 0)),
        disc(0.9, (0, 0.003, 0), '#f7b7d2', r=(90, 0, 0)),
        box((6, 4, 0.05), (0, 2, -2.2), '#3a1c4a'),
        box((1.2, 4, 0.2), (-2.2, 2, -1.6), '#b3204a'),
        box((1.2, 4, 0.2), (2.2, 2, -1.6), '#b3204a'),
        box((6, 0.6, 0.2), (0, 3.7, -1.6), '#b3204a'),
    ])
    write('makeshoe/show_stage.prefab.json', {
        'name': 'ShowStage',
        'components': [{'type': 'MeshRenderer', 'mesh': 'makeshoe/meshes/show_stage'}],
    })
    # The final show's dancer takes her bow while the camera pulls back.
    write('animators/makeshoe/girl_show.controller.json',
          {'layers': [{'name': 'Base', 'defaultState': 'bravo', 'states': [{'name': 'bravo', 'clip': 'animators/win/bravo'}]}]})
    write('mat/shoes_bg_ground_01.mat.json', {'shader': 'Lit', 'colors': {'_Color': '#e8c39e'}})
    write('mat/shoes_bg_ground_02.mat.json', {'shader': 'Lit', 'colors': {'_Color': '#f2c4d2'}})


# ---- models ----

def clips(holder):
    return ['animators/makeshoe/%s/%s' % (holder, s) for s in STEPS[1:]] + ['animators/makeshoe/%s/stitch_start' % holder]


def write_models():
    for i, colour in enumerate(SHOE_COLOURS, 1):
        write('makeshoe/shoe_%03d.prefab.json' % i, {
            'name': 'shoe_%03d' % i,
            'children': [{
                'name': 'model',
                'components': [{'type': 'Animation', 'clips': clips('shoe')}],
                'children': [
                    {'name': 'Heel', 'components': [{'type': 'MeshRenderer', 'mesh': 'makeshoe/meshes/shoe_heel', 'color': colour}]},
                    {'name': 'Toe', 'components': [{'type': 'MeshRenderer', 'mesh': 'makeshoe/meshes/shoe_toe', 'color': colour}]},
                    {'name': 'P_saw', 'transform': {'p': list(SAW_START)}},
                ],
            }],
        })
    for i, colour in enumerate(KNIFE_HANDLES, 1):
        write('makeshoe/knife_%03d.prefab.json' % i, {
            'name': 'knife_%03d' % i,
            'components': [{'type': 'MeshRenderer', 'mesh': 'makeshoe/meshes/knife', 'color': '#ffffff'}],
            'children': [{'name': 'Grip', 'components': [{'type': 'MeshRenderer', 'mesh': 'makeshoe/meshes/knife_grip', 'color': colour}]}],
        })
    mesh('knife_grip', [capsule(0.0085, 0.0085, 0.05, (0, 0.02, -0.045), '#ffffff', r=(90, 0, 0))])
    write('shoes/shoeshand.prefab.json', {
        'name': 'shoeshand',
        'components': [{'type': 'Animation', 'clips': clips('hand')}],
        'children': [{'name': 'Hand', 'components': [{'type': 'MeshRenderer', 'mesh': 'makeshoe/meshes/hand'}]}],
    })
    write('makeshoe/bandage_model.prefab.json', {
        'name': 'bandage',
        'children': [{
            'name': 'model',
            'components': [{'type': 'Animation', 'clips': clips('elastic')}],
            'children': [
                {'name': 'Band', 'transform': {'p': [0, 0, BAND_Z]},
                 'components': [{'type': 'MeshRenderer', 'mesh': 'makeshoe/meshes/band'}]},
                {'name': 'Needle', 'transform': {'s': [0, 0, 0], 'p': list(SEAM[0])},
                 'components': [{'type': 'MeshRenderer', 'mesh': 'makeshoe/meshes/needle'}]},
                {'name': 'Seam', 'transform': {'p': list(SEAM[0])},
                 'components': [{'type': 'SplinePath', 'points': [list(p) for p in SEAM]}],
                 'children': [{'include': 'Particle/NeedleSparkle', 'name': 'Sparkle'}]},
            ],
        }],
    })


# ---- clips: each holder's properties keyed on the shared time line ----

SAW_START = (0, 0.05, -0.09)
SAW_END = (0, 0.05, 0.05)
SAW_AWAY = (0, 0.3, 0.05)
BAND_Z = 0.0
SEAM = [(-0.038, 0.012, BAND_Z), (-0.038, 0.045, BAND_Z), (-0.02, 0.061, BAND_Z), (0.02, 0.061, BAND_Z), (0.038, 0.045, BAND_Z),
        (0.038, 0.012, BAND_Z)]
SHOE_TURN = 30

TIMELINES = {
    'shoe': [
        ('', 'localEuler', [(0, (0, 0, 0)), (32, (0, 0, 0)), (62, (0, -25, 0)), (141, (0, -25, 0)), (164, (0, 0, 0)), (189, (0, 0, 0)),
                            (226, (0, SHOE_TURN, 0)), (315, (0, SHOE_TURN, 0)), (460, (0, SHOE_TURN + 360, 0))]),
        ('', 'localScale', [(0, (1, 1, 1)), (32, (1.05, 0.84, 1.02)), (62, (1, 1, 1)), (460, (1, 1, 1))]),
        ('', 'localPosition', [(0, (0, 0, 0)), (315, (0, 0, 0)), (380, (0, 0.03, 0)), (460, (0, 0.02, 0))]),
        ('Toe', 'localEuler', [(0, (0, 0, 0)), (62, (0, 0, 0)), (98, (-30, 0, 0)), (141, (-52, 0, 0)), (164, (-6, 0, 0)), (460, (-6, 0, 0))]),
        ('Heel', 'localEuler', [(0, (0, 0, 0)), (98, (0, 0, 0)), (141, (16, 0, 0)), (164, (3, 0, 0)), (460, (3, 0, 0))]),
        ('P_saw', 'localPosition', [(0, SAW_START), (164, SAW_START), (189, SAW_END), (226, SAW_AWAY), (460, SAW_AWAY)]),
        ('P_saw', 'localEuler', [(0, (0, 0, 0)), (164, (0, 0, 0)), (176, (12, 0, 0)), (189, (0, 0, 0)), (460, (0, 0, 0))]),
    ],
    'hand': [
        ('', 'localPosition', [(0, (0, 0.12, 0.0)), (32, (0, 0.07, 0.0)), (62, (0, 0.09, 0.07)), (98, (0, 0.06, 0.08)),
                               (141, (0, 0.05, 0.085)), (164, (0.35, 0.35, 0.1)), (460, (0.35, 0.35, 0.1))]),
        ('', 'localEuler', [(0, (0, 0, 0)), (62, (0, 0, 0)), (98, (-20, 0, 0)), (141, (-35, 0, 0)), (164, (0, 0, 0)), (460, (0, 0, 0))]),
    ],
    'rig': [
        ('', 'localEuler', [(0, (0, 0, 0)), (32, (0, 0, 0)), (62, (0, 12, 0)), (141, (0, 12, 0)), (164, (-12, -8, 0)), (189, (-16, -8, 0)),
                            (226, (0, 15, 0)), (315, (-5, 20, 0)), (460, (0, 0, 0))]),
        ('', 'localScale', [(0, (1, 1, 1)), (315, (1, 1, 1)), (460, (1.35, 1.35, 1.35))]),
    ],
    'elastic': [
        ('', 'localEuler', [(0, (0, SHOE_TURN, 0)), (315, (0, SHOE_TURN, 0)), (460, (0, SHOE_TURN + 360, 0))]),
        ('', 'localPosition', [(0, (0, 0.15, 0)), (226, (0, 0.15, 0)), (249, (0, 0, 0)), (315, (0, 0, 0)), (380, (0, 0.03, 0)), (460, (0, 0.02, 0))]),
    ],
}


def catmull_rom(points, t):
    """The point at parameter t in [0, 1] of an open uniform Catmull-Rom path (segments evenly)."""
    n = len(points) - 1
    u = min(max(t, 0.0), 1.0) * n
    i = min(int(u), n - 1)
    u -= i
    p = [points[max(i - 1, 0)], points[i], points[i + 1], points[min(i + 2, n)]]
    return tuple(0.5 * (2 * p[1][k] + (p[2][k] - p[0][k]) * u + (2 * p[0][k] - 5 * p[1][k] + 4 * p[2][k] - p[3][k]) * u * u +
                        (3 * p[1][k] - p[0][k] - 3 * p[2][k] + p[3][k]) * u ** 3) for k in range(3))


def needle_keys():
    keys = [(0, SEAM[0]), (249, SEAM[0])]
    for i in range(1, 12):
        keys.append((249 + 66 * i / 11, catmull_rom(SEAM, i / 11)))
    return keys + [(460, SEAM[-1])]


TIMELINES['elastic'] += [
    ('Needle', 'localPosition', needle_keys()),
    ('Needle', 'localScale', [(0, (1, 1, 1)), (460, (1, 1, 1))]),
]


def value_at(keys, frame):
    if frame <= keys[0][0]:
        return keys[0][1]
    for (f0, v0), (f1, v1) in zip(keys, keys[1:]):
        if frame <= f1:
            t = (frame - f0) / (f1 - f0) if f1 > f0 else 1.0
            return tuple(a + (b - a) * t for a, b in zip(v0, v1))
    return keys[-1][1]


def slice_keys(keys, start, end):
    """The keys of [start, end] on the shared time line, as times from the clip's start."""
    inner = [(f, v) for f, v in keys if start < f < end]
    framed = [(start, value_at(keys, start))] + inner + [(end, value_at(keys, end))]
    return [[round((f - start) / FPS, 5)] + [round(x, 5) for x in v] for f, v in framed]


def write_clips():
    for holder, curves in TIMELINES.items():
        for index, step in enumerate(STEPS[1:], 1):
            start, end = END_FRAMES[index - 1], END_FRAMES[index]
            write_clip(holder, step, [(path, prop, slice_keys(keys, start, end)) for path, prop, keys in curves], end - start)
        # Half a second on the pose where the elastic has come down; the needle grows into view.
        at = END_FRAMES[STEPS.index('transition4')]
        held = [(path, prop, slice_keys(keys, at, at)) for path, prop, keys in curves if not (holder == 'elastic' and path == 'Needle')]
        for row in held:
            row[2][1][0] = round(STITCH_START_FRAMES / FPS, 5)
        if holder == 'elastic':
            seam_start = [round(x, 5) for x in SEAM[0]]
            held.append(('Needle', 'localScale', [[0.0, 0, 0, 0], [round(STITCH_START_FRAMES / FPS, 5), 1, 1, 1]]))
            held.append(('Needle', 'localPosition', [[0.0] + seam_start, [round(STITCH_START_FRAMES / FPS, 5)] + seam_start]))
        write_clip(holder, 'stitch_start', held, STITCH_START_FRAMES)


def write_clip(holder, name, curves, frames):
    write('animators/makeshoe/%s/%s.anim.json' % (holder, name), {
        'name': name, 'length': round(frames / FPS, 5), 'frameRate': FPS, 'wrap': 'Once',
        'curves': [{'path': path, 'property': prop, 'keys': keys} for path, prop, keys in curves],
    })


def main():
    write_meshes()
    write_sets()
    write_models()
    write_clips()


if __name__ == '__main__':
    main()
