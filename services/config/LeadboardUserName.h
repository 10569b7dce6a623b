#pragma once
#include "engine/core/JsonFields.h"
#include "services/config/ConfigBase.h"
#include <string>
#include <vector>

// One name for the generated leaderboard entries.
struct LeadboardUserName_Data : ConfigData {
    int id = 0;
    std::string name;
};

// Table loaded under the name "LeadboardUserInfo".
class LeadboardUserName : public ConfigBase {
public:
    std::vector<LeadboardUserName_Data> _datas;
};

JSON_FIELDS(LeadboardUserName_Data, id, name);
JSON_FIELDS(LeadboardUserName, _datas);
