"""Every pose clip, win clip and pose level the generator writes."""
import rig
from poses import (ARM_BACK, ARM_DEMI, ARM_FIRST, ARM_FORWARD, ARM_FORWARD_HIGH, ARM_HIGH, ARM_HIP, ARM_LOW,
                   ARM_SECOND, ARM_V, ARM_WING, BACK, DOWN, FIRST, FRONT, LEG_ATTITUDE_BACK, LEG_ATTITUDE_FRONT,
                   LEG_BACK_HIGH, LEG_BACK_PENCHE, LEG_CHAT, LEG_FONDU, LEG_FRONT_HIGH, LEG_KNEEL, LEG_KNEEL_FRONT,
                   LEG_LUNGE_BACK, LEG_LUNGE_FRONT, LEG_PLIE_SECOND, LEG_RETIRE, LEG_SIDE_HIGH, LEG_SIDE_MID,
                   LEG_SPLIT_BACK, LEG_SPLIT_FRONT, LEG_STAND, LEG_SUR_LE_COU, LEG_TENDU_BACK, LEG_TENDU_FRONT,
                   LEG_TENDU_SIDE, OUT, POINT, Limb, P, arms, legs)


def spine(x=0.0, z=0.0, neck=(0.0, 0.0, 0.0), head=(0.0, 0.0, 0.0)):
    """A bend spread over the three spine bones, then the neck and head."""
    bend = (x, 0.0, z)
    return P(Spine=bend, Spine1=bend, Spine2=bend, Neck=neck, Head=head)


# Start poses: standing in first position with the arms low, each a little different.
STARTS = {
    "start_01": FIRST + arms(ARM_LOW, ARM_LOW),
    "start_02": FIRST + arms(Limb((0.08, -0.44, 0.06), OUT), Limb((0.08, -0.44, 0.06), OUT)),
    "start_03": legs(Limb((0.03, -0.81, 0.0), FRONT, (0, 20, 0)), Limb((0.03, -0.81, 0.0), FRONT, (0, 20, 0)))
                + arms(Limb((0.16, -0.42, 0.05), BACK), Limb((0.16, -0.42, 0.05), BACK)),
}

# The base pose: arms straight out, legs straight down, so the reach of every limb is its length.
BASE = P()

# Two dancers hand in hand, each with her outer knee in retiré and her outer arm raised.
SIDE_BY_SIDE = legs(LEG_STAND, LEG_RETIRE) + arms(ARM_SECOND, ARM_HIGH)
ARABESQUE_LEAN = spine(x=9.0, head=(0, -20, 0))


class Level:
    """One pose level: its target pose and how the level presents it.

    yaw turns the dancer (0 faces the audience, 90 shows her right side's profile to the audience
    turned to +x); anchor levels count the pelvis; jumps are posed in the air, every other pose stands
    on the floor; partner names a posed partner figure (a clip of the boy) or a second dancer.
    """

    def __init__(self, title, pose, yaw=0.0, starts=("start_01",), anchor=False, grounded=True, pelvis_up=0.0,
                 couple=None, win="win_single_01"):
        self.title = title
        self.pose = pose
        self.yaw = yaw
        self.starts = starts
        self.anchor = anchor
        self.grounded = grounded
        self.pelvis_up = pelvis_up
        self.couple = couple
        self.win = win


class Couple:
    """The partner of a couple level. two_dancers: a second posable dancer instead of a posed figure."""

    def __init__(self, pose, position, rotation_y, two_dancers=False, grip=None):
        self.pose = pose
        self.position = position
        self.rotation_y = rotation_y
        self.two_dancers = two_dancers
        self.grip = grip  # (her hand bone, the side of his arm that holds it)
        self.skeleton = rig.GIRL if two_dancers else rig.BOY


