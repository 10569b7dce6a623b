#pragma once
#include "framework/Core/Singleton/GeneralSingleton.h"
#include "services/config/RewardPoolData.h"
#include <memory>

// Picks the next item that the reward pool would give.
class UnlockManager : public Nuvo::Core::Singleton::GeneralDefaultSingleton<UnlockManager> {
public:
    UnlockManager();

    // The first Item row of "RewardPoolData", in table order, whose item the player does not own;
    // none when every pool item is owned or the pool did not load. Valid for the process.
    [[nodiscard]] const RewardPoolData_Data* GetNextRewardPoolData() const;

private:
    std::shared_ptr<const RewardPoolData> m_rewardPoolData;
};
