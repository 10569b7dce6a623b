#pragma once
#include "engine/math/MathTypes.h"
#include "services/config/LocalConfigBase.h"
#include <string>

// Settings shared by every pose level ("GLD/Levels/LevelBaseConfigData"). Template, avatar and
// controller fields hold resource paths.
class LevelBaseConfigData : public LocalConfigBase {
public:
    std::string m_characterPrefab;
    std::string m_poseOriginGirlRes;
    std::string m_poseTargetGirlRes;
    std::string m_boyPoseRes;
    std::string m_finalGirlRes;
    std::string m_finalBoyRes;
    std::string m_girlAvatar;
    std::string m_boyAvatar;
    std::string m_girlSadAnimator;
    Vector4 Rect{0.f, 0.f, 0.f, 0.f};  // z and w bound the height of dragged anchors

    [[nodiscard]] static std::optional<LevelBaseConfigData> LoadLevelBaseConfigData();
};

JSON_FIELDS(LevelBaseConfigData, m_characterPrefab, m_poseOriginGirlRes, m_poseTargetGirlRes, m_boyPoseRes,
    m_finalGirlRes, m_finalBoyRes, m_girlAvatar, m_boyAvatar, m_girlSadAnimator, Rect);
