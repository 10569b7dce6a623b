"""The dancer's poses as bone rotations, authored by where the hands and feet go.

A limb is given by its end point relative to its first joint (shoulder or hip) and the direction
its elbow or knee points, both as (out, up, forward) in the dancer's frame: out is away from her
middle on the limb's own side, forward is where she faces. The skeleton's left side lies along -x.
"""
import math

import rig

SHORT = {
    "Pelvis": "Bip001 Pelvis", "Spine": "Bip001 Spine", "Spine1": "Bip001 Spine1", "Spine2": "Bip001 Spine2",
    "Neck": "Bip001 Neck", "Head": "Bip001 Head", "Ponytail": "Bip001 Ponytail", "Ponytail1": "Bip001 Ponytail1",
}
SIDED = ("Clavicle", "UpperArm", "Forearm", "Hand", "Finger2", "Thigh", "Calf", "Foot", "Toe0", "Toe01")
for side in "LR":
    for part in SIDED:
        SHORT[side + part] = "Bip001 %s %s" % (side, part)
BY_NAME = {name: key for key, name in SHORT.items()}


def _swap(key):
    if key[0] in "LR" and key[1:] in SIDED:
        return ("R" if key[0] == "L" else "L") + key[1:]
    return key


class Pose:
    """Local Euler angles by short bone name, and the pelvis's local position."""

    def __init__(self, bones=None, pelvis=(0.0, 0.0, 0.0)):
        self.bones = dict(bones or {})
        for key in self.bones:
            assert key in SHORT, key
        self.pelvis_position = tuple(pelvis)

    def rotation(self, bone_name):
        return self.bones.get(BY_NAME[bone_name], (0.0, 0.0, 0.0))

    def __add__(self, other):
        """This pose with the other's bones laid over it; the other's pelvis when it moves."""
        bones = dict(self.bones)
        bones.update(other.bones)
        pelvis = other.pelvis_position if any(other.pelvis_position) else self.pelvis_position
        return Pose(bones, pelvis)

    def mirrored(self):
        """The same pose on the other side: left and right swap, the figure reflected in x."""
        bones = {_swap(k): (x, -y, -z) for k, (x, y, z) in self.bones.items()}
        px, py, pz = self.pelvis_position
        return Pose(bones, (-px, py, pz))


def P(pelvis=(0.0, 0.0, 0.0), **bones):
    return Pose(bones, pelvis)


def _vector(side, v):
    out, up, forward = v
    return (-out if side == "L" else out, up, forward)


def _two_bone(end, bend, upper, lower):
    """Directions of the two bones that put the limb's end at end, the middle joint towards bend."""
    d = max(abs(upper - lower) + 1e-3, min(math.hypot(*end), upper + lower - 1e-4))
    e = rig.normalized(end)
    a = (upper * upper - lower * lower + d * d) / (2 * d)
    h = math.sqrt(max(0.0, upper * upper - a * a))
    along = sum(bend[i] * e[i] for i in range(3))
    side = rig.normalized(tuple(bend[i] - along * e[i] for i in range(3)))
    joint = tuple(e[i] * a + side[i] * h for i in range(3))
    return joint, tuple(e[i] * d - joint[i] for i in range(3))


def _limb(side, names, rest, lengths, end, bend, extra):
    first, second, tip = names
    upper_dir, lower_dir = _two_bone(_vector(side, end), _vector(side, bend), *lengths)
    upper = rig.from_to(rest, upper_dir)
    lower = rig.from_to(rest, rig.apply(rig.transpose(upper), lower_dir))
    bones = {side + first: rig.euler_of(upper), side + second: rig.euler_of(lower)}
    if extra != (0, 0, 0):
        x, y, z = extra
        bones[side + tip] = (x, y, z) if side == "R" else (x, -y, -z)
    return Pose(bones)


class Limb:
    """Where a limb's end goes, where its middle joint points, and the end bone's own turn (as on
    the right side)."""

    def __init__(self, end, bend, extra=(0, 0, 0)):
        self.end, self.bend, self.extra = end, bend, extra


def arm(side, limb, lengths=(0.25, 0.22)):
    rest = (-1.0, 0.0, 0.0) if side == "L" else (1.0, 0.0, 0.0)
    return _limb(side, ("UpperArm", "Forearm", "Hand"), rest, lengths, limb.end, limb.bend, limb.extra)


