/*
 * Defines the rows that describe dressing-room upgrades, each naming a part and a level, together
 * with their table and JSON field lists.
 */
#pragma once
#include "engine/core/JsonFields.h"
#include "services/config/ConfigBase.h"
#include "services/config/ConfigEnums.h"
#include <string>
#include <vector>

// One level of one dressing-room part.
struct DressSceneUpgrade_Data : ConfigData {
    int level = 0;
    EDressSceneUpgradeType scene_upgrade_type = EDressSceneUpgradeType::Floor;
    bool need_rv = false;
    int currency_val = 0;
    int unlock_level = 0;
    std::string upgrade_mat_name;
    // A list, so one level can name several objects, or none.
    std::vector<std::string> active_objs_name;
};

// Table "DressSceneUpgrade".
class DressSceneUpgrade : public ConfigBase {
public:
    std::vector<DressSceneUpgrade_Data> _datas;
};

JSON_FIELDS(DressSceneUpgrade_Data, level, scene_upgrade_type, need_rv, currency_val, unlock_level,
    upgrade_mat_name, active_objs_name);
JSON_FIELDS(DressSceneUpgrade, _datas);
