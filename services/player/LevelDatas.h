#pragma once
#include "engine/core/JsonFields.h"
#include <vector>

// Per-level records stored under "LEVEL_DATAS"; kept for saves that carry them, unused in play.
struct LevelData {
    int m_level = 0;
    int m_starCount = 0;
};

struct LevelDatas {
    std::vector<LevelData> m_datas;
};

JSON_FIELDS(LevelData, m_level, m_starCount);
JSON_FIELDS(LevelDatas, m_datas);
