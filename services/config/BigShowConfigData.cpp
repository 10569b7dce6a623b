/*
 * Loads a show's asset by number: pose level 3 gives "GLD/BigShows/BigShowConfigData_3".
 */
#include "services/config/BigShowConfigData.h"

std::optional<BigShowConfigData> BigShowConfigData::LoadBigShowConfigData(int poseLevel)
{
    return LoadAsset<BigShowConfigData>("GLD/BigShows/BigShowConfigData_" + std::to_string(poseLevel),
        "BigShowConfigData->LoadBigShowConfigData");
}
