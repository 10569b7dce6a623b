/*
 * Walks the reward pool from its first open row to its end by unlocking items through the player
 * data.
 */
#include "support/TestWorld.h"
#include "services/items/UnlockManager.h"
#include "services/player/PlayerDataMgr.h"
#include <gtest/gtest.h>

TEST(UnlockManager, GivesTheFirstPoolItemNotOwnedAndSkipsFunctionRows)
{
    TestWorld world;
    const UnlockManager& pool = *UnlockManager::Instance();
    ASSERT_TRUE(pool.GetNextRewardPoolData());
    EXPECT_EQ(pool.GetNextRewardPoolData()->reward_id, 2);
    // The pool keeps no position of its own here: ownership alone moves it on to the next row.
    PlayerDataMgr::Instance()->UnlockItem(202, false);
    ASSERT_TRUE(pool.GetNextRewardPoolData());
    EXPECT_EQ(pool.GetNextRewardPoolData()->reward_id, 4) << "row 3 is a function row naming the same item";
    PlayerDataMgr::Instance()->UnlockItem(302, false);
    EXPECT_FALSE(pool.GetNextRewardPoolData());
}
