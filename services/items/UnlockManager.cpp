/*
 * Walks the reward pool in table order and returns the first item the player has yet to unlock,
 * asking PlayerDataMgr afresh on each call so that a new unlock moves the answer on.
 */
#include "services/items/UnlockManager.h"
#include "services/config/GLDCfgMgr.h"
#include "services/player/PlayerDataMgr.h"

UnlockManager::UnlockManager()
    : m_rewardPoolData(GLDCfgMgr::Instance().GetConfigData<RewardPoolData>("RewardPoolData"))
{
}

const RewardPoolData_Data* UnlockManager::GetNextRewardPoolData() const
{
    if (!m_rewardPoolData) {
        return nullptr;
    }
    const PlayerDataMgr& player = *PlayerDataMgr::Instance();
    for (const RewardPoolData_Data& reward : m_rewardPoolData->_datas) {
        if (reward.reward_type == ERewardType::Item && !player.IsUnlocked(reward.item_id)) {
            return &reward;
        }
    }
    return nullptr;
}
