#!/usr/bin/env python3
"""Writes the dancer's pose and win clips, their controllers and the pose level configurations.

A content authoring aid: the generated JSON is committed, and the game never runs this. Usage:
    tools/posegen/posegen.py [content/resources]
It prints, per level, how far each anchor must travel, which anchors the player drags and where
the camera stands.
"""
import json
import math
import os
import sys

import bigshow
import dance
import pirouette
import rig
from poses import Limb, arm
from catalogue import BASE, LEVELS, STARTS, WIN_CONTROLLERS, WIN_SHIFTS, WINS

ANCHOR_TYPES = ["Head", "LeftHand", "RightHand", "LeftFoot", "RightFoot", "Pelvis"]  # EAnchorUIType order
MIN_TRAVEL = 0.12       # an anchor that travels less than this is set by the level, not dragged
FOOT_HEIGHT = 0.07      # the ankle of a standing foot above the floor
KNEE_HEIGHT = 0.05      # a kneeling knee's bone above the floor
FIELD_OF_VIEW = 40.0    # the "Level" scene's main camera: vertical field of view, degrees
ASPECT = 720.0 / 1280.0
SCREEN_X = (0.06, 0.94)  # the share of the screen the figure may use, left to right
SCREEN_Y = (0.16, 0.78)  # bottom to top: the buttons below, the star bar and thumbnail above


def ground(pose, skeleton=rig.GIRL):
    """The pose lifted or lowered so its lowest foot (or a kneeling knee) rests on the floor."""
    world = rig.world_positions(pose, skeleton=skeleton)
    size = skeleton[1] / rig.GIRL[1]
    lowest = min(world["Bip001 L Foot"][1] - FOOT_HEIGHT * size, world["Bip001 R Foot"][1] - FOOT_HEIGHT * size,
                 world["Bip001 L Calf"][1] - KNEE_HEIGHT * size, world["Bip001 R Calf"][1] - KNEE_HEIGHT * size)
    x, y, z = pose.pelvis_position
    return type(pose)(pose.bones, (x, round(y - lowest, 4), z))


def partner_pose(couple, her):
    """The partner on the floor; with a grip, his holding arm reaches her hand."""
    pose = ground(couple.pose, couple.skeleton)
    if couple.grip is None:
        return pose
    hand, side = couple.grip
    positions, rotations = rig.world_transforms(pose, couple.rotation_y, couple.position, couple.skeleton)
    shoulder = positions["Bip001 %s UpperArm" % side]
    frame = rig.transpose(rotations["Bip001 %s Clavicle" % side])
    x, y, z = rig.apply(frame, tuple(her[hand][i] - shoulder[i] for i in range(3)))
    offsets = {name: offset for name, _, offset in couple.skeleton[0]}
    lengths = (math.hypot(*offsets["Bip001 %s Forearm" % side]), math.hypot(*offsets["Bip001 %s Hand" % side]))
    return pose + arm(side, Limb((x if side == "R" else -x, y, z), (0, -1, -0.3)), lengths)


def moved(pose, across=0.0, up=0.0):
    """The pose moved sideways on its spot, or raised into the air."""
    x, y, z = pose.pelvis_position
    return type(pose)(pose.bones, (x + across, y + up, z))


def clip_json(name, keys, frame_rate=60, wrap="Once"):
    curves = []
    for bone, _, _ in rig.SKELETON:
        curves.append({"path": rig.curve_path(bone), "property": "localEuler",
                       "keys": [[t] + [round(a, 3) for a in pose.rotation(bone)] for t, pose in keys]})
    curves.append({"path": rig.curve_path("Bip001 Pelvis"), "property": "localPosition",
                   "keys": [[t] + [round(a, 4) for a in pose.pelvis_position] for t, pose in keys]})
    return {"name": name, "frameRate": frame_rate, "wrap": wrap, "curves": curves}


def controller_json(state, clip):
    return {"layers": [{"name": "Base", "defaultState": state, "states": [{"name": state, "clip": clip}]}]}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def write_pose(root, name, pose):
    write(os.path.join(root, "animators/poses", name + ".anim.json"), clip_json(name, [(0, pose)]))
    write(os.path.join(root, "animators/poses", name + ".controller.json"),
          controller_json("Pose", "animators/poses/" + name))


def travel(start, target, yaw):
    a, b = rig.anchor_offsets(start, yaw), rig.anchor_offsets(target, yaw)
    return {k: math.dist(a[k], b[k]) for k in ANCHOR_TYPES}


