#pragma once
#include "engine/core/JsonFields.h"
#include "services/config/ConfigBase.h"
#include "services/config/ConfigEnums.h"
#include <string>
#include <vector>

// The texts and pictures of one storyline card.
struct StorylineText_Data : ConfigData {
    int id = 0;
    StoryLineType storyline = StoryLineType::None;
    std::string title;
    std::string content;
    std::string btn_text;
    std::string desc_image;   // resource path of the story picture
    std::string title_image;  // resource path of the title picture
};

// Table "StorylineText".
class StorylineText : public ConfigBase {
public:
    std::vector<StorylineText_Data> _datas;
};

JSON_FIELDS(StorylineText_Data, id, storyline, title, content, btn_text, desc_image, title_image);
JSON_FIELDS(StorylineText, _datas);