LEVELS = {
    1: Level("Raise your arms", FIRST + arms(ARM_HIGH, ARM_HIGH), starts=("start_02",)),
    2: Level("Move your head\nto twist",
             FIRST + arms(ARM_HIGH, ARM_HIGH) + spine(z=-11.0, neck=(0, 0, -8), head=(0, 25, -10)),
             starts=("start_03",), win="win_single_02"),
    3: Level("Tendu to the side", legs(LEG_STAND, LEG_TENDU_SIDE) + arms(ARM_SECOND, ARM_SECOND),
             starts=("start_01",), win="win_single_03"),
    4: Level("Retiré: toe to the knee", legs(LEG_STAND, LEG_RETIRE) + arms(ARM_FIRST, ARM_FIRST),
             starts=("start_02",), win="win_single_04"),
    5: Level("Arabesque", legs(LEG_STAND, LEG_BACK_HIGH) + arms(ARM_FORWARD, ARM_BACK) + ARABESQUE_LEAN, yaw=90.0,
             starts=("start_03", "start_01")),
    6: Level("Plié in second", legs(LEG_PLIE_SECOND, LEG_PLIE_SECOND) + arms(ARM_DEMI, ARM_DEMI), anchor=True,
             starts=("start_01", "start_02"), win="win_single_02"),
    7: Level("Attitude", legs(LEG_STAND, LEG_ATTITUDE_BACK) + arms(ARM_SECOND, ARM_HIGH),
             yaw=-90.0, starts=("start_02",), win="win_single_03"),
    8: Level("Développé to the side", legs(LEG_STAND, LEG_SIDE_HIGH) + arms(ARM_SECOND, ARM_HIGH),
             starts=("start_03",), win="win_single_04"),
    # Level 8 teaches moving the whole body by the pelvis: both of its poses are leaps.
    9: Level("Grand jeté", legs(LEG_SPLIT_BACK, LEG_SPLIT_FRONT) + arms(ARM_BACK, ARM_FORWARD_HIGH),
             yaw=90.0, anchor=True, grounded=False, pelvis_up=0.32, starts=("start_01",)),
    10: Level("Temps levé in retiré", legs(Limb((0.0, -0.81, 0.02), FRONT, POINT), LEG_RETIRE) + arms(ARM_HIGH, ARM_HIGH),
              anchor=True, grounded=False, pelvis_up=0.25, starts=("start_02",), win="win_single_02"),
    11: Level("Penché", legs(LEG_STAND, LEG_BACK_PENCHE) + arms(Limb((0.05, -0.22, 0.40), DOWN), ARM_BACK)
              + spine(x=22.0, neck=(-10, 0, 0)), yaw=-90.0, starts=("start_03", "start_02"), win="win_single_03"),
    12: Level("Lunge in fourth", legs(LEG_LUNGE_BACK, LEG_LUNGE_FRONT) + arms(ARM_BACK, ARM_FORWARD_HIGH),
              yaw=90.0, anchor=True, starts=("start_01",), win="win_single_04"),
    13: Level("Tendu to the front", legs(LEG_STAND, LEG_TENDU_FRONT) + arms(ARM_SECOND, ARM_FORWARD),
              yaw=90.0, starts=("start_02",)),
    14: Level("Attitude to the front", legs(LEG_ATTITUDE_FRONT, LEG_STAND) + arms(ARM_HIGH, ARM_FORWARD),
              yaw=-90.0, starts=("start_03",), win="win_single_02"),
    15: Level("Second arabesque", legs(LEG_BACK_HIGH, LEG_STAND) + arms(ARM_BACK, ARM_FORWARD) + ARABESQUE_LEAN,
              yaw=-90.0, starts=("start_01",), win="win_single_03"),
    16: Level("Pas de chat", legs(LEG_CHAT, LEG_CHAT) + arms(ARM_HIGH, ARM_SECOND), anchor=True, grounded=False,
              pelvis_up=0.3, starts=("start_02",), win="win_single_04"),
    17: Level("Port de bras forward", FIRST + arms(ARM_HIGH, ARM_HIGH) + spine(x=24.0, neck=(12, 0, 0)), yaw=90.0,
              starts=("start_03",)),
    18: Level("Cambré back", FIRST + arms(ARM_HIGH, ARM_HIGH) + spine(x=-11.0, neck=(-10, 0, 0)), yaw=90.0,
              starts=("start_01",), win="win_single_02"),
    19: Level("Supported arabesque", legs(LEG_STAND, LEG_BACK_HIGH) + arms(ARM_FORWARD_HIGH, ARM_HIGH) + ARABESQUE_LEAN,
              yaw=90.0, starts=("start_02",), win="win_single_03",
              couple=Couple(legs(LEG_STAND, LEG_STAND) + arms(ARM_LOW, ARM_FORWARD), (1.05, 0.0, 0.1), -90.0,
                            grip=("Bip001 L Hand", "R"))),
    20: Level("Attitude with your partner", legs(LEG_STAND, LEG_ATTITUDE_BACK)
              + arms(ARM_HIGH, Limb((0.04, -0.18, 0.42), DOWN)),
              yaw=90.0, starts=("start_03",), win="win_single_04",
              couple=Couple(legs(LEG_KNEEL, LEG_KNEEL_FRONT) + arms(ARM_HIGH, ARM_HIP), (0.75, 0.0, 0.05), -90.0,
                            grip=("Bip001 R Hand", "R"))),
    21: Level("Grand plié", legs(Limb((-0.05, -0.48, 0.04), (1, 0, 0.3)), Limb((-0.05, -0.48, 0.04), (1, 0, 0.3)))
              + arms(ARM_SECOND, ARM_SECOND), anchor=True, starts=("start_01",)),
    22: Level("Dying swan", legs(LEG_KNEEL_FRONT, LEG_KNEEL)
              + arms(Limb((0.06, -0.30, 0.34), OUT, (0, 0, 30)), Limb((0.10, -0.10, 0.42), DOWN, (0, 0, 30)))
              + spine(x=16.0, neck=(20, 0, 0)),
              yaw=90.0, anchor=True, starts=("start_02",), win="win_single_02"),
    23: Level("Développé to the front", legs(LEG_STAND, LEG_FRONT_HIGH) + arms(ARM_HIGH, ARM_FORWARD_HIGH),
              yaw=90.0, starts=("start_03",), win="win_single_03"),
    24: Level("Straddle jump", legs(LEG_SIDE_HIGH, LEG_SIDE_HIGH) + arms(ARM_FORWARD_HIGH, ARM_FORWARD_HIGH),
              anchor=True, grounded=False, pelvis_up=0.34, starts=("start_01",)),
    25: Level("Swan arms", legs(LEG_STAND, LEG_SUR_LE_COU) + arms(ARM_WING, ARM_WING),
              starts=("start_02",), win="win_single_04"),
    26: Level("Arabesque with raised arms", legs(LEG_STAND, LEG_BACK_HIGH) + arms(ARM_HIGH, ARM_HIGH) + ARABESQUE_LEAN,
              yaw=-90.0, starts=("start_03",), win="win_single_04"),
    27: Level("Retiré side by side", SIDE_BY_SIDE, starts=("start_01",), win="win_single_03",
              couple=Couple(SIDE_BY_SIDE.mirrored(), (-1.2, 0.0, 0.0), 0.0, two_dancers=True)),
    28: Level("Écarté", legs(LEG_SIDE_MID, LEG_STAND) + arms(ARM_HIGH, ARM_SECOND) + spine(z=-10.0, head=(0, 20, 8)),
              starts=("start_02",)),
    29: Level("Lunge with arms up", legs(LEG_LUNGE_FRONT, LEG_LUNGE_BACK) + arms(ARM_HIGH, ARM_HIGH) + spine(x=-9.0),
              yaw=90.0, anchor=True, starts=("start_03",), win="win_single_02"),
    30: Level("Jeté, other leg", legs(LEG_SPLIT_FRONT, LEG_SPLIT_BACK) + arms(ARM_HIGH, ARM_HIGH) + spine(x=-9.0),
              yaw=90.0, anchor=True, grounded=False, pelvis_up=0.32, starts=("start_01",)),
    31: Level("Penché, arms open", legs(LEG_BACK_PENCHE, LEG_STAND) + arms(ARM_SECOND, ARM_SECOND)
              + spine(x=22.0, neck=(-10, 0, 0)), yaw=90.0, starts=("start_02",), win="win_single_03"),
    32: Level("Leap with a bent knee", legs(Limb((0.05, 0.25, -0.50), (1, -0.5, 0), POINT), LEG_SPLIT_FRONT)
              + arms(ARM_HIGH, ARM_HIGH) + spine(x=-10.0, neck=(-15, 0, 0)),
              yaw=-90.0, anchor=True, grounded=False, pelvis_up=0.3, starts=("start_03",), win="win_single_04"),
    33: Level("Bow to the audience", legs(Limb((0.0, -0.66, 0.10), FRONT, (0, 20, 0)), Limb((-0.14, -0.70, -0.30), OUT, POINT))
              + arms(ARM_SECOND, ARM_SECOND) + spine(x=20.0, neck=(20, 0, 0)), yaw=15.0, anchor=True,
              starts=("start_01",)),
}

