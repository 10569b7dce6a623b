#!/usr/bin/env python3
"""Writes the dancer's body and face meshes: one smooth skin from the neck to the toes, lofted
through rings that blend between the bones at the shoulders, elbows, hips and knees, on the
proportions of a slim young dancer; a head and a face with eyes, brows, cheeks and a mouth that
smiles and frowns.

Each ring names the uv cell of the body part it belongs to (the 4 x 4 grid of the body masks), so
a mask still hides the skin a cloth covers. Run it before items.py, which covers the body's rings.
A content authoring aid: the generated JSON files are committed, and the game never runs this.
Usage:
    tools/outfitgen/body.py [content/resources]
"""
from common import *

SKELETON = 'girlModel/girl_skeleton.prefab.json'
SKIN = '#f1c7ad'
TIGHTS = '#f4d4dc'


REST = rest_positions(SKELETON)



def ring(bone, at, radii, blend=(), region=None):
    """A ring at the world rest point `at`, placed in the space of `bone`."""
    bone = 'Bip001 ' + bone
    d = {'bone': bone, 'p': [round(a - b, 4) for a, b in zip(at, REST[bone])], 'radii': [round(r, 4) for r in radii]}
    if blend:
        d['blend'] = [{'bone': 'Bip001 ' + b, 'weight': w} for b, w in blend]
    if region:
        d['uv'] = cell_uv(region)
    return d


def tube(rings, front=(0, 0, 1), segments=16, color=SKIN):
    return {'shape': 'tube', 'front': list(front), 'segments': segments, 'color': color, 'rings': rings}


def torso():
    # From below the hips to inside the head; x is the side radius, z the depth.
    return tube([
        ring('Pelvis', (0, 0.815, 0.0), (0.06, 0.05), region='bottom_01'),
        ring('Pelvis', (0, 0.85, 0.0), (0.1, 0.068)),
        ring('Pelvis', (0, 0.9, 0.0), (0.112, 0.074)),
        ring('Pelvis', (0, 0.96, -0.003), (0.104, 0.07), [('Spine', 0.25)]),
        ring('Spine', (0, 1.0, -0.004), (0.092, 0.064), [('Pelvis', 0.35)], region='top_02'),
        ring('Spine', (0, 1.05, -0.004), (0.082, 0.06)),
        ring('Spine1', (0, 1.12, 0.0), (0.086, 0.062), [('Spine', 0.4)]),
        ring('Spine1', (0, 1.19, 0.004), (0.094, 0.066), [('Spine2', 0.3)], region='top_01'),
        ring('Spine2', (0, 1.25, 0.006), (0.1, 0.068)),
        ring('Spine2', (0, 1.305, 0.0), (0.098, 0.062)),
        ring('Spine2', (0, 1.34, -0.004), (0.078, 0.05), [('Neck', 0.3)]),
        ring('Neck', (0, 1.37, -0.006), (0.038, 0.036), [('Spine2', 0.3)], region='skin'),
        ring('Neck', (0, 1.41, -0.004), (0.031, 0.031)),
        ring('Head', (0, 1.46, 0.0), (0.03, 0.03), [('Neck', 0.3)]),
    ], segments=20)


def arm(side):
    s = -1 if side == 'L' else 1
    y = 1.335
    return tube([
        ring(side + ' Clavicle', (s * 0.05, y - 0.004, -0.004), (0.04, 0.038), [('Spine2', 0.5)], region='shoulder_01'),
        ring(side + ' Clavicle', (s * 0.11, y, 0.0), (0.041, 0.038), [('Spine2', 0.15), (side + ' UpperArm', 0.2)]),
        ring(side + ' UpperArm', (s * 0.165, y, 0.0), (0.039, 0.036), [(side + ' Clavicle', 0.35)], region='top_03'),
        ring(side + ' UpperArm', (s * 0.27, y, 0.0), (0.032, 0.031)),
        ring(side + ' UpperArm', (s * 0.385, y, 0.0), (0.026, 0.026), [(side + ' Forearm', 0.25)]),
        ring(side + ' Forearm', (s * 0.415, y, 0.0), (0.025, 0.025), [(side + ' UpperArm', 0.45)], region='top_04'),
        ring(side + ' Forearm', (s * 0.47, y, 0.0), (0.026, 0.026)),
        ring(side + ' Forearm', (s * 0.58, y, 0.0), (0.019, 0.02), [(side + ' Hand', 0.2)]),
        ring(side + ' Hand', (s * 0.63, y, 0.0), (0.015, 0.019), [(side + ' Forearm', 0.4)], region='skin'),
        ring(side + ' Hand', (s * 0.665, y, 0.002), (0.012, 0.026)),
        ring(side + ' Finger2', (s * 0.71, y, 0.004), (0.008, 0.02), [(side + ' Hand', 0.5)]),
    ], segments=14)


