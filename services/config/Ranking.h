#pragma once
#include "engine/core/JsonFields.h"
#include "services/config/ConfigBase.h"
#include "services/config/ConfigEnums.h"
#include <string>
#include <vector>

// The player's ranking after a level.
struct Ranking_Data : ConfigData {
    int Level = 0;
    int Ranking = 0;
    std::string Unlock;
    bool Show = false;
    bool Gift = false;
    PosterType poster_type = PosterType::None;  // None lets the funnel pick the stage's ballet
    std::string txt_desc;
    std::string title;
};

// Table loaded under the name "RankingConfig".
class Ranking : public ConfigBase {
public:
    std::vector<Ranking_Data> _datas;
};

JSON_FIELDS(Ranking_Data, Level, Ranking, Unlock, Show, Gift, poster_type, txt_desc, title);
JSON_FIELDS(Ranking, _datas);
