#include "MenuScreenshotWorld.h"
#include "meta/DailyRewardUI.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

// The popup as it opens by itself at level 12 two claims in: Day1 and Day2 claimed, Day3 (a
// surprise box) current and claimable. Each mark a player reads is checked on the picture: the
// claim button, the current cell's frame and the claimed cells' check marks draw where they stand.
TEST(DailyRewardScreenshot, ThePopupWithAClaimableCell)
{
    std::unique_ptr<TestWorld> world = BootDrawnMenu(DailyRewardUI::DAILY_REWARD_OPEN_DAY);
    if (!world) {
        GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
    }
    Prefs::SetInt(DailyRewardUI::DAY_KEY, 2);
    DailyRewardUI& popup = *GameMainUIManager::Instance()->DailyRewardUI();
    popup.FreshUI();
    world->Step(30);  // the current cell's pulse settles
    ASSERT_TRUE(popup.GetGameObject().IsActiveInHierarchy()) << "opened by itself";
    const Screenshot shot = SaveScreenshot(*world, "daily_reward_claimable");
    EXPECT_GT(shot.colours, 20) << shot.file;

    const std::string window = "MainCanvas/DailyRewardUI/Window/";
    ExpectEachDraws(*world, window, {"ClaimButton", "Day3/CurrentImage", "Day1/Claimed", "Day2/Claimed", "Day3/BoxReward"});
}

// After a claim: the countdown to the next free reward and the video button that claims it now,
// with its "no thanks" once three seconds have passed.
TEST(DailyRewardScreenshot, ThePopupWaitingForTheNextDay)
{
    std::unique_ptr<TestWorld> world = BootDrawnMenu(DailyRewardUI::DAILY_REWARD_OPEN_DAY);
    if (!world) {
        GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
    }
    DailyRewardUI& popup = *GameMainUIManager::Instance()->DailyRewardUI();
    popup.OnClaimReward();
    world->StepSeconds(DailyRewardUI::NoNeedRvDelay + 0.5f);
    const Screenshot shot = SaveScreenshot(*world, "daily_reward_countdown");
    EXPECT_GT(shot.colours, 20) << shot.file;

    const std::string window = "MainCanvas/DailyRewardUI/Window/";
    ExpectEachDraws(*world, window, {"Discount/Text_Time", "ClaimRVButton_DONTAPPLY", "ClaimRVButton_DONTAPPLY/NoNeedButton", "Day1/Claimed",
                             "Day2/CurrentImage"});
    EXPECT_EQ(world->Find(window + "ClaimButton"), nullptr);
}
