#include "TestWorld.h"
#include "meta/LeadBoardManager.h"

#include <gtest/gtest.h>

TEST(LeadBoardManager, StageBalletsCycleThroughTheTablesBallets)
{
    TestWorldOptions options;
    options.content = GameContent();
    TestWorld world(options);
    LeadBoardManager& board = *LeadBoardManager::Instance();
    EXPECT_EQ(board.GetPosterTypeSequence(1), PosterType::Giselle);
    EXPECT_EQ(board.GetPosterTypeSequence(5), PosterType::Cinderella);
    EXPECT_EQ(board.GetPosterTypeSequence(6), PosterType::Giselle);

    ASSERT_TRUE(board.GetRankingDataByLevel(12));
    EXPECT_EQ(board.GetRankingDataByLevel(12)->Level, 12);
    EXPECT_FALSE(board.GetRankingDataByLevel(0));
    // Beyond the level table: the last row, carrying the ballet of the cycled level (62 -> 12).
    const auto beyond = board.GetRankingDataByLevel(62);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->Level, 50);
    EXPECT_EQ(beyond->poster_type, board.GetRankingDataByLevel(12)->poster_type);
}

TEST(LeadBoardManager, ATableWithoutBalletsGivesNone)
{
    TestWorld world;  // the fixture content has no ranking table
    EXPECT_EQ(LeadBoardManager::Instance()->GetPosterTypeSequence(1), PosterType::None);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "LeadBoardManager->GetPosterTypeSequence"));
}
