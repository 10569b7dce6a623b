/*
 * Loads the shared pose level settings from one fixed path, afresh on each call.
 */
#include "services/config/LevelBaseConfigData.h"

std::optional<LevelBaseConfigData> LevelBaseConfigData::LoadLevelBaseConfigData()
{
    return LoadAsset<LevelBaseConfigData>("GLD/Levels/LevelBaseConfigData",
        "LevelBaseConfigData->LoadLevelBaseConfigData");
}
