"""The pirouette mini-game's phase clips: each is named after the phase it plays in and ends on
the phase's last frame at 30 frames per second (ready 12, rotate 82, complete 95 of one take)."""
from poses import ARM_FIRST, ARM_LOW, ARM_SECOND, FIRST, FRONT, LEG_RETIRE, POINT, Limb, P, arms, legs

FRAME_RATE = 30
END_FRAMES = {"def": 0, "ready": 12, "rotate": 82, "complete": 95}
TURNS = 3  # whole turns in one run of the rotate clip, which loops while the player holds on

RELEVE_UP = 0.06  # the pelvis raised as she rises onto the ball of her standing foot
STANDING = FIRST + arms(ARM_LOW, ARM_LOW)
PREPARATION = legs(Limb((0.02, -0.70, 0.08), FRONT, (0, 20, 0)), Limb((0.02, -0.70, 0.08), FRONT, (0, 20, 0))) \
    + arms(ARM_FIRST, ARM_SECOND)
SPIN = legs(Limb((0.0, -0.81, 0.0), FRONT, POINT), LEG_RETIRE) + arms(ARM_FIRST, ARM_FIRST)
FINISH = FIRST + arms(ARM_SECOND, ARM_SECOND)


def seconds(phase, previous):
    return (END_FRAMES[phase] - END_FRAMES[previous]) / FRAME_RATE


def turned(pose, degrees):
    """The pose turned about the vertical through her pelvis."""
    return pose + P(Pelvis=(0.0, degrees, 0.0))


def clips(ground, moved):
    """name -> (wrap, keys) with keys as (time, pose); ground and moved place a pose on the floor."""
    standing, preparation, finish = ground(STANDING), ground(PREPARATION), ground(FINISH)
    spin = moved(ground(SPIN), up=RELEVE_UP)
    ready, rotate, complete = seconds("ready", "def"), seconds("rotate", "ready"), seconds("complete", "rotate")
    quarter_turns = 4 * TURNS
    return {
        "pose": ("Once", [(0.0, standing)]),
        "def": ("Once", [(0.0, standing)]),
        "ready": ("Once", [(0.0, standing), (ready * 0.55, preparation), (ready, spin)]),
        "rotate": ("Loop", [(rotate * i / quarter_turns, turned(spin, 90.0 * i)) for i in range(quarter_turns + 1)]),
        "complete": ("Once", [(0.0, spin), (complete, finish)]),
    }


# The animator that takes over once she has won: its "ready" state plays the bravo of the win clips.
WIN_CONTROLLER = {"layers": [{"name": "Base", "defaultState": "ready",
                              "states": [{"name": "ready", "clip": "animators/win/bravo"}]}]}
