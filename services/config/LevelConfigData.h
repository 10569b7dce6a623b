/*
 * Holds the authored description of a single pose level as plain data. LoadLevelConfigData builds
 * a fresh object and ReadJson overwrites the fields whose keys are present, so the initializers
 * below serve as the defaults for levels that leave keys out. Nothing is cached, so the caller
 * keeps the result for as long as the level needs it.
 */
#pragma once
#include "engine/math/MathTypes.h"
#include "services/config/ConfigAssetEnums.h"
#include "services/config/LocalConfigBase.h"
#include <string>
#include <vector>

// One pose level ("GLD/Levels/Level_<n>"). Controller, template and avatar fields hold resource paths.
class LevelConfigData : public LocalConfigBase {
public:
    LevelWinType m_winType = LevelWinType::Align_Position;
    std::string m_levelTitle;
    // Index 0 has its own role, so reordering the list changes the base pose; the list is empty
    // when the key is missing, so check its size before indexing.
    std::vector<std::string> m_originPoseController;  // [0] the base pose, then the start poses
    std::string m_poseController;
    std::string m_winController;
    float m_targetPoseRot = 0.f;
    float m_remindFootMinDistance = 0.1f;
    Vector3 m_rotAxis{0.f, 0.f, 0.f};
    bool m_girlOffset = false;
    Vector3 m_offset{0.f, 0.f, 0.f};
    Vector3 m_originPoseOffset{0.f, 0.f, 0.f};
    Vector3 m_ignoreAnchorOffset{0.f, 0.f, 0.f};
    Vector3 m_displayOffset{0.f, 0.f, 0.f};
    // Unlike the zero vectors around it, this default matters: a level without the key gets (0,
    // 1.07, 4.5), not the origin.
    Vector3 m_cameraPos{0.f, 1.07f, 4.5f};
    Vector4 m_anchorRange{37.f, 37.f, 482.0402f, 242.4402f};
    bool m_controlAllNode = false;
    std::vector<EAnchorUIType> m_controlAnchorUI;
    bool m_isCoupleLevel = false;
    ECoupleType m_coupleType = ECoupleType::One_Character;
    std::string m_couplePoseController;
    std::string m_coupleAvatar;
    std::string m_couplePoseRes;
    std::string m_coupleDisplayPoseRes;
    Vector3 m_couplePosition{0.f, 0.f, 0.f};
    Vector3 m_coupleRotation{0.f, 0.f, 0.f};
    Vector3 m_coupleDisplayPosition{0.f, 0.f, 0.f};
    Vector3 m_coupleDisplayRotation{0.f, 0.f, 0.f};
    std::string m_finialShowGirlPoseRes;
    std::string m_finialShowBoyPoseRes;
    bool m_needResetRot = false;
    std::string m_couplePoseWinGirlController;
    std::string m_couplePoseWinBoyController;
    Vector3 m_finialShowPosition{0.f, 0.f, 0.f};
    // Stays 0 when the level file does not set it.
    int m_overrideModelId = 0;

    // The pose level passes "Level_" followed by its pose level number.
    [[nodiscard]] static std::optional<LevelConfigData> LoadLevelConfigData(const std::string& fileName);
};

// A field added to the class must be listed here too, or its key in the level file is ignored.
JSON_FIELDS(LevelConfigData, m_winType, m_levelTitle, m_originPoseController, m_poseController, m_winController,
    m_targetPoseRot, m_remindFootMinDistance, m_rotAxis, m_girlOffset, m_offset, m_originPoseOffset,
    m_ignoreAnchorOffset, m_displayOffset, m_cameraPos, m_anchorRange, m_controlAllNode, m_controlAnchorUI,
    m_isCoupleLevel, m_coupleType, m_couplePoseController, m_coupleAvatar, m_couplePoseRes,
    m_coupleDisplayPoseRes, m_couplePosition, m_coupleRotation, m_coupleDisplayPosition,
    m_coupleDisplayRotation, m_finialShowGirlPoseRes, m_finialShowBoyPoseRes, m_needResetRot,
    m_couplePoseWinGirlController, m_couplePoseWinBoyController, m_finialShowPosition, m_overrideModelId);
