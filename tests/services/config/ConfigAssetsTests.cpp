/*
 * Checks how configuration data is looked up once it is in memory, and how it is filled from JSON
 * assets. The first test builds its dance bands in code; the others create a TestWorld and go
 * through the static load functions. A load that fails gives an empty result and an error in the
 * log, which is why the tests assert the result before they use it.
 */
#include "support/TestWorld.h"
#include "services/config/BigShowConfigData.h"
#include "services/config/LevelConfigData.h"
#include "services/config/MiniDanceConfigData.h"
#include "services/config/WinAnimatorData.h"
#include <gtest/gtest.h>

TEST(ConfigAssets, DanceBandsJudgeByTheFirstBandHoldingTheRadius)
{
    MiniDanceConfigData dance;
    // The bands overlap between 0.45 and 0.5, where the earlier one, Perfect, has to win. The
    // second range runs from high to low and must still count as 0.45 to 0.8.
    dance.m_checkDatas = {
        {EMiniDanceState::Perfect, {0.4f, 0.5f}, 1.f},
        {EMiniDanceState::Cool, {0.8f, 0.45f}, 0.5f},  // given high end first
    };
    struct Case { float radius; EMiniDanceState state; };
    // Both ends of a band belong to it: 0.4 and 0.5 are Perfect and 0.8 is Cool. Just outside,
    // 0.39 and 0.81 hit no band and are a Miss.
    for (const Case& c : std::vector<Case>{{0.4f, EMiniDanceState::Perfect}, {0.5f, EMiniDanceState::Perfect},
             {0.47f, EMiniDanceState::Perfect}, {0.45f, EMiniDanceState::Perfect}, {0.6f, EMiniDanceState::Cool},
             {0.8f, EMiniDanceState::Cool}, {0.39f, EMiniDanceState::Miss}, {0.81f, EMiniDanceState::Miss}}) {
        EXPECT_EQ(dance.GetDanceStateByRadius(c.radius), c.state) << c.radius;
    }
    EXPECT_EQ(dance.GetAddProgressByDanceState(EMiniDanceState::Cool), 0.5f);
    // No band is listed for Miss, so it adds nothing.
    EXPECT_EQ(dance.GetAddProgressByDanceState(EMiniDanceState::Miss), 0.f);
}

TEST(ConfigAssets, WinAnimatorsAreFoundByTheirAssetName)
{
    TestWorld world;
    const auto animators = WinAnimatorData::LoadWinAnimatorData();
    ASSERT_TRUE(animators);
    EXPECT_EQ(animators->GetAnimatorByName("win_single_02"), "animators/other/win_single_02");
    EXPECT_EQ(animators->GetAnimatorByName("win_single_01"), "animators/win/win_single_01");
    // The whole last part of the path has to match: a mere prefix of both names finds nothing, nor
    // does an empty name.
    EXPECT_FALSE(animators->GetAnimatorByName("win_single"));
    EXPECT_FALSE(animators->GetAnimatorByName(""));
}

TEST(ConfigAssets, AnAssetKeepsItsDefaultsForFieldsItLeavesOut)
{
    TestWorld world;
    const auto level = LevelConfigData::LoadLevelConfigData("Level_1");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->m_winType, LevelWinType::Anchor_Position);
    EXPECT_EQ(level->m_levelTitle, "Only a few fields");
    EXPECT_EQ(level->m_controlAnchorUI, (std::vector<EAnchorUIType>{EAnchorUIType::Head, EAnchorUIType::Pelvis}));
    EXPECT_EQ(level->m_remindFootMinDistance, 0.1f);
    EXPECT_EQ(level->m_cameraPos, Vector3(0.f, 1.07f, 4.5f));
    EXPECT_EQ(level->m_anchorRange, Vector4(37.f, 37.f, 482.0402f, 242.4402f));

    const auto dance = MiniDanceConfigData::LoadMiniDanceConfigData();
    ASSERT_TRUE(dance);
    EXPECT_EQ(dance->m_radiusScale, 0.45f);
    EXPECT_EQ(dance->m_guidePauseScale, 0.42f);
    ASSERT_EQ(dance->m_checkDatas.size(), 3u);
    EXPECT_EQ(dance->GetDanceStateByRadius(0.7f), EMiniDanceState::Cool);
    EXPECT_EQ(dance->m_finishTimes, (std::vector<int>{20, 10}));
}

TEST(ConfigAssets, AMissingOrMalformedAssetYieldsNone)
{
    TestWorld world;
    // The two numbers fail at different stages, each with its own error: 3 gives no readable
    // asset, while 7 is read but is not a JSON object.
    EXPECT_FALSE(BigShowConfigData::LoadBigShowConfigData(3));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error,
        "BigShowConfigData->LoadBigShowConfigData: missing or unreadable configuration asset GLD/BigShows/BigShowConfigData_3"));
    EXPECT_FALSE(BigShowConfigData::LoadBigShowConfigData(7));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "GLD/BigShows/BigShowConfigData_7 is not a JSON object"));
    EXPECT_FALSE(LevelConfigData::LoadLevelConfigData("Level_404"));
}
