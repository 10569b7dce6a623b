/*
 * Checks how the level manager keeps the current, previous and replayed level and how it swaps
 * level scenes. Most tests use two tiny registered scenes, A and B, with a scene loader and the
 * level manager added by hand. Stored values are read through Init, so tests that write Prefs
 * directly call it afterwards. The last test instead boots the whole game from a saved level, to
 * see that out-of-range values are brought into range and that very high levels stay cheap.
 */
#include "TestWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "flow/SceneLoader.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/LeadBoardManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::filesystem::path FlowContent() { return std::filesystem::path(TEST_FIXTURES_DIR) / "flow" / "content"; }

// Each scene makes one object that bears the scene's name, so GameObject::Find tells which scene
// is present.
void BuildA(BuildContext& ctx) { ctx.Create("A"); }
void BuildB(BuildContext& ctx) { ctx.Create("B"); }

class LevelManagerTest : public ::testing::Test {
protected:
    // The world is made in the initializer list, before the body runs, because the objects created
    // there need a world to live in.
    explicit LevelManagerTest(std::filesystem::path content = FlowContent()) : world(Options(std::move(content)))
    {
        SceneRegistry::Register("A", &BuildA);
        SceneRegistry::Register("B", &BuildB);
        GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        levels = &GameObject::Create("LevelManager").AddComponent<LevelManager>();
    }

    // Static because it is called while world, the first member, is still being built.
    static TestWorldOptions Options(std::filesystem::path content)
    {
        TestWorldOptions options;
        options.content = std::move(content);
        return options;
    }

    std::vector<std::string> TraceSince(std::size_t from) const
    {
        std::vector<std::string> entries;
        const auto& trace = SceneManager::Trace();
        for (std::size_t i = from; i < trace.size(); ++i) {
            // Entries read like "unload A": the action, a blank and the scene name, in the order
            // in which they happened.
            entries.push_back(trace[i].action + " " + trace[i].name);
        }
        return entries;
    }

    TestWorld world;
    // Not owned: the component belongs to its game object in the world.
    LevelManager* levels = nullptr;
};

class LevelManagerWithoutTable : public LevelManagerTest {
protected:
    // Starts on content that has no LevelFunnels table.
    LevelManagerWithoutTable() : LevelManagerTest(FixtureContent()) {}
};

}  // namespace

TEST_F(LevelManagerTest, FreshInstallStartsAtLevelOneAndLevelChangesAreStored)
{
    levels->Init();
    EXPECT_EQ(levels->CurLevel(), 1);
    EXPECT_EQ(levels->PreviousLevel(), 0);
    EXPECT_FALSE(Prefs::HasKey("LEVEL")) << "reading stores nothing";

    // Written behind the manager's back, so Init has to run again before NextLevel can count from
    // 7.
    Prefs::SetInt("LEVEL", 7);
    levels->Init();
    levels->NextLevel();
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 8);
    EXPECT_EQ(Prefs::GetInt("PreviousLevel"), 7);

    levels->ChangeCurLevel(3);
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 3);
    // The previous level is the one just left, not the next lower one: going from 8 back to 3
    // stores 8.
    EXPECT_EQ(Prefs::GetInt("PreviousLevel"), 8);

    levels->SetPreviousLevel();
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 3);
    // SetPreviousLevel copies the current level into the previous one, so both are 3 now.
    EXPECT_EQ(Prefs::GetInt("PreviousLevel"), 3);
}

TEST_F(LevelManagerTest, AReplayOfTheCurrentLevelIsNoReplay)
{
    struct Case {
        int current, replay;
        int curLevel;
        bool isReplay;
    };
    // With 12 stored, replaying 5 is a real replay; with 5 stored, the same request leaves the
    // manager in normal play.
    for (const Case& c : std::vector<Case>{{12, 5, 5, true}, {5, 5, 5, false}}) {
        Prefs::SetInt("LEVEL", c.current);
        levels->Init();
        levels->ReplayLevel(c.replay);
        EXPECT_EQ(levels->CurLevel(), c.curLevel) << c.current << "/" << c.replay;
        EXPECT_EQ(levels->IsReplay(), c.isReplay) << c.current << "/" << c.replay;
        // What is unlocked follows the stored level even while CurLevel reports the replayed one,
        // so a replay of 5 doesn't lock stages up to 12.
        EXPECT_EQ(levels->StageUnlockLevel(), c.current);
        levels->ResetReplayLevel();
        EXPECT_FALSE(levels->IsReplay());
        EXPECT_EQ(levels->CurLevel(), c.current);
    }
    // The levels above were written straight to Prefs, so this key could only have come from the
    // replay calls.
    EXPECT_FALSE(Prefs::HasKey("PreviousLevel")) << "a replay is never stored";
}

