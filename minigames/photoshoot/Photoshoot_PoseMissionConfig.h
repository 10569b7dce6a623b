#pragma once
#include "engine/core/JsonFields.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "minigames/photoshoot/Photoshoot_PoseAnimaItem.h"

#include <string>
#include <vector>

// One pose mission: the text shown when a pose is chosen, the colour of its accent text and the
// speed windows of every pose.
struct Photoshoot_PoseMissionConfig {
    std::string m_MissoinText;
    int m_MissionId = 0;
    Vector4 m_MissoinColor{1.f, 1.f, 1.f, 1.f};  // r, g, b, a
    std::vector<Photoshoot_PoseAnimaItem> m_ConfigList;

    [[nodiscard]] Color MissionColor() const { return {m_MissoinColor.x, m_MissoinColor.y, m_MissoinColor.z, m_MissoinColor.w}; }
};

JSON_FIELDS(Photoshoot_PoseMissionConfig, m_MissoinText, m_MissionId, m_MissoinColor, m_ConfigList);
