/*
 * Drives the game's debug panel options by name through DebugPanel::SetInt and Invoke, then checks
 * what they did to level state, stored prefs, unlocked items, coins, quality and the level
 * picker's groups. The fixture cases start only after the first level has finished loading,
 * because a level write during a load is refused. The item case builds its own world from the full
 * game content instead. The whole suite exists only in builds that define GAME_DEBUG_TOOLS.
 */
#ifdef GAME_DEBUG_TOOLS
#include "game/EventSpy.h"
#include "FlowWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Quality.h"
#include "flow/GameDebugOptions.h"
#include "flow/LevelDebugerUI.h"
#include "sdk/debugpanel/DebugPanel.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

#include <gtest/gtest.h>

namespace {

class GameDebugOptionsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no case runs against a
    // half-loaded level.
    void SetUp() override { ASSERT_TRUE(StepUntilLevelLoaded(world)); }

    // Writes the level option and waits for the level it starts.
    void WriteLevel(int value)
    {
        // A failed ASSERT returns from this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(DebugPanel::SetInt("Level", value));
        ASSERT_TRUE(StepUntilLevelLoaded(world));
    }

    TestWorld world{StartSceneOptions()};
};

// Lists the panel's group names that begin with the prefix, in panel order. Only neighbouring
// repeats are merged: options grouped A, A, B give {A, B}, while A, B, A gives three entries.
// Comparing the result with a list of titles therefore also proves that the options of each group
// stand together.
std::vector<std::string> GroupsOf(const std::string& prefix)
{
    std::vector<std::string> groups;
    for (const DebugOption& option : DebugPanel::Options()) {
        if (option.group.starts_with(prefix) && (groups.empty() || groups.back() != option.group)) {
            groups.push_back(option.group);
        }
    }
    return groups;
}

}  // namespace

TEST_F(GameDebugOptionsTest, WritingTheLevelStartsThatLevelNextAndNeverStoresALevelBelowOne)
{
    WriteLevel(5);
    EXPECT_EQ(Levels().CurLevel(), 5);
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 5);
    EXPECT_EQ(Funnel().PoseLevel(), std::vector<int>{5});
    EXPECT_EQ(DebugPanel::Find("Level")->getter(), 5);

    // Zero and a negative number both end as level 1, in the running level as well as in the
    // stored "LEVEL" value.
    for (int value : {0, -3}) {
        WriteLevel(value);
        EXPECT_EQ(Levels().CurLevel(), 1) << value;
        EXPECT_EQ(Prefs::GetInt("LEVEL"), 1) << value;
    }
}

TEST_F(GameDebugOptionsTest, WritingTheLevelDuringAReplayStillStartsThatLevel)
{
    Funnel().ReplayLevel(3);
    // The replay's own load has to finish first, since a level write during it would be refused.
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    WriteLevel(7);
    EXPECT_EQ(Levels().CurLevel(), 7);
    EXPECT_FALSE(Levels().IsReplay());
}

TEST_F(GameDebugOptionsTest, WritingTheLevelWhileALevelLoadsIsRefusedAndStoresNothing)
{
    // No frame is stepped between this event and the write, so the load it starts is still running
    // when level 9 is asked for.
    GlobalEvent::DispatchEvent("NextFunnel");
    ASSERT_TRUE(Funnel().IsLevelLoading());
    const auto before = world.Prefs().Snapshot();
    // SetInt returns true even though the level is refused. The refusal shows only in the
    // unchanged prefs snapshot and in the log line.
    EXPECT_TRUE(DebugPanel::SetInt("Level", 9));
    EXPECT_EQ(world.Prefs().Snapshot(), before);
    EXPECT_TRUE(world.Log().Contains("GameDebugOptions->SetLevel: a level is still loading; refused"));
}

TEST_F(GameDebugOptionsTest, RetryAndCompleteDispatchTheirEventsWithoutArguments)
{
    // The spy has to exist before the options run. Comparing the full key list also fails on an
    // extra event or a changed order.
    EventSpy spy;
    EXPECT_TRUE(DebugPanel::Invoke("RetryLevel"));
    EXPECT_TRUE(DebugPanel::Invoke("CompleteLevel"));
    EXPECT_EQ(spy.Keys(), (std::vector<std::string>{"RetryFunnel", "AutoCompleteLevel"}));
}

