#include "minigames/bigshow/BigShowLevel.h"
#include "support/game/BigShowWorld.h"

#include <gtest/gtest.h>

TEST(BigShowPlayThrough, SmokeStartAndWalk)
{
    BigShowWorld show(10);
    ASSERT_TRUE(show.StepUntilStartScreen());
    ASSERT_TRUE(show.TapStart());
    ASSERT_TRUE(show.WalkToMark());
    ASSERT_EQ(BigShowWorld::Stage(), EBigShowType::Pose);
    ASSERT_TRUE(show.PoseByDrags());
    ASSERT_TRUE(show.WalkToMark());
    ASSERT_TRUE(show.PoseByDrags());
}
