"""The rhythm dance's clips: a waiting idle, four looping dance phrases, a high and a low jump in two
takes each (the game alternates them through the blend index), and her two faces.

A dance phrase fills the time from one jump's landing to the next tap (2.474 s); a jump lasts 0.967 s.
"""
from poses import (ARM_DEMI, ARM_FIRST, ARM_FORWARD_HIGH, ARM_HIGH, ARM_LOW, ARM_SECOND, ARM_V, FIRST, LEG_BACK_HIGH,
                   LEG_CHAT, LEG_FONDU, LEG_RETIRE, LEG_SPLIT_BACK, LEG_SPLIT_FRONT, LEG_STAND, LEG_TENDU_BACK,
                   LEG_TENDU_FRONT, LEG_TENDU_SIDE, Limb, P, arms, legs)

DANCE_SECONDS = 2.474
JUMP_SECONDS = 0.967
FRAME_RATE = 30
FOLDER = "animators/minidance"
POOL = ["dance_01", "dance_02", "dance_03", "dance_04"]

HIGH_JUMP_UP = 0.34  # the pelvis at the top of a leap
LOW_JUMP_UP = 0.16
DEMI_PLIE = legs(Limb((0.04, -0.70, 0.08), (1, 0, 0.6), (0, 20, 0)), Limb((0.04, -0.70, 0.08), (1, 0, 0.6), (0, 20, 0)))
STANDING = FIRST + arms(ARM_LOW, ARM_LOW)


def head(turn):
    return P(Head=(0.0, turn, 0.0))


def spine(x):
    return P(Spine=(x, 0.0, 0.0), Spine1=(x, 0.0, 0.0))


def phrase(*poses):
    """Poses spread evenly over one dance phrase, which comes back to its first pose to loop."""
    steps = list(poses) + [poses[0]]
    return [(round(DANCE_SECONDS * i / (len(steps) - 1), 4), pose) for i, pose in enumerate(steps)]


def dance_poses():
    tendu_right = legs(LEG_STAND, LEG_TENDU_SIDE) + arms(ARM_SECOND, ARM_SECOND) + head(15)
    tendu_left = legs(LEG_TENDU_SIDE, LEG_STAND) + arms(ARM_SECOND, ARM_SECOND) + head(-15)
    retire_high = legs(LEG_STAND, LEG_RETIRE) + arms(ARM_HIGH, ARM_HIGH)
    return {
        # Port de bras over tendus to either side.
        "dance_01": phrase(FIRST + arms(ARM_FIRST, ARM_FIRST), tendu_right, FIRST + arms(ARM_HIGH, ARM_HIGH), tendu_left),
        # Retirés with the arms rising into fifth and opening out.
        "dance_02": phrase(FIRST + arms(ARM_DEMI, ARM_DEMI), retire_high, FIRST + arms(ARM_V, ARM_V),
                           legs(LEG_RETIRE, LEG_STAND) + arms(ARM_HIGH, ARM_HIGH)),
        # Tendu front and back with a low arabesque line.
        "dance_03": phrase(FIRST + arms(ARM_FIRST, ARM_SECOND), legs(LEG_STAND, LEG_TENDU_FRONT) + arms(ARM_FORWARD_HIGH, ARM_SECOND),
                           legs(LEG_FONDU, LEG_BACK_HIGH) + arms(ARM_FORWARD_HIGH, ARM_SECOND) + spine(8.0),
                           legs(LEG_STAND, LEG_TENDU_BACK) + arms(ARM_SECOND, ARM_SECOND)),
        # A swaying balancé with the arms passing through first.
        "dance_04": phrase(DEMI_PLIE + arms(ARM_FIRST, ARM_FIRST) + head(-10), tendu_left + spine(-4.0),
                           DEMI_PLIE + arms(ARM_FIRST, ARM_FIRST) + head(10), tendu_right + spine(-4.0)),
    }


def jump(ground, moved, air, up):
    """Plié, the leap with `air` at its top, and the landing back in plié, over one jump."""
    t = JUMP_SECONDS
    bend = ground(DEMI_PLIE + arms(ARM_LOW, ARM_LOW))  # the bend before and after the leap
    return [(0.0, bend), (round(t * 0.25, 4), moved(ground(STANDING), up=up * 0.4)), (round(t * 0.5, 4), moved(ground(FIRST) + air, up=up)),
            (round(t * 0.8, 4), bend), (t, ground(STANDING))]