def controlled(level, target):
    """The anchors the player drags: those every start pose leaves far from the goal."""
    least = {k: min(travel(STARTS[s], target, level.yaw)[k] for s in level.starts) for k in ANCHOR_TYPES}
    chosen = [k for k in ANCHOR_TYPES[:5] if least[k] >= MIN_TRAVEL]
    if level.anchor:
        # Dragging the pelvis carries an ignored limb along, away from the goal it was set on;
        # only limbs in the player's hands can be put back (and feet kept on the floor).
        chosen = [k for k in ANCHOR_TYPES[:5] if k in chosen or k != "Head"] + ["Pelvis"]
    if "Head" not in chosen:
        # The spine and head follow only a dragged head: a pose that bends them needs the head.
        for bone in ("Spine", "Spine1", "Spine2", "Neck", "Head"):
            assert target.bones.get(bone, (0, 0, 0)) == (0, 0, 0), (level.title, bone)
    return chosen


def rotate_y(v, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return (v[0] * c + v[2] * s, v[1], -v[0] * s + v[2] * c)


def camera_for(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    half_h = math.tan(math.radians(FIELD_OF_VIEW / 2))
    half_w = half_h * ASPECT
    width, height = max(xs) - min(xs), max(ys) - min(ys)
    distance = max(width / (2 * half_w * (SCREEN_X[1] - SCREEN_X[0])),
                   height / (2 * half_h * (SCREEN_Y[1] - SCREEN_Y[0])), 2.8) + 0.25  # depth of the figure
    centre_x = (max(xs) + min(xs)) / 2
    band_centre = (SCREEN_Y[0] + SCREEN_Y[1]) / 2
    centre_y = (max(ys) + min(ys)) / 2 + (0.5 - band_centre) * 2 * half_h * distance
    # The camera looks towards -z; its right is world -x, so the screen mirrors x.
    return [round(centre_x, 3), round(centre_y, 3), round(distance, 2)]


def figure_points(pose, yaw, origin=(0.0, 0.0, 0.0), skeleton=rig.GIRL):
    world = rig.world_positions(pose, yaw, origin, skeleton)
    points = list(world.values())
    head = world["Bip001 Head"]
    points.append((head[0], head[1] + 0.2, head[2]))  # the top of the head and the hair bun
    return points


def level_json(n, level, target, couple_target):
    anchors = controlled(level, target)
    points = []
    for pose in [target] + [STARTS[s] for s in level.starts]:
        points += figure_points(pose, level.yaw)
    config = {
        "m_winType": 1 if level.anchor else 0,
        "m_levelTitle": level.title,
        "m_originPoseController": ["animators/poses/pose_base"] + ["animators/poses/" + s for s in level.starts],
        "m_poseController": "animators/poses/pose_%03d" % n,
        "m_winController": "animators/win/" + level.win,
        "m_targetPoseRot": level.yaw,
        "m_remindFootMinDistance": 0.1,
        # The head's pelvis turn leans her in the drag plane whatever her facing.
        "m_rotAxis": [round(a, 4) + 0.0 for a in rotate_y((0.0, 0.0, 1.0), -2 * level.yaw)],
        "m_girlOffset": False,
        "m_offset": [0.0, 0.0, 0.0],
        "m_originPoseOffset": [0.0, 0.0, 0.0],
        "m_ignoreAnchorOffset": [0.0, 0.0, 0.0],
        "m_displayOffset": [0.0, 0.0, 0.0],
        "m_cameraPos": None,
        "m_anchorRange": [37.0, 37.0, 482.0402, 242.4402],
        "m_controlAllNode": len(anchors) == len(ANCHOR_TYPES),
        "m_controlAnchorUI": [] if len(anchors) == len(ANCHOR_TYPES) else [ANCHOR_TYPES.index(a) for a in anchors],
        "m_isCoupleLevel": level.couple is not None,
        "m_coupleType": 0,
        "m_couplePoseController": "",
        "m_coupleAvatar": "",
        "m_couplePoseRes": "",
        "m_coupleDisplayPoseRes": "",
        "m_couplePosition": [0.0, 0.0, 0.0],
        "m_coupleRotation": [0.0, 0.0, 0.0],
        "m_coupleDisplayPosition": [0.0, 0.0, 0.0],
        "m_coupleDisplayRotation": [0.0, 0.0, 0.0],
        "m_finialShowGirlPoseRes": "",
        "m_finialShowBoyPoseRes": "",
        "m_needResetRot": False,
        "m_couplePoseWinGirlController": "",
        "m_couplePoseWinBoyController": "",
        "m_finialShowPosition": [0.0, 0.0, 0.0],
        "m_overrideModelId": 0,
    }
    couple = level.couple
    if couple is not None:
        position = list(couple.position)
        two = couple.two_dancers
        partner_yaw = level.yaw if two else couple.rotation_y
        points += figure_points(couple_target, partner_yaw, position, couple.skeleton)
        config.update({
            "m_coupleType": 1 if two else 0,
            "m_couplePoseController": "animators/poses/couple_%03d" % n,
            "m_coupleAvatar": "avatars/girl" if two else "avatars/boy",
            "m_couplePoseRes": "" if two else "boyModel/boy_pose",
            "m_coupleDisplayPoseRes": "girlModel/girl_pose_origin" if two else "boyModel/boy_pose",
            "m_couplePosition": position,
            "m_coupleRotation": [0.0, partner_yaw, 0.0],
            # The thumbnail centres the pair on its mount.
            "m_coupleDisplayPosition": [round(position[0] / 2, 3), position[1], position[2]],
            "m_coupleDisplayRotation": [0.0, partner_yaw, 0.0],
            "m_finialShowGirlPoseRes": "girlModel/girl_final",
            "m_finialShowBoyPoseRes": "girlModel/girl_final" if two else "boyModel/boy_final",
            "m_needResetRot": True,  # the finale pair faces the audience whatever the partner's facing
            "m_couplePoseWinGirlController": "animators/win/couple_win_girl",
            "m_couplePoseWinBoyController": "animators/win/couple_win_boy",
            "m_finialShowPosition": [round(position[0] / 2, 3), 0.0, 0.0],
            "m_overrideModelId": 30000003 if two else 0,
            "m_girlOffset": True,
            "m_displayOffset": [round(-position[0] / 2, 3), 0.0, 0.0],
        })
    config["m_cameraPos"] = camera_for(points)
    return config, anchors


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../content/resources")
    write_pose(root, "pose_base", BASE)
    for name, pose in STARTS.items():
        write_pose(root, name, ground(pose))
    for n, level in sorted(LEVELS.items()):
        target = ground(level.pose) if level.grounded else moved(level.pose, up=level.pelvis_up)
        write_pose(root, "pose_%03d" % n, target)
        couple_target = None
        if level.couple is not None:
            couple_target = partner_pose(level.couple, rig.world_positions(target, level.yaw))
            write_pose(root, "couple_%03d" % n, couple_target)
        config, anchors = level_json(n, level, target, couple_target)
        write(os.path.join(root, "GLD/Levels", "Level_%d.json" % n), config)
        moves = travel(STARTS[level.starts[0]], target, level.yaw)
        print("%2d %-28s yaw %5.0f %s camera %s | %s" % (
            n, level.title.replace("\n", " "), level.yaw, "anchor" if level.anchor else "align ",
            config["m_cameraPos"], " ".join("%s%s=%.2f" % ("*" if k in anchors else "", k, moves[k]) for k in ANCHOR_TYPES)))
    start = ground(STARTS["start_01"])
    for name, keys in WINS.items():
        shift = WIN_SHIFTS.get(name, 0.0)
        frames = [(t, moved(start if pose == "start" else ground(pose), across=shift)) for t, pose in keys]
        write(os.path.join(root, "animators/win", name + ".anim.json"), clip_json(name, frames))
    for name, clip in WIN_CONTROLLERS.items():
        write(os.path.join(root, "animators/win", name + ".controller.json"),
              controller_json("End", "animators/win/" + clip))
    write(os.path.join(root, "GLD/Animators/WinAnimatorData.json"),
          {"m_controllers": ["animators/win/" + name for name in WIN_CONTROLLERS if name.startswith("win_single")]})
    for name, (wrap, keys) in pirouette.clips(ground, moved).items():
        write(os.path.join(root, "animators/rotate", name + ".anim.json"),
              clip_json(name, keys, pirouette.FRAME_RATE, wrap))
    write(os.path.join(root, "animators/rotate/girl_rotate_win.controller.json"), pirouette.WIN_CONTROLLER)
    for name, (wrap, keys) in dance.clips(ground, moved).items():
        write(os.path.join(root, dance.FOLDER, name + ".anim.json"), clip_json(name, keys, dance.FRAME_RATE, wrap))
    for name, clip in list(dance.FACES.items()) + list(dance.UI_CLIPS.items()):
        write(os.path.join(root, dance.FOLDER, name + ".anim.json"), clip)
    write(os.path.join(root, dance.FOLDER, "dance.controller.json"), dance.CONTROLLER)
    write(os.path.join(root, dance.FOLDER, "flash.controller.json"), dance.FLASH_CONTROLLER)
    for name, (wrap, keys) in bigshow.clips(ground, moved).items():
        write(os.path.join(root, bigshow.FOLDER, name + ".anim.json"), clip_json(name, keys, bigshow.FRAME_RATE, wrap))
    for path, controller in bigshow.controllers().items():
        write(os.path.join(root, path + ".controller.json"), controller)


if __name__ == "__main__":
    main()
