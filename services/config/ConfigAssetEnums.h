#pragma once
#include "engine/core/NamedEnum.h"

// Enums used as fields of the configuration assets.
NAMED_ENUM(LevelWinType, (Align_Position, 0), (Anchor_Position, 1));  // only Anchor_Position counts the pelvis
NAMED_ENUM(EAnchorUIType, (Head, 0), (LeftHand, 1), (RightHand, 2), (LeftFoot, 3), (RightFoot, 4), (Pelvis, 5));
NAMED_ENUM(ECoupleType, (One_Character, 0), (Two_Character, 1));
NAMED_ENUM(EBigShowType, (Start, 0), (Move, 1), (Pose, 2), (Dance, 3), (Final, 4));
NAMED_ENUM(EMiniDanceState, (Perfect, 0), (Cool, 1), (Miss, 2));
