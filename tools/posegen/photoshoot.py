"""The photoshoot's clips: her idle, a reaction to each dress type (shoes, outfit, hair), the four
photo poses, the camera rig's single "empty" state, and the screen's camera flash and grade pop.

A photo pose loops over POSE_SECONDS at 30 frames per second: she rises from her idle into the pose,
holds it between POSE_PEAK frames and comes back; the pose missions (GLD/MiniGame/
Photoshoot_PoseMissonList.json) slow the animation down inside windows of those frames.
"""
from poses import (ARM_BACK, ARM_DEMI, ARM_FIRST, ARM_FORWARD, ARM_HIGH, ARM_HIP, ARM_LOW, ARM_SECOND, ARM_V,
                   FIRST, LEG_ATTITUDE_BACK, LEG_BACK_HIGH, LEG_RETIRE, LEG_STAND, LEG_TENDU_FRONT, LEG_TENDU_SIDE,
                   P, arms, legs)

FOLDER = "animators/photoshoot"
FRAME_RATE = 30
POSE_SECONDS = 3.0
POSE_PEAK = (0.9, 2.1)  # seconds: the pose is held between these
STANDING = FIRST + arms(ARM_LOW, ARM_LOW)
POSES = ["win_004", "win_006", "win_008", "win_012"]


def head(x=0.0, y=0.0, z=0.0):
    return P(Head=(x, y, z))


def pose_keys(pose):
    rise, fall = POSE_PEAK
    return [(0.0, STANDING), (rise, pose), (fall, pose), (POSE_SECONDS, STANDING)]


def clips(ground):
    """name -> (wrap, keys) with keys as (time, pose)."""
    made = {
        "ballet_idle": ("Loop", [(0.0, STANDING), (1.2, FIRST + arms(ARM_DEMI, ARM_DEMI) + head(0, 6)), (2.4, STANDING)]),
        # She looks down at her new tutu with her arms opened out, then back up.
        "ballet_clothes": ("Once", [(0.0, STANDING), (0.5, FIRST + arms(ARM_SECOND, ARM_SECOND) + head(18)),
                                    (1.1, FIRST + arms(ARM_SECOND, ARM_SECOND) + head(-4, 20)), (1.6, STANDING)]),
        # A hand to her hair, her head tilted to it.
        "ballet_hair": ("Once", [(0.0, STANDING), (0.5, FIRST + arms(ARM_HIP, ARM_HIGH) + head(0, -12, 10)),
                                 (1.0, FIRST + arms(ARM_HIP, ARM_HIGH) + head(0, 10, 10)), (1.5, STANDING)]),
        # A tendu forward to show the shoe, her eyes on it.
        "ballet_shoes": ("Once", [(0.0, STANDING), (0.5, legs(LEG_STAND, LEG_TENDU_FRONT) + arms(ARM_DEMI, ARM_DEMI) + head(22)),
                                  (1.0, legs(LEG_STAND, LEG_TENDU_FRONT) + arms(ARM_SECOND, ARM_DEMI) + head(16, 10)),
                                  (1.5, STANDING)]),
        "win_004": ("Loop", pose_keys(legs(LEG_STAND, LEG_BACK_HIGH) + arms(ARM_FORWARD, ARM_BACK) + head(-6))),
        "win_006": ("Loop", pose_keys(FIRST + arms(ARM_V, ARM_V) + head(-12))),
        "win_008": ("Loop", pose_keys(legs(LEG_STAND, LEG_ATTITUDE_BACK) + arms(ARM_SECOND, ARM_HIGH) + head(0, 15))),
        "win_012": ("Loop", pose_keys(legs(LEG_STAND, LEG_RETIRE) + arms(ARM_HIGH, ARM_HIGH))),
    }
    made["win_006"][1].insert(2, (1.5, legs(LEG_STAND, LEG_TENDU_SIDE) + arms(ARM_V, ARM_V) + head(-12)))
    return {name: (wrap, [(t, ground(pose)) for t, pose in keys]) for name, (wrap, keys) in made.items()}


def state(name, back_to_idle=False):
    made = {"name": name, "clip": "%s/%s" % (FOLDER, name)}
    if back_to_idle:
        made["transitions"] = [{"to": "ballet_idle", "exitTime": 1.0, "duration": 0.2}]
    return made


# Her controller: the idle, the three dress reactions, which return to the idle, and the poses.
CONTROLLER = {"layers": [{"name": "Base", "defaultState": "ballet_idle",
                          "states": [state("ballet_idle")]
                          + [state(name, True) for name in ("ballet_clothes", "ballet_hair", "ballet_shoes")]
                          + [state(name) for name in POSES]}]}

# The camera rig: every step plays its one still state.
EMPTY_CLIP = {"name": "empty", "length": 1.0, "curves": []}
CAMERA_CONTROLLER = {"layers": [{"name": "Base", "defaultState": "empty", "states": [state("empty")]}]}

# The screen: the white flash of the shutter over the whole screen, and the grade word popping up.
FLASH_IDLE_CLIP = {"name": "flash_idle", "frameRate": 30, "wrap": "Once", "curves": [
    {"path": "", "property": "graphic.alpha", "keys": [[0.0, 0.0]]}]}
FLASH_CLIP = {"name": "phtotoflash", "frameRate": 30, "wrap": "Once", "curves": [
    {"path": "", "property": "graphic.alpha", "keys": [[0.0, 0.0], [0.05, 0.95], [0.45, 0.0]]}]}
FLASH_CONTROLLER = {"layers": [{"name": "Base", "defaultState": "flash_idle",
                                "states": [state("flash_idle"), state("phtotoflash")]}]}
GRADE_CLIP = {"name": "UI_Image_Text", "frameRate": 30, "wrap": "Once", "curves": [
    {"path": "", "property": "localScale", "keys": [[0.0, 0.3, 0.3, 1.0], [0.18, 1.2, 1.2, 1.0], [0.3, 1.0, 1.0, 1.0]]},
    {"path": "", "property": "graphic.alpha", "keys": [[0.0, 0.0], [0.12, 1.0], [1.6, 1.0], [2.0, 0.0]]}]}
GRADE_CONTROLLER = {"layers": [{"name": "Base", "defaultState": "UI_Image_Text", "states": [state("UI_Image_Text")]}]}

UI_CLIPS = {"empty": EMPTY_CLIP, "flash_idle": FLASH_IDLE_CLIP, "phtotoflash": FLASH_CLIP, "UI_Image_Text": GRADE_CLIP}
CONTROLLERS = {"photoshoot": CONTROLLER, "camera_rig": CAMERA_CONTROLLER, "photoflash": FLASH_CONTROLLER,
               "grade": GRADE_CONTROLLER}
