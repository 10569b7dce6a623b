/*
 * Turns a level's file name into its resource path and loads it.
 */
#include "services/config/LevelConfigData.h"

std::optional<LevelConfigData> LevelConfigData::LoadLevelConfigData(const std::string& fileName)
{
    return LoadAsset<LevelConfigData>("GLD/Levels/" + fileName, "LevelConfigData->LoadLevelConfigData");
}