def leg(side):
    x = -0.085 if side == 'L' else 0.085
    return tube([
        ring(side + ' Thigh', (x * 0.9, 0.95, 0.0), (0.064, 0.066), [('Pelvis', 0.7)], region='bottom_02'),
        ring(side + ' Thigh', (x, 0.86, 0.002), (0.067, 0.068), [('Pelvis', 0.35)]),
        ring(side + ' Thigh', (x, 0.77, 0.004), (0.062, 0.063)),
        ring(side + ' Thigh', (x, 0.64, 0.004), (0.052, 0.054)),
        ring(side + ' Thigh', (x, 0.52, 0.006), (0.043, 0.045), [(side + ' Calf', 0.2)]),
        ring(side + ' Calf', (x, 0.47, 0.007), (0.04, 0.042), [(side + ' Thigh', 0.45)], region='bottom_03'),
        ring(side + ' Calf', (x, 0.41, 0.0), (0.041, 0.045), [(side + ' Thigh', 0.12)]),
        ring(side + ' Calf', (x, 0.33, -0.008), (0.042, 0.046)),
        ring(side + ' Calf', (x, 0.2, -0.004), (0.03, 0.032)),
        ring(side + ' Calf', (x, 0.11, 0.0), (0.022, 0.025), [(side + ' Foot', 0.25)]),
        ring(side + ' Foot', (x, 0.07, 0.0), (0.023, 0.027), [(side + ' Calf', 0.4)], region='foot_01'),
        ring(side + ' Foot', (x, 0.04, 0.0), (0.025, 0.03)),
    ], segments=14, color=TIGHTS)


def foot(side):
    x = -0.085 if side == 'L' else 0.085
    # Heel to toe along +z; its "front" is up, so the first radius is the foot's width.
    return tube([
        ring(side + ' Foot', (x, 0.035, -0.035), (0.022, 0.024), region='foot_01'),
        ring(side + ' Foot', (x, 0.035, -0.005), (0.027, 0.033)),
        ring(side + ' Foot', (x, 0.03, 0.05), (0.029, 0.024)),
        ring(side + ' Toe0', (x, 0.024, 0.1), (0.026, 0.017), [(side + ' Foot', 0.4)]),
        ring(side + ' Toe0', (x, 0.022, 0.13), (0.018, 0.012)),
    ], front=(0, 1, 0), segments=12, color=TIGHTS)


def head():
    return {'shape': 'ellipsoid', 'bone': 'Bip001 Head', 'radii': [0.094, 0.104, 0.098], 'segments': 20, 'p': [0, 0.1, 0],
            'color': SKIN, 'uv': cell_uv('skin')}


def face():
    parts = []
    for s in (-1, 1):
        parts.append({'shape': 'ellipsoid', 'bone': 'Bip001 Head', 'radii': [0.019, 0.023, 0.008], 'segments': 10,
                      'p': [s * 0.036, 0.112, 0.088], 'color': '#fbf7f4'})                      # eye white
    for s in (-1, 1):
        parts.append({'shape': 'sphere', 'bone': 'Bip001 Head', 'radius': 0.014, 'segments': 10,
                      'p': [s * 0.035, 0.11, 0.091], 'color': '#3a2418'})                       # iris
    for s in (-1, 1):
        parts.append({'shape': 'sphere', 'bone': 'Bip001 Head', 'radius': 0.0045, 'segments': 6,
                      'p': [s * 0.031, 0.117, 0.104], 'color': '#ffffff'})                      # glint
    for s in (-1, 1):
        parts.append({'shape': 'ellipsoid', 'bone': 'Bip001 Head', 'radii': [0.02, 0.0045, 0.005], 'segments': 8,
                      'p': [s * 0.037, 0.146, 0.088], 'r': [0, 0, s * -8], 'color': '#5a3a28'})  # brow
    for s in (-1, 1):
        parts.append({'shape': 'ellipsoid', 'bone': 'Bip001 Head', 'radii': [0.018, 0.011, 0.008], 'segments': 8,
                      'p': [s * 0.056, 0.078, 0.077], 'color': '#f3a3a8'})                      # cheek
    mouth = len(parts)
    parts.append({'shape': 'plane', 'bone': 'Bip001 Head', 'extent': [0.042, 0.009], 'segments': 12, 'p': [0, 0.058, 0.096],
                  'r': [90, 0, 0], 'color': '#c4505c'})
    return {'parts': parts, 'blendShapes': [{'name': 'Smile', 'parts': [mouth], 'bendY': 0.012},
                                            {'name': 'Frown', 'parts': [mouth], 'bendY': -0.01}]}


write_json('girlModel/girl_body.mesh.json',
           {'parts': [torso(), arm('L'), arm('R'), leg('L'), leg('R'), foot('L'), foot('R'), head()]})
write_json('girlModel/girl_face.mesh.json', face())