// The shipped item table, which has items to unlock beyond the defaults.
TEST(GameDebugOptions, UnlockingRemembersTheIdAndUnlocksOnlyItemsOfTheTable)
{
    TestWorld world(StartSceneOptions(GameContent()));
    world.Step();
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    std::vector<int> locked;
    for (int id : ItemManager::Instance()->GetAllItemIDs()) {
        if (!player.IsUnlocked(id)) {
            locked.push_back(id);
        }
    }
    // Two locked items are needed: one to unlock by id and one to prove that its neighbour stayed
    // locked.
    ASSERT_GE(locked.size(), 2u);

    const auto before = world.Prefs().Snapshot();
    EXPECT_TRUE(DebugPanel::SetInt("UnlockItem", 999999));
    EXPECT_EQ(DebugPanel::Find("UnlockItem")->getter(), 999999);
    EXPECT_EQ(world.Prefs().Snapshot(), before) << "an id the table lacks changes nothing but the remembered id";

    EXPECT_TRUE(DebugPanel::SetInt("UnlockItem", locked[0]));
    EXPECT_TRUE(player.IsUnlocked(locked[0]));
    // An item unlocked from the panel gets its red point, unlike the audition's pick, which is
    // unlocked without one.
    EXPECT_TRUE(player.GetRedPointActive(locked[0]));
    EXPECT_FALSE(player.IsUnlocked(locked[1]));
    EXPECT_TRUE(DebugPanel::Invoke("UnlockAllItem"));
    for (int id : locked) {
        EXPECT_TRUE(player.IsUnlocked(id)) << id;
    }
}

TEST_F(GameDebugOptionsTest, CoinOptionsAddUpToTheMaximumAndResetEmptiesTheBalance)
{
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    // Starting from zero makes the expected values running totals: 50, then 50 + 100 = 150, then
    // 150 + 1000 = 1150, then 0 after the reset.
    player.SetCurrency(0);
    const struct {
        const char* option;
        int expected;
    } steps[] = {{"AddCoin50", 50}, {"AddCoin100", 150}, {"AddCoin1000", 1150}, {"ResetCurrency", 0}};
    for (const auto& step : steps) {
        EXPECT_TRUE(DebugPanel::Invoke(step.option));
        EXPECT_EQ(player.Currency(), step.expected) << step.option;
    }
    // 95000 + 10000 would be 105000, but the balance stops at the maximum.
    player.SetCurrency(95000);
    EXPECT_TRUE(DebugPanel::Invoke("AddCoin10000"));
    EXPECT_EQ(player.Currency(), PlayerDataMgr::GAME_MAX_CURRENCY_VAL);
}

TEST_F(GameDebugOptionsTest, QualityOptionsPickTheirLevels)
{
    // The position in this list is the quality level that the option must set, so the order
    // matters and the list must cover Quality::LevelCount entries.
    const char* const names[] = {"SetQualityVeryLow", "SetQualityLow", "SetQualityMedium", "SetQualityHigh", "SetQualityVeryHigh", "SetQualityUltra"};
    // Going down from the highest level means each invoke after the first has to change the level,
    // so an option that does nothing cannot pass.
    for (int level = Quality::LevelCount - 1; level >= 0; --level) {
        EXPECT_TRUE(DebugPanel::Invoke(names[level]));
        EXPECT_EQ(Quality::GetLevel(), level);
    }
}

TEST_F(GameDebugOptionsTest, ThePickerListsSevenStagesBuildingLoopStagesOnDemandAndReplaysATappedLevel)
{
    // Six stages exist before the panel opens, yet the picker shows seven. Opening it must
    // therefore supply the last one, which the loop below reads as index 6.
    ASSERT_EQ(Funnel().Stages().size(), 6u);
    DebugPanel::NotifyOpened();
    std::vector<std::string> titles;
    for (int index = 0; index < 7; ++index) {
        const std::optional<LevelFunnelStage> stage = Funnel().GetLevelStage(index);
        ASSERT_TRUE(stage) << "stage " << index << " is built or computed for the picker";
        titles.push_back(LevelDebugerUI::StageTitle(*stage));
    }
    // Equality covers both the titles and their order, with one group for each stage.
    EXPECT_EQ(GroupsOf("Level:"), titles);
    EXPECT_EQ(titles.front(), "Level:1-4 | Giselle");

    DebugPanel::NotifyOpened();
    EXPECT_EQ(GroupsOf("Level:").size(), 7u) << "opening again rebuilds, never adds";

    // No frame is stepped after the tap: the replay flag and the current level must already be set
    // when Invoke returns.
    EXPECT_TRUE(DebugPanel::Invoke(LevelDebugerUI::LevelOptionName(6)));
    EXPECT_TRUE(world.Log().Contains("Replay Level : 6 - 6"));
    EXPECT_TRUE(Levels().IsReplay());
    EXPECT_EQ(Levels().CurLevel(), 6);
}
#endif
