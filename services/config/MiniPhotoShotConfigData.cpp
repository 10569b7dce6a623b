/*
 * Loads the photoshoot settings from their fixed path, with none returned on failure.
 */
#include "services/config/MiniPhotoShotConfigData.h"

std::optional<MiniPhotoShotConfigData> MiniPhotoShotConfigData::LoadMiniDanceConfigData()
{
    return LoadAsset<MiniPhotoShotConfigData>("GLD/MiniGame/MiniPhotoShotConfigData",
        "MiniPhotoShotConfigData->LoadMiniDanceConfigData");
}
