#pragma once
#include "engine/core/JsonFields.h"

#include <string>

// One speed window of a pose clip: from frame m_from to frame m_to, both included, the pose plays
// at m_aniSpeed.
struct Photoshoot_PoseAnimaItem {
    std::string m_name;  // the pose clip the window belongs to
    int m_from = 0;
    int m_to = 0;
    float m_aniSpeed = 1.f;
};

JSON_FIELDS(Photoshoot_PoseAnimaItem, m_name, m_from, m_to, m_aniSpeed);
