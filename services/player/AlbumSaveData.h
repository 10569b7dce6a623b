#pragma once
#include "engine/core/JsonFields.h"
#include "services/config/ConfigEnums.h"
#include <string>

// One album poster record, stored inside "AlbumSaveDatas".
struct AlbumSaveData {
    std::string m_TextureName;  // the photo's file name without extension
    bool m_Unlock = false;
    PosterType m_PosterType = PosterType::None;
};

JSON_FIELDS(AlbumSaveData, m_TextureName, m_Unlock, m_PosterType);
