#pragma once
#include "engine/math/MathTypes.h"
#include "services/config/ConfigAssetEnums.h"
#include "services/config/LocalConfigBase.h"
#include <string>
#include <vector>

// One stage entry of a staged show; controller, avatar and sound fields hold resource paths.
struct BigShowAnimData {
    EBigShowType m_bigShowType = EBigShowType::Start;
    std::string m_controller;
    std::string m_poseController;
    std::string m_baseAnimatorController;
    std::string m_avatar;
    Vector3 m_rotation{0.f, 0.f, 0.f};  // Euler degrees
    float m_animTime = 0.f;
    bool m_needFinalAnim = false;
    std::string m_crowdAudio;
};

// One staged show ("GLD/BigShows/BigShowConfigData_<n>", n the first pose_level number of its row).
class BigShowConfigData : public LocalConfigBase {
public:
    std::string m_envName;
    std::string m_audioStartName;
    std::string m_audioEndName;
    int m_environmentId = 0;
    std::vector<int> m_suitIds;
    std::string m_girlRes;
    std::vector<BigShowAnimData> m_showAnimData;
    std::string m_originPose;
    std::string m_targetPose;

    [[nodiscard]] static std::optional<BigShowConfigData> LoadBigShowConfigData(int poseLevel);
};

JSON_FIELDS(BigShowAnimData, m_bigShowType, m_controller, m_poseController, m_baseAnimatorController, m_avatar,
    m_rotation, m_animTime, m_needFinalAnim, m_crowdAudio);
JSON_FIELDS(BigShowConfigData, m_envName, m_audioStartName, m_audioEndName, m_environmentId, m_suitIds, m_girlRes,
    m_showAnimData, m_originPose, m_targetPose);
