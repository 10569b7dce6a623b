#pragma once
#include "engine/core/JsonFields.h"
#include "services/config/ConfigBase.h"
#include <string>
#include <vector>

// The body parts an outfit hides; dress_name is matched inside the outfit's model path.
struct BodyMask_Data : ConfigData {
    std::string dress_name;
    bool shoulder_01 = false;
    bool top_01 = false;
    bool top_02 = false;
    bool top_03 = false;
    bool top_04 = false;
    bool bottom_01 = false;
    bool bottom_02 = false;
    bool bottom_03 = false;
    bool foot_01 = false;
};

// Table loaded under the name "BodyMaskConfig".
class BodyMask : public ConfigBase {
public:
    std::vector<BodyMask_Data> _datas;
};

JSON_FIELDS(BodyMask_Data, dress_name, shoulder_01, top_01, top_02, top_03, top_04, bottom_01, bottom_02,
    bottom_03, foot_01);
JSON_FIELDS(BodyMask, _datas);
