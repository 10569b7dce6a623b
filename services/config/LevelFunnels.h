#pragma once
#include "engine/core/JsonFields.h"
#include "services/config/ConfigBase.h"
#include "services/config/ConfigEnums.h"
#include <string>
#include <vector>

// One row of the level sequence; row n (from 1) is level n of the first pass.
struct LevelFunnels_Data : ConfigData {
    int level = 0;
    EGameType game_types = EGameType::Pose;
    std::vector<int> pose_level;  // pose level assets "Level_<n>" in order; a show reads its first entry
    bool need_guide = false;
    bool cloest_node = false;
    bool one_star_sad_anim = false;
    bool always_show_tips = false;
    std::string pose_single_win_animator;
    int level_coin = 0;
    std::vector<int> shoe_ids;
    std::vector<bool> need_rv;  // per offered shoe
    std::string level_icon;
    PosterType poster_type = PosterType::None;
    float additionalProgress = 0.f;
    float totalProgress = 0.f;
    std::vector<int> unlockItemsId;
    EUnlockUIType unlock_ui_type = EUnlockUIType::UnlockUI;
    std::string location;
    bool dress_reward = false;
    bool unlock_no_rv = false;
    StoryLineType storyline = StoryLineType::None;
    std::vector<int> storyline_reward;
};

// Table "LevelFunnels".
class LevelFunnels : public ConfigBase {
public:
    std::vector<LevelFunnels_Data> _datas;
};

JSON_FIELDS(LevelFunnels_Data, level, game_types, pose_level, need_guide, cloest_node, one_star_sad_anim,
    always_show_tips, pose_single_win_animator, level_coin, shoe_ids, need_rv, level_icon, poster_type,
    additionalProgress, totalProgress, unlockItemsId, unlock_ui_type, location, dress_reward, unlock_no_rv,
    storyline, storyline_reward);
JSON_FIELDS(LevelFunnels, _datas);
