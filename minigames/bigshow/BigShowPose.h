#pragma once
#include "engine/scene/Component.h"

// Marks the pivot of the pose stages: a pose stage turns it to its facing and back when it ends.
class BigShowPose : public Component {};