TEST_F(LevelManagerTest, FirstLoopCoversTheTableLevels)
{
    // The cases below rest on this size: 18 is the last level of the first loop and 19 the first
    // one past it.
    ASSERT_EQ(LevelFunnelMgr::Instance()->TotalLevelCount(), 18);
    for (const auto& [level, firstLoop] : std::vector<std::pair<int, bool>>{{-3, true}, {0, true}, {1, true}, {18, true}, {19, false}, {40, false}}) {
        levels->ChangeCurLevel(level);
        EXPECT_EQ(levels->IsFirstLoop(), firstLoop) << "level " << level;
    }
    // Level 30 alone would be past the first loop, so a true result can only come from the
    // replayed level 4.
    levels->ChangeCurLevel(30);
    levels->ReplayLevel(4);
    EXPECT_TRUE(levels->IsFirstLoop()) << "the replay level counts";
}

TEST_F(LevelManagerWithoutTable, WithoutATableEveryLevelIsInTheFirstLoop)
{
    // Without a table there is no last level to compare with, so even 500 counts as first loop and
    // the fault is logged.
    levels->ChangeCurLevel(500);
    EXPECT_TRUE(levels->IsFirstLoop());
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "the table LevelFunnels is missing"));
}

TEST_F(LevelManagerTest, LaterLoadsUnloadThePreviousSceneAndFreeUnusedAssetsFirst)
{
    bool firstLoaded = false;
    const std::size_t start = SceneManager::Trace().size();
    levels->LoadLevel("A", [&] { firstLoaded = true; });
    ASSERT_TRUE(world.StepUntil([&] { return firstLoaded; }, 10));
    EXPECT_EQ(TraceSince(start), std::vector<std::string>{"load A"}) << "the first load unloads nothing";

    // An asset that nothing holds any more is read again after the level change.
    Resources::Load<TextAsset>("GLD/GoogleConfigs/Items");
    const int reads = Resources::LoadCount("GLD/GoogleConfigs/Items");
    bool secondLoaded = false;
    levels->LoadLevel("B", [&] { secondLoaded = true; });
    ASSERT_TRUE(world.StepUntil([&] { return secondLoaded; }, 20));
    // The order is the point: A is gone before B loads, so the two levels are never in the world
    // together.
    EXPECT_EQ(TraceSince(start), (std::vector<std::string>{"load A", "unload A", "load B"}));
    EXPECT_NE(GameObject::Find("B"), nullptr);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(levels->LoadedScene(), "B");
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "B");
    Resources::Load<TextAsset>("GLD/GoogleConfigs/Items");
    // One more read shows that the level change dropped the asset; had it still been kept, this
    // load would not have raised the count.
    EXPECT_EQ(Resources::LoadCount("GLD/GoogleConfigs/Items"), reads + 1);
}

TEST_F(LevelManagerTest, ALoadThatFailsOrIsRefusedReportsAndLeavesNoSceneRecorded)
{
    struct Outcome {
        bool completed = false;
        bool failed = false;
    };
    Outcome missing;
    // Only A and B are registered by the fixture, so this load has to fail. One of the two
    // callbacks runs, never both.
    levels->LoadLevel("Missing", [&] { missing.completed = true; }, [&] { missing.failed = true; });
    world.Step(3);
    EXPECT_TRUE(missing.failed);
    EXPECT_FALSE(missing.completed);
    EXPECT_EQ(levels->LoadedScene(), "");
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "LevelManager->LoadLevel: the level scene \"Missing\" was not loaded"));

    // Another loader already holds "B": the level manager's load is refused.
    SceneLoader::Instance()->LoadScene("B", false, nullptr);
    world.Step(2);
    Outcome refused;
    levels->LoadLevel("B", [&] { refused.completed = true; }, [&] { refused.failed = true; });
    world.Step(3);
    EXPECT_TRUE(refused.failed);
    EXPECT_FALSE(refused.completed);
    EXPECT_EQ(levels->LoadedScene(), "");

    // The next load starts cleanly, as a first load.
    Outcome next;
    const std::size_t start = SceneManager::Trace().size();
    levels->LoadLevel("A", [&] { next.completed = true; }, [&] { next.failed = true; });
    ASSERT_TRUE(world.StepUntil([&] { return next.completed; }, 10));
    // No unload comes first: the failures left no scene recorded, so the manager doesn't try to
    // remove one that it never loaded.
    EXPECT_EQ(TraceSince(start), std::vector<std::string>{"load A"});
}

