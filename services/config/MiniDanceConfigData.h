#pragma once
#include "engine/math/MathTypes.h"
#include "services/config/ConfigAssetEnums.h"
#include "services/config/LocalConfigBase.h"
#include <string>
#include <vector>

// One judgement band: circle scales from the smaller to the larger end of m_range, both included.
struct MiniDanceRangeCheck {
    EMiniDanceState m_danceState = EMiniDanceState::Perfect;
    Vector2 m_range{0.f, 0.f};
    float m_addProgress = 0.f;
};

// The rhythm dance and the show's dance stage ("GLD/MiniGame/MiniDanceConfigData").
class MiniDanceConfigData : public LocalConfigBase {
public:
    std::string m_girlRes;
    std::string m_controller;
    std::vector<MiniDanceRangeCheck> m_checkDatas;
    float m_radiusCloseTime = 0.f;
    float m_radiusScale = 0.45f;
    float m_guidePauseScale = 0.42f;
    int m_lifeTimes = 0;
    int m_maxProgress = 0;
    std::vector<std::string> m_animatorPool;
    std::vector<int> m_finishTimes;  // points per hit by the number of earlier dance levels; the last serves beyond

    // The state of the first band holding `radius`; Miss when none does.
    [[nodiscard]] EMiniDanceState GetDanceStateByRadius(float radius) const;
    // The progress of the first band with `state`, else 0.
    [[nodiscard]] float GetAddProgressByDanceState(EMiniDanceState state) const;

    [[nodiscard]] static std::optional<MiniDanceConfigData> LoadMiniDanceConfigData();
};

JSON_FIELDS(MiniDanceRangeCheck, m_danceState, m_range, m_addProgress);
JSON_FIELDS(MiniDanceConfigData, m_girlRes, m_controller, m_checkDatas, m_radiusCloseTime, m_radiusScale,
    m_guidePauseScale, m_lifeTimes, m_maxProgress, m_animatorPool, m_finishTimes);
