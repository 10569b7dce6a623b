#pragma once
#include "engine/core/NamedEnum.h"

// The dancer's phases in the pirouette; each name is also the clip played in that phase.
NAMED_ENUM(eMiniGameState, (def, 0), (ready, 1), (rotate, 2), (complete, 3));
