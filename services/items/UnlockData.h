#pragma once
#include "engine/core/JsonFields.h"
#include <vector>

// The saved unlock record, stored as the JSON value "UNLOCKED_ITEMS".
struct UnlockData {
    std::vector<int> m_unlockIds;       // owned, in the order unlocked
    std::vector<int> m_cacheUnlockIDs;  // won but set aside to earn later; leaves when unlocked
    std::vector<int> m_dressRewardIds;  // waiting for the dressing room, newest first

    void AddUnlockItemID(int id);
    void AddCacheUnlockItemID(int id);
    void AddDressRewardItemId(int id);
};

JSON_FIELDS(UnlockData, m_unlockIds, m_cacheUnlockIDs, m_dressRewardIds);
