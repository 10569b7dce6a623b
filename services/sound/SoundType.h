#pragma once
#include "engine/core/NamedEnum.h"

// The two sound layers, each routed to the mixer group of the same name.
NAMED_ENUM(SoundType, (BGM, 0), (SFX, 1));
