/*
 * Defines the achievement row and its table, and lists their fields for the JSON mapping.
 */
#pragma once
#include "engine/core/JsonFields.h"
#include "services/config/ConfigBase.h"
#include "services/config/ConfigEnums.h"
#include <string>
#include <vector>

// One achievement.
struct AchievementData_Data : ConfigData {
    int id = 0;
    std::string mission_desc;
    EAchievementType missionc = EAchievementType::Gain_Star;
    int mission_condition = 0;
    int reward_coin = 0;
    int reward_item = 0;
};

// Table "AchievementData".
class AchievementData : public ConfigBase {
public:
    std::vector<AchievementData_Data> _datas;
};

// A new column needs a member above and its name here, or it is left out of the mapping.
JSON_FIELDS(AchievementData_Data, id, mission_desc, missionc, mission_condition, reward_coin, reward_item);
JSON_FIELDS(AchievementData, _datas);