def clips(ground, moved):
    """name -> (wrap, keys) with keys as (time, pose)."""
    made = {name: ("Loop", [(t, ground(pose)) for t, pose in keys]) for name, keys in dance_poses().items()}
    made["girl_jump_idle"] = ("Loop", [(0.0, ground(STANDING)), (1.0, ground(FIRST + arms(ARM_DEMI, ARM_DEMI) + head(6))),
                                       (2.0, ground(STANDING))])
    leap = legs(LEG_SPLIT_FRONT, LEG_SPLIT_BACK) + arms(ARM_FORWARD_HIGH, ARM_SECOND)
    made["jump_high_0"] = ("Once", jump(ground, moved, leap + arms(ARM_V, ARM_V), HIGH_JUMP_UP))
    made["jump_high_1"] = ("Once", jump(ground, moved, legs(LEG_CHAT, LEG_CHAT) + arms(ARM_HIGH, ARM_HIGH), HIGH_JUMP_UP))
    made["jump_low_0"] = ("Once", jump(ground, moved, legs(LEG_STAND, LEG_RETIRE) + arms(ARM_SECOND, ARM_SECOND), LOW_JUMP_UP))
    made["jump_low_1"] = ("Once", jump(ground, moved, legs(LEG_RETIRE, LEG_STAND) + arms(ARM_FIRST, ARM_FIRST), LOW_JUMP_UP))
    return made


def blend(name):
    return {"parameter": "BlendIndex", "children": [{"clip": "%s/%s_0" % (FOLDER, name), "threshold": 0},
                                                     {"clip": "%s/%s_1" % (FOLDER, name), "threshold": 1}]}


# Every state the game cross-fades to; she waits in the idle until the first jump.
CONTROLLER = {
    "parameters": [{"name": "BlendIndex", "type": "float", "default": 0}],
    "layers": [{"name": "Base", "defaultState": "girl_jump_idle",
                "states": [{"name": "girl_jump_idle", "clip": FOLDER + "/girl_jump_idle"}]
                + [{"name": name, "clip": "%s/%s" % (FOLDER, name)} for name in POOL]
                + [{"name": "JumpHigh", "blendTree": blend("jump_high")},
                   {"name": "JumpLow", "blendTree": blend("jump_low")},
                   {"name": "girl_sad", "clip": "animators/win/sad"}]}],
}


def face(name, smile, frown, seconds):
    """A face clip on the face mesh below the head's face animation: the smile and frown weights."""
    return {"name": name, "length": seconds, "curves": [
        {"path": "girl_face_001", "property": "blendShape.Smile", "keys": [[0, smile[0]], [seconds, smile[1]]]},
        {"path": "girl_face_001", "property": "blendShape.Frown", "keys": [[0, frown[0]], [seconds, frown[1]]]}]}


FACES = {
    "face_happy": face("face_happy", (0, 100), (0, 0), 0.3),
    "girl_face_sad": face("girl_face_sad", (0, 0), (0, 100), 0.3),
}


# The screen's clips: the judgement word pops up, holds, and settles dimmed until the next tap's
# word replaces it, so the last judgement still reads while the next circle closes; the flash around the tap
# button waits unseen until its trigger "Play" and then blooms once.
JUDGEMENT_CLIP = {"name": "judgement", "frameRate": 30, "wrap": "Once", "curves": [
    {"path": "", "property": "localScale", "keys": [[0.0, 0.4, 0.4, 1.0], [0.15, 1.15, 1.15, 1.0], [0.25, 1.0, 1.0, 1.0], [1.0, 1.0, 1.0, 1.0]]},
    {"path": "", "property": "graphic.alpha", "keys": [[0.0, 1.0], [1.0, 1.0], [1.5, 0.6]]}]}
FLASH_IDLE_CLIP = {"name": "flash_idle", "frameRate": 30, "wrap": "Once", "curves": [
    {"path": "", "property": "graphic.alpha", "keys": [[0.0, 0.0]]}]}
FLASH_CLIP = {"name": "flash", "frameRate": 30, "wrap": "Once", "curves": [
    {"path": "", "property": "graphic.alpha", "keys": [[0.0, 0.0], [0.08, 0.85], [0.35, 0.0]]},
    {"path": "", "property": "localScale", "keys": [[0.0, 0.9, 0.9, 1.0], [0.35, 1.5, 1.5, 1.0]]}]}
FLASH_CONTROLLER = {
    "parameters": [{"name": "Play", "type": "trigger"}],
    "layers": [{"name": "Base", "defaultState": "Idle",
                "states": [{"name": "Idle", "clip": FOLDER + "/flash_idle"},
                           {"name": "Flash", "clip": FOLDER + "/flash",
                            "transitions": [{"to": "Idle", "exitTime": 1.0, "duration": 0}]}],
                "anyStateTransitions": [{"to": "Flash", "duration": 0, "conditions": [{"parameter": "Play", "mode": "if"}]}]}],
}
UI_CLIPS = {"judgement": JUDGEMENT_CLIP, "flash_idle": FLASH_IDLE_CLIP, "flash": FLASH_CLIP}
