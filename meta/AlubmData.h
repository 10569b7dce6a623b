#pragma once
#include "services/player/AlbumSaveData.h"

// One slot of the album grid: a poster record, or a locked filler slot.
struct AlubmData {
    AlbumSaveData m_Data;
};