# Win clips: (name, keys) where keys are (time, pose); the controller's "End" state plays it once.
CURTSY_LEGS = legs(LEG_FONDU, LEG_TENDU_BACK)
WINS = {
    "curtsy": [(0.0, "start"), (0.8, CURTSY_LEGS + arms(ARM_DEMI, ARM_DEMI) + spine(x=3.0, neck=(15, 0, 0)))],
    "port_de_bras": [(0.0, "start"), (0.5, FIRST + arms(ARM_FIRST, ARM_FIRST)), (1.0, FIRST + arms(ARM_HIGH, ARM_HIGH)),
                     (1.6, FIRST + arms(ARM_SECOND, ARM_SECOND) + spine(head=(-8, 0, 0)))],
    "reverence": [(0.0, "start"), (0.6, legs(LEG_STAND, LEG_TENDU_BACK) + arms(ARM_SECOND, ARM_SECOND)),
                  (1.4, CURTSY_LEGS + arms(ARM_DEMI, ARM_DEMI) + spine(x=12.0, neck=(18, 0, 0)))],
    "bravo": [(0.0, "start"), (0.4, FIRST + arms(ARM_FIRST, ARM_FIRST)),
              (0.9, legs(LEG_STAND, LEG_RETIRE) + arms(ARM_HIGH, ARM_HIGH)),
              (1.5, FIRST + arms(ARM_V, ARM_V) + spine(x=-4.0, head=(-10, 0, 0)))],
    # The couple's finale, both figures standing on one spot: she steps to its left, he to its right,
    # and she curtsies with her hand towards his while he bows.
    "couple_girl_finale": [(0.0, "start"), (0.8, CURTSY_LEGS + arms(ARM_DEMI, ARM_SECOND) + spine(x=4.0, neck=(12, 0, 0)))],
    "couple_boy_finale": [(0.0, "start"), (0.8, legs(LEG_STAND, LEG_TENDU_FRONT)
                                           + arms(ARM_SECOND, Limb((-0.10, -0.22, 0.36), OUT)) + spine(x=18.0, neck=(15, 0, 0)))],
}

# Where a win clip puts its figure across the spot it stands on (the couple finale shares one spot).
WIN_SHIFTS = {"couple_girl_finale": -0.55, "couple_boy_finale": 0.7}

# Win controllers: name -> clip.
WIN_CONTROLLERS = {
    "win_single_01": "curtsy",
    "win_single_02": "port_de_bras",
    "win_single_03": "reverence",
    "win_single_04": "bravo",
    "couple_win_girl": "couple_girl_finale",
    "couple_win_boy": "couple_boy_finale",
}
