/*
 * Keeps three id lists free of duplicates as items are set aside, unlocked or queued as rewards.
 */
#include "services/items/UnlockData.h"
#include <algorithm>

namespace {

bool Contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void UnlockData::AddUnlockItemID(int id)
{
    if (!Contains(m_unlockIds, id)) {
        m_unlockIds.push_back(id);
    }
    // Runs even when the id was already owned, so a set-aside entry is cleared in that case too.
    std::erase(m_cacheUnlockIDs, id);
}

void UnlockData::AddCacheUnlockItemID(int id)
{
    if (!Contains(m_cacheUnlockIDs, id)) {
        m_cacheUnlockIDs.push_back(id);
    }
}

void UnlockData::AddDressRewardItemId(int id)
{
    if (!Contains(m_dressRewardIds, id)) {
        m_dressRewardIds.insert(m_dressRewardIds.begin(), id);
    }
}
