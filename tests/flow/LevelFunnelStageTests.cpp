/*
 * Checks that a stage adds up and shows stars only for its own levels, reading the best results
 * kept in Prefs. The helper builds levels 5 to 8 with the show as the third row.
 */
#include "TestWorld.h"
#include "engine/core/Format.h"
#include "engine/prefs/Prefs.h"
#include "flow/LevelFunnelStage.h"

#include <gtest/gtest.h>

namespace {
LevelFunnelStage StageOfLevels5To8()
{
    LevelFunnelStage stage;
    stage.m_start = 5;
    stage.m_end = 8;
    for (EGameType type : {EGameType::Pose, EGameType::Take_Photo, EGameType::Giselle, EGameType::Pose}) {
        LevelFunnels_Data row;
        row.game_types = type;
        stage.m_stageLevelFunnels.push_back(row);
    }
    return stage;
}
}  // namespace

TEST(LevelFunnelStage, StarsAreTheStoredBestOfTheStagesOwnLevels)
{
    TestWorld world;
    for (int level = 4; level <= 9; ++level) {
        Prefs::SetInt(Format("Pose_Level_{0}", level), level == 6 ? 0 : 1);
    }
    // Stored stars are now 1, 0, 3 and 1 for levels 5 to 8, which makes 5. Levels 4 and 9 hold 1
    // each, so a sum that leaked past either end would differ.
    Prefs::SetInt("Pose_Level_7", 3);
    const LevelFunnelStage stage = StageOfLevels5To8();
    EXPECT_EQ(stage.GetStageAllStars(6), 1) << "levels 5 and 6";
    EXPECT_EQ(stage.GetStageAllStars(100), 5) << "levels 5 to 8 only";
    EXPECT_EQ(stage.GetStageAllStars(4), 0);

    struct Case {
        int index;
        bool shows;
        int stars;
    };
    for (const Case& c : std::vector<Case>{{0, true, 1}, {1, false, 0}, {2, true, 3}, {4, false, 0}, {-1, false, 0}}) {
        int stars = -1;
        // The output starts at -1, so a refused index must write 0 itself.
        EXPECT_EQ(stage.NeedShowStar(c.index, stars), c.shows) << c.index;
        EXPECT_EQ(stars, c.stars) << c.index;
    }
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Warning, "LevelFunnelStage->NeedShowStar: no row 4"));
}
