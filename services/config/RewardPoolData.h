/*
 * Declares the reward pool's row and table types, filled from JSON by GLDCfgMgr and shared
 * read-only.
 */
#pragma once
#include "engine/core/JsonFields.h"
#include "services/config/ConfigBase.h"
#include "services/config/ConfigEnums.h"
#include <vector>

// One entry of the reward pool.
struct RewardPoolData_Data : ConfigData {
    int reward_id = 0;
    ERewardType reward_type = ERewardType::Item;
    int currency_value = 0;
    int item_id = 0;
};

// Table "RewardPoolData".
class RewardPoolData : public ConfigBase {
public:
    std::vector<RewardPoolData_Data> _datas;
};

// These names double as the JSON keys, so renaming one needs the same change in the table.
JSON_FIELDS(RewardPoolData_Data, reward_id, reward_type, currency_value, item_id);
JSON_FIELDS(RewardPoolData, _datas);
