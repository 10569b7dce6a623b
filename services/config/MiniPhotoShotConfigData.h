#pragma once
#include "services/config/LocalConfigBase.h"
#include <string>

// The photoshoot's dancer ("GLD/MiniGame/MiniPhotoShotConfigData"); both fields are resource paths.
class MiniPhotoShotConfigData : public LocalConfigBase {
public:
    std::string m_girlRes;
    std::string m_controller;

    // Named like the dance asset's loader, as the photoshoot calls it.
    [[nodiscard]] static std::optional<MiniPhotoShotConfigData> LoadMiniDanceConfigData();
};

JSON_FIELDS(MiniPhotoShotConfigData, m_girlRes, m_controller);