def leg(side, limb):
    return _limb(side, ("Thigh", "Calf", "Foot"), (0.0, -1.0, 0.0), (0.41, 0.40), limb.end, limb.bend, limb.extra)


def arms(left, right):
    return arm("L", left) + arm("R", right)


def legs(left, right):
    return leg("L", left) + leg("R", right)


OUT, BACK, DOWN, FRONT, UP = (1, 0, 0), (0, 0, -1), (0, -1, 0), (0, 0, 1), (0, 1, 0)
POINT = (50, 0, 0)  # a pointed foot

# Arms: the hand relative to the shoulder.
ARM_LOW = Limb((0.12, -0.42, 0.15), OUT)                  # bras bas, rounded
ARM_FIRST = Limb((-0.05, -0.26, 0.30), OUT)               # first: rounded before the waist
ARM_SECOND = Limb((0.44, -0.08, 0.12), BACK)              # a la seconde
ARM_DEMI = Limb((0.30, -0.33, 0.14), BACK)                # demi-seconde, low and open
ARM_HIGH = Limb((-0.06, 0.40, 0.08), (1, 0.2, 0))          # fifth en haut, rounded over the head
ARM_V = Limb((0.26, 0.38, 0.06), OUT)                     # raised in a V
ARM_FORWARD = Limb((0.02, 0.05, 0.46), DOWN)              # stretched forward (arabesque)
ARM_FORWARD_HIGH = Limb((0.05, 0.26, 0.38), DOWN)
ARM_BACK = Limb((0.28, -0.05, -0.36), DOWN)               # opened behind the shoulder
ARM_HIP = Limb((-0.04, -0.36, 0.0), OUT)                  # hand on the hip
ARM_WING = Limb((0.44, -0.12, -0.14), DOWN, (0, 0, 30))   # swan wing, wrist raised

# Legs: the ankle relative to the hip.
LEG_STAND = Limb((0.0, -0.81, 0.0), FRONT, (0, 20, 0))    # straight, turned out
LEG_TENDU_SIDE = Limb((0.24, -0.77, 0.02), FRONT, POINT)
LEG_TENDU_FRONT = Limb((-0.03, -0.77, 0.25), OUT, POINT)
LEG_TENDU_BACK = Limb((0.03, -0.77, -0.25), OUT, POINT)
LEG_RETIRE = Limb((-0.17, -0.40, 0.06), (1, 0, 0.6), POINT)  # toe at the other knee
LEG_SIDE_HIGH = Limb((0.80, 0.06, 0.05), UP, POINT)       # developpe a la seconde
LEG_SIDE_MID = Limb((0.68, -0.42, 0.05), UP, POINT)
LEG_BACK_HIGH = Limb((0.05, -0.04, -0.80), OUT, POINT)    # arabesque
LEG_BACK_PENCHE = Limb((0.05, 0.55, -0.58), OUT, POINT)
LEG_FRONT_HIGH = Limb((0.0, 0.03, 0.80), OUT, POINT)
LEG_ATTITUDE_BACK = Limb((0.18, 0.14, -0.52), (1, -0.5, 0), POINT)
LEG_ATTITUDE_FRONT = Limb((-0.08, 0.02, 0.55), (1, 0.3, 0.3), POINT)
LEG_PLIE_SECOND = Limb((0.20, -0.60, 0.0), (1, 0, 0.3))
LEG_LUNGE_FRONT = Limb((0.0, -0.60, 0.42), (0, 0.3, 1))
LEG_LUNGE_BACK = Limb((0.0, -0.60, -0.54), FRONT, POINT)
LEG_KNEEL = Limb((0.0, -0.41, -0.40), (0, -1, 1), POINT)  # knee on the floor, shin behind
LEG_KNEEL_FRONT = Limb((0.0, -0.40, 0.41), (0, 1, 1))     # foot on the floor before her
LEG_CHAT = Limb((0.22, -0.22, 0.12), (1, 0.6, 0.4), POINT)  # tucked up in a jump
LEG_SPLIT_FRONT = Limb((0.0, -0.05, 0.80), UP, POINT)
LEG_SPLIT_BACK = Limb((0.0, -0.05, -0.80), OUT, POINT)
LEG_SUR_LE_COU = Limb((-0.15, -0.70, 0.10), (1, 0, 0.5), POINT)  # foot at the other ankle
LEG_FONDU = Limb((0.0, -0.74, 0.05), FRONT, (0, 20, 0))   # standing knee softly bent

FIRST = legs(LEG_STAND, LEG_STAND)
