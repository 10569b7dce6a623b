"""The staged ballets' clips and controllers: her idle at the start, the walk with its side steps
(blended by "MoveX" on a second layer), the arrival, and per ballet the controllers of its start,
walk and pose stages (the performer's ending "End" and the target pose of each pose). The dance and
finale controllers are authored with those stages.

The walk ends standing in first with the arms low (the pose levels' first start pose), so every pose
stage starts from the stance the pose levels start from.
"""
from catalogue import LEVELS, STARTS
from poses import ARM_DEMI, ARM_LOW, ARM_SECOND, FIRST, LEG_STAND, LEG_TENDU_FRONT, LEG_TENDU_SIDE, Limb, FRONT, P, arms, legs

FRAME_RATE = 30
FOLDER = "animators/bigshow"
WALK_SECONDS = 1.0  # one step of each foot
STEP_UP = 0.015      # the pelvis rises a little on each step
END_SECONDS = 1.0    # the arrival: a small curtsy into the pose levels' start

STANDING = STARTS["start_01"]
WALKING = FIRST + arms(ARM_DEMI, ARM_DEMI)
CURTSY = legs(Limb((0.03, -0.72, 0.06), FRONT, (0, 20, 0)), Limb((-0.03, -0.74, -0.16), FRONT, (40, 0, 0))) \
    + arms(ARM_SECOND, ARM_SECOND) + P(Head=(14.0, 0.0, 0.0))


def steps(ground, moved, left, right):
    """Two steps over one walk cycle, back to the first pose to loop."""
    t = WALK_SECONDS
    rest = ground(WALKING)
    return [(0.0, rest), (round(t * 0.25, 4), moved(ground(left), up=STEP_UP)), (round(t * 0.5, 4), rest),
            (round(t * 0.75, 4), moved(ground(right), up=STEP_UP)), (t, rest)]


def clips(ground, moved):
    """name -> (wrap, keys) with keys as (time, pose)."""
    forward_left = legs(LEG_TENDU_FRONT, LEG_STAND) + arms(ARM_DEMI, ARM_DEMI)
    forward_right = legs(LEG_STAND, LEG_TENDU_FRONT) + arms(ARM_DEMI, ARM_DEMI)
    side_left = legs(LEG_TENDU_SIDE, LEG_STAND) + arms(ARM_SECOND, ARM_DEMI)
    side_right = legs(LEG_STAND, LEG_TENDU_SIDE) + arms(ARM_DEMI, ARM_SECOND)
    return {
        "show_idle": ("Loop", [(0.0, ground(STANDING)), (1.5, ground(FIRST + arms(ARM_DEMI, ARM_DEMI) + P(Head=(0.0, 8.0, 0.0)))),
                               (3.0, ground(STANDING))]),
        "walk": ("Loop", steps(ground, moved, forward_left, forward_right)),
        "step_left": ("Loop", steps(ground, moved, side_left, side_left)),
        "step_right": ("Loop", steps(ground, moved, side_right, side_right)),
        "end": ("Once", [(0.0, ground(WALKING)), (END_SECONDS * 0.45, ground(CURTSY)), (END_SECONDS, ground(STANDING))]),
    }


# The walk's second layer: her steps turn sideways as the stick leans (MoveX -1: she walks to the
# world's +x, her left as she faces the audience).
WALK_CONTROLLER = {
    "parameters": [{"name": "MoveX", "type": "float", "default": 0}],
    "layers": [
        {"name": "Base", "defaultState": "walk",
         "states": [{"name": "walk", "clip": FOLDER + "/walk"}, {"name": "end", "clip": FOLDER + "/end"}]},
        {"name": "Side", "weight": 0, "defaultState": "side",
         "states": [{"name": "side", "blendTree": {"parameter": "MoveX", "children": [
             {"clip": FOLDER + "/step_left", "threshold": -1},
             {"clip": FOLDER + "/walk", "threshold": 0},
             {"clip": FOLDER + "/step_right", "threshold": 1}]}}]},
    ],
}
START_CONTROLLER = {"layers": [{"name": "Base", "defaultState": "idle", "states": [{"name": "idle", "clip": FOLDER + "/show_idle"}]}]}


class Ballet:
    """A ballet's folder, its two pose levels (target pose and facing come from the pose level) and
    the performer's ending after each pose."""

    def __init__(self, folder, poses, endings):
        self.folder = folder
        self.poses = poses
        self.endings = endings


BALLETS = [
    Ballet("giselle", (1, 5), ("curtsy", "port_de_bras")),
    Ballet("swanlake", (25, 15), ("port_de_bras", "reverence")),
    Ballet("romeo", (3, 14), ("reverence", "curtsy")),
    Ballet("nutcracker", (4, 13), ("bravo", "curtsy")),
    Ballet("cinderella", (28, 7), ("curtsy", "bravo")),
]


def single(state, clip):
    return {"layers": [{"name": "Base", "defaultState": state, "states": [{"name": state, "clip": clip}]}]}


def controllers():
    """path (below the content root, without the extension) -> controller."""
    made = {}
    for ballet in BALLETS:
        base = "%s/%s/" % (FOLDER, ballet.folder)
        made[base + "start"] = START_CONTROLLER
        made[base + "walk"] = WALK_CONTROLLER
        for i, (level, ending) in enumerate(zip(ballet.poses, ballet.endings), start=1):
            made[base + "pose_%02d" % i] = single("End", "animators/win/" + ending)
            made[base + "pose_%02d_target" % i] = single("Pose", "animators/poses/pose_%03d" % level)
    return made


def pose_facings():
    """folder -> the yaw of each pose stage, as its pose level shows the pose."""
    return {ballet.folder: [LEVELS[level].yaw for level in ballet.poses] for ballet in BALLETS}
