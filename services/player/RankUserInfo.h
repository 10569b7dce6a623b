#pragma once
#include "engine/core/JsonFields.h"
#include <string>

// One leaderboard entry; the board last shown is stored inside "Leadboard_Rank".
struct RankUserInfo {
    int Rank = 0;
    int Stars = 0;
    std::string Name;  // a rival's name, "YOU" for the player, "CROSS TO UNLOCK" for the gift row
    bool Gift = false;
    bool Mark_Gift = false;
    std::string TxtDesc;
    std::string Title;
};

JSON_FIELDS(RankUserInfo, Rank, Stars, Name, Gift, Mark_Gift, TxtDesc, Title);
