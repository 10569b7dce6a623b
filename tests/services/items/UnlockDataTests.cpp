/*
 * Checks the player's three id lists, which hold no repeats, and the JSON they are stored as.
 */
#include "services/items/UnlockData.h"
#include <gtest/gtest.h>

TEST(UnlockData, UnlockingMovesAnIdOutOfTheSetAsideList)
{
    UnlockData data;
    data.AddCacheUnlockItemID(5);
    data.AddCacheUnlockItemID(5);
    EXPECT_EQ(data.m_cacheUnlockIDs, std::vector<int>{5});
    data.AddUnlockItemID(5);
    data.AddUnlockItemID(5);
    EXPECT_EQ(data.m_unlockIds, std::vector<int>{5});
    EXPECT_TRUE(data.m_cacheUnlockIDs.empty());
}

TEST(UnlockData, DressRewardsQueueNewestFirstWithoutRepeats)
{
    UnlockData data;
    data.AddDressRewardItemId(1);
    data.AddDressRewardItemId(2);
    // Traced: [1], then [2, 1]; adding 1 again changes nothing, so a queued id keeps its place.
    data.AddDressRewardItemId(1);
    EXPECT_EQ(data.m_dressRewardIds, (std::vector<int>{2, 1}));
}

TEST(UnlockData, StoresItsThreeListsUnderTheirNames)
{
    UnlockData data;
    data.AddUnlockItemID(3);
    data.AddCacheUnlockItemID(4);
    // Compares the dumped text, so field names and their order both count.
    EXPECT_EQ(WriteJson(data).dump(), R"({"m_unlockIds":[3],"m_cacheUnlockIDs":[4],"m_dressRewardIds":[]})");
}
