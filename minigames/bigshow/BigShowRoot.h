#pragma once
#include "engine/core/Handle.h"
#include "services/config/ConfigAssetEnums.h"

class GameObject;

// The scene object of one stage type: its camera, screen and props; only the running stage's shows.
struct BigShowRoot {
    EBigShowType m_showType = EBigShowType::Start;
    Handle<GameObject> m_root;
};
