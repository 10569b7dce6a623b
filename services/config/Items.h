/*
 * Declares the row and table types that GLDCfgMgr fills from the "Items" JSON resource.
 * GetConfigData<Items> parses the whole table once and then hands out the same read-only object,
 * so a row is never changed through it.
 */
#pragma once
#include "engine/core/JsonFields.h"
#include "services/config/ConfigBase.h"
#include "services/config/ConfigEnums.h"
#include <string>
#include <vector>

// One item of the catalogue; the saved data stores its id.
struct Items_Data : ConfigData {
    // Nothing here enforces unique ids; duplicate rows would all stay in the vector, in file
    // order.
    int id = 0;
    EItemType item_type = EItemType::Environment;
    std::string item_name;
    std::string model_path;
    std::string mini_game_model_path;
    std::string ui_path;
    std::string unlock_icon_path;
    std::string mask_unlock_icon_path;
    bool is_default = false;
    bool rv_claim = false;
    int currency_value = 0;
    bool hide_shoe = false;
    std::vector<PosterType> poster_types;
    int parent_item_id = 0;
    std::string material_path;
    std::string shoe_ground_mat;
    int unlock_shoe_equip_id = 0;
    int shoe_id = 0;
    int bandage_id = 0;
    bool ignore_hair = false;
    bool hide_in_ui = false;
    int bind_dress_id = 0;
    bool makeshoe_show_fx = false;
};

// Table "Items".
class Items : public ConfigBase {
public:
    std::vector<Items_Data> _datas;
};

// JSON keys are these exact field names, so a renamed field stops matching existing data and
// silently keeps its default.
JSON_FIELDS(Items_Data, id, item_type, item_name, model_path, mini_game_model_path, ui_path, unlock_icon_path,
    mask_unlock_icon_path, is_default, rv_claim, currency_value, hide_shoe, poster_types, parent_item_id,
    material_path, shoe_ground_mat, unlock_shoe_equip_id, shoe_id, bandage_id, ignore_hair, hide_in_ui,
    bind_dress_id, makeshoe_show_fx);
JSON_FIELDS(Items, _datas);
