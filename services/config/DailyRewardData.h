#pragma once
#include "engine/core/JsonFields.h"
#include "services/config/ConfigBase.h"
#include "services/config/ConfigEnums.h"
#include <vector>

// One day of the seven-day reward.
struct DailyRewardData_Data : ConfigData {
    int loop = 0;  // the week the row serves (reward day / 7); -1 marks the rows used when no week matches
    int day = 0;
    EDailyRewaradType reward_type = EDailyRewaradType::Coin_Reward;
    int count = 0;
    int reward_item = 0;
    EDailyRewaradType replace_reward_type = EDailyRewaradType::Coin_Reward;
    int replace_reward_count = 0;  // coins paid instead of a surprise box when the pool is empty
};

// Table "DailyRewardData".
class DailyRewardData : public ConfigBase {
public:
    std::vector<DailyRewardData_Data> _datas;
};

JSON_FIELDS(DailyRewardData_Data, loop, day, reward_type, count, reward_item, replace_reward_type,
    replace_reward_count);
JSON_FIELDS(DailyRewardData, _datas);