// A save whose level is out of range, found at start on a fresh data folder: the level reads as the
// nearest one in range (stored so, and said), its level loads, and finding its stage and the star
// total cost the same as at level 1 (only the kept stages exist, whatever the level).
TEST(LevelManagerSavedLevel, ALevelOutOfRangeAtStartReadsInRangeAndItsLevelLoads)
{
    struct Case {
        int saved;
        int level;
        // Levels above the current one don't count: at level 1 the total is 3, at 10,000,000 it is
        // 3 + 3 + 2 = 8.
        int stars;  // of the stored 3 at level 1, 7 (read as 3) at level 5 and 2 at level 9,999,999
    };
    const std::vector<Case> cases{{0, 1, 3}, {-5, 1, 3}, {10'000'000, 10'000'000, 8}, {2'147'483'647, LevelManager::MaxLevel, 8}};
    for (const Case& c : cases) {
        TestWorldOptions options = GameWorldOptions(GameContent());
        options.firstScene = "Boot";
        options.filePrefs = true;
        options.placeholderLevels = true;
        TestWorld world(options);
        Prefs::SetInt(LevelManager::LEVEL_KEY, c.saved);
        Prefs::SetInt("Pose_Level_1", 3);
        Prefs::SetInt("Pose_Level_5", 7);
        Prefs::SetInt("Pose_Level_9999999", 2);
        // Saved to file before the relaunch, since the second start is the one under test. The log
        // is cleared for the same reason.
        Prefs::Save();
        world.Log().Clear();
        world.Relaunch();

        const auto loaded = [] {
            const LevelManager* levels = LevelManager::Instance();
            // The order of the tests matters: early in the boot there is no level manager yet, and
            // the null check keeps the rest from being evaluated.
            return levels != nullptr && !levels->LoadedScene().empty() && !LevelFunnelMgr::Instance()->IsLevelLoading();
        };
        ASSERT_TRUE(world.StepUntil(loaded, 300)) << c.saved << '\n' << world.Log().Dump();
        EXPECT_EQ(LevelManager::Instance()->CurLevel(), c.level) << c.saved;
        EXPECT_EQ(Prefs::GetInt(LevelManager::LEVEL_KEY), c.level) << c.saved;
        // The warning must appear exactly when the value was changed: for 0, -5 and the largest
        // int, but not for 10,000,000.
        EXPECT_EQ(world.Log().Contains(ELogLevel::Warning, "LevelManager->Init: saved \"LEVEL\""), c.saved != c.level)
            << c.saved;
        EXPECT_FALSE(world.Log().Contains("Config is null")) << c.saved;
        EXPECT_LT(LevelFunnelMgr::Instance()->Stages().size(), 40u) << "stages are computed, not built up to the level";
        EXPECT_EQ(LeadBoardManager::GetAllStars(), c.stars) << c.saved;

        // The next level is found the same way.
        GlobalEvent::DispatchEvent("NextFunnel");
        // The same condition works again although a scene is already recorded, because the loading
        // flag is up as soon as NextFunnel is accepted.
        ASSERT_TRUE(world.StepUntil(loaded, 300)) << c.saved;
        // At the highest level there is nothing to advance to, so NextFunnel loads that level
        // again instead of counting past the limit.
        EXPECT_EQ(LevelManager::Instance()->CurLevel(), std::min(c.level + 1, LevelManager::MaxLevel)) << c.saved;
        EXPECT_FALSE(world.Log().Contains("Config is null")) << c.saved;
    }
}
