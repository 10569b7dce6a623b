"""The dancer's skeleton and forward kinematics, as the game's transforms compute them.

Rotations follow the engine's Euler order: Z first, then X, then Y (R = Ry * Rx * Rz), angles in
degrees; world +x right, +y up, +z towards the audience; the dancer faces +z at yaw 0.
"""
import json
import math
import os

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../content/resources")


def load_skeleton(path):
    """(bones as (name, parent, rest local offset) in clip order, the height of "Bip001")."""
    with open(os.path.join(CONTENT, path), encoding="utf-8") as source:
        root = json.load(source)
    bones = []

    def walk(node, parent):
        for child in node.get("children", []):
            if child["name"].startswith("Bip001 "):
                bones.append((child["name"], parent, tuple(child.get("transform", {}).get("p", (0.0, 0.0, 0.0)))))
                walk(child, child["name"])

    walk(root, None)
    return bones, root["transform"]["p"][1]


GIRL = load_skeleton("girlModel/girl_skeleton.prefab.json")
BOY = load_skeleton("boyModel/boy_skeleton.prefab.json")
SKELETON = GIRL[0]
PARENT = {name: parent for name, parent, _ in SKELETON}

# The bone each anchor node stands for.
ANCHOR_BONES = {
    "Head": "Bip001 Head",
    "LeftHand": "Bip001 L Hand",
    "RightHand": "Bip001 R Hand",
    "LeftFoot": "Bip001 L Foot",
    "RightFoot": "Bip001 R Foot",
    "Pelvis": "Bip001 Pelvis",
}


def curve_path(name):
    chain = []
    while name is not None:
        chain.append(name)
        name = PARENT[name]
    return "/".join(["Bip001"] + list(reversed(chain)))


def _axis(axis, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    if axis == "x":
        return [[1, 0, 0], [0, c, -s], [0, s, c]]
    if axis == "y":
        return [[c, 0, s], [0, 1, 0], [-s, 0, c]]
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def apply(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def euler(x, y, z):
    return mul(_axis("y", y), mul(_axis("x", x), _axis("z", z)))


def world_positions(pose, yaw=0.0, origin=(0.0, 0.0, 0.0), skeleton=GIRL):
    """World positions of every bone of a figure standing at origin, turned by yaw."""
    return world_transforms(pose, yaw, origin, skeleton)[0]


def world_transforms(pose, yaw=0.0, origin=(0.0, 0.0, 0.0), skeleton=GIRL):
    """World positions and rotations of every bone of a figure on the given skeleton."""
    bones, height = skeleton
    root = euler(0.0, yaw, 0.0)
    rotations, positions = {}, {}
    for name, parent, offset in bones:
        local = euler(*pose.rotation(name))
        if parent is None:
            pelvis = pose.pelvis_position
            moved = apply(root, (pelvis[0], height + pelvis[1], pelvis[2]))
            positions[name] = tuple(origin[i] + moved[i] for i in range(3))
            rotations[name] = mul(root, local)
        else:
            moved = apply(rotations[parent], offset)
            positions[name] = tuple(positions[parent][i] + moved[i] for i in range(3))
            rotations[name] = mul(rotations[parent], local)
    return positions, rotations


def anchor_offsets(pose, yaw=0.0):
    """Each anchor's offset from the pelvis on the drag plane (x, y); the pelvis's own point."""
    world = world_positions(pose, yaw)
    pelvis = world["Bip001 Pelvis"]
    result = {}
    for anchor, bone in ANCHOR_BONES.items():
        p = world[bone]
        result[anchor] = (p[0], p[1]) if anchor == "Pelvis" else (p[0] - pelvis[0], p[1] - pelvis[1])
    return result


def transpose(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]


def from_to(a, b):
    """The shortest rotation taking direction a to direction b."""
    a, b = normalized(a), normalized(b)
    cross = (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    dot = max(-1.0, min(1.0, sum(a[i] * b[i] for i in range(3))))
    if math.hypot(*cross) < 1e-9:
        if dot > 0:
            return [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
        cross = (0.0, 0.0, 1.0) if abs(a[2]) < 0.9 else (1.0, 0.0, 0.0)
    x, y, z = normalized(cross)
    angle = math.acos(dot)
    c, s, t = math.cos(angle), math.sin(angle), 1 - math.cos(angle)
    return [[t * x * x + c, t * x * y - s * z, t * x * z + s * y],
            [t * x * y + s * z, t * y * y + c, t * y * z - s * x],
            [t * x * z - s * y, t * y * z + s * x, t * z * z + c]]


def euler_of(m):
    """Engine Euler angles (x, y, z) of a rotation matrix: m = Ry * Rx * Rz."""
    x = math.degrees(math.asin(max(-1.0, min(1.0, -m[1][2]))))
    z = math.degrees(math.atan2(m[1][0], m[1][1]))
    y = math.degrees(math.atan2(m[0][2], m[2][2]))
    return (round(x, 2), round(y, 2), round(z, 2))


def normalized(v):
    length = math.hypot(*v)
    return tuple(c / length for c in v)
