/*
 * Plays pose levels from start screen to result by dragging handles on screen, then checks stars,
 * coins, saved prefs, SDK calls, log lines and scene loads. One test wins levels one to five in a
 * single world and relaunches it to see that the progress survives. The other wins a star on level
 * 2, drags the same handles away again, loses, retries and wins. Both rest on PoseLevelWorld for
 * stepping time and dragging, so the order of drags, steps and checks matters: a value is read
 * only after the frames that should change it.
 */
#include "dancer/GameUI.h"
#include "dancer/IKRootBase.h"
#include "dancer/LoseUI.h"
#include "dancer/PoseLevel.h"
#include "dancer/ProgressUI.h"
#include "dancer/UIManager.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/EventSpy.h"
#include "support/game/PoseLevelWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Counts the recorded calls whose name matches exactly; arguments are not looked at.
int SdkCallCount(TestWorld& world, const std::string& name)
{
    const auto& calls = world.Sdk().Calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&name](const SdkCall& c) { return c.name == name; }));
}

// Matches a substring in lines of level Error or above. It returns the lines themselves rather
// than a count, so a failed comparison with an empty list prints what was logged.
std::vector<std::string> ErrorLinesWith(TestWorld& world, const std::string& text)
{
    std::vector<std::string> lines;
    for (const auto& line : world.Log().Lines()) {
        if (line.level >= ELogLevel::Error && line.text.find(text) != std::string::npos) {
            lines.push_back(line.text);
        }
    }
    return lines;
}

}  // namespace

TEST(PosePlayThrough, AFreshInstallWinsLevelsOneToFiveWithThreeStarsByDraggingTheHandles)
{
    PoseLevelWorld game;
    TestWorld& world = game.World();
    const int coinsAtStart = PlayerDataMgr::Instance()->Currency();
    int expectedCoins = coinsAtStart;
    for (int level = 1; level <= 5; ++level) {
        // From the second round on, this also proves that the win before it moved the player on by
        // exactly one level.
        ASSERT_EQ(LevelManager::Instance()->CurLevel(), level);
        const int levelCoin = LevelFunnelMgr::Instance()->GetLevelFunnelsByLevel(level)->level_coin;
        ASSERT_TRUE(game.WinLevelWithThreeStars()) << "level " << level;
        EXPECT_EQ(Prefs::GetInt(Format(PoseLevel::POSE_LEVEL_KEY, level)), 3) << "level " << level;
        // The division is done first and drops the remainder: a level_coin of 100 pays 33 per
        // star, so three stars add 99, not 100.
        expectedCoins += 3 * (levelCoin / 3);
        EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), expectedCoins) << "a third of the level's coins per star, level " << level;
    }
    // LEVEL holds the level to play next, PreviousLevel the one just won.
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 6);
    EXPECT_EQ(Prefs::GetInt("PreviousLevel"), 5);
    EXPECT_EQ(SdkCallCount(world, "MissionCompleted"), 5);
    EXPECT_EQ(SdkCallCount(world, "MissionFailed"), 0);
    EXPECT_EQ(ErrorLinesWith(world, "Routine->Resume"), std::vector<std::string>{});
    EXPECT_EQ(ErrorLinesWith(world, "Fail load game level"), std::vector<std::string>{});

    // What the player won is kept on disk.
    world.Step();
    world.Relaunch();
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 6);
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(Prefs::GetInt(Format(PoseLevel::POSE_LEVEL_KEY, level)), 3) << "level " << level;
    }
    EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), expectedCoins);
}

// A finish tapped after the bar has fallen back to no star is a loss: the lose screen, no stars
// kept, and its retry reloads the same level half a second after the tap, which can then be won.
TEST(PosePlayThrough, ALostLevelShowsTheLoseScreenAndItsRetryReloadsTheLevel)
{
    PoseLevelWorld game(2);
    TestWorld& world = game.World();
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    GameUI& hud = *UIManager::Instance()->GameUI();
    ProgressUI& bar = *UIManager::Instance()->ProgressUI();

    // Some handles on their goals give a star and the finish button.
    std::vector<std::pair<IKRootBase*, Vector2>> moved;  // with where each handle started
    for (IKRootBase* target : PoseLevelWorld::DraggableTargets()) {
        if (bar.StarCount() >= 1) {
            break;
        }
        // The start must be read before the drag, because afterwards the handle is no longer
        // there.
        moved.emplace_back(target, PoseLevelWorld::HandleOnScreen(*target));
        game.DragHandle(*target, PoseLevelWorld::GoalOnScreen(*target));
        world.StepSeconds(0.6f);
    }
    ASSERT_GE(bar.StarCount(), 1);
    // At three stars the level would be fully solved; stopping at the first star leaves a partial
    // pose to undo.
    ASSERT_LT(bar.StarCount(), 3);
    ASSERT_TRUE(hud.m_tapToFinish->GetGameObject().IsActiveInHierarchy()) << "the finish is offered from one star";

    // Far from their goals, the bar falls to no star and the finish is no longer offered.
    for (const auto& [target, start] : moved) {
        const Vector2 goal = PoseLevelWorld::GoalOnScreen(*target);
        const Vector2 back = start - goal;
        const float length = std::sqrt(back.x * back.x + back.y * back.y);
        // Drops the handle 350 pixels from its goal, on the side it came from. With the goal at
        // (500, 400) and the start at (500, 700), the direction is (0, 1) and the drop is at (500,
        // 750). A start within 40 pixels of the goal gives no useful direction, and one exactly on
        // it would divide by zero, so (0, 1) is used instead.
        game.DragHandle(*target, goal + (length > 40.f ? back / length : Vector2(0.f, 1.f)) * 350.f);
    }
    ASSERT_TRUE(world.StepUntil([&bar] { return bar.StarCount() == 0; }, 120));
    world.Step();
    EXPECT_FALSE(hud.m_tapToFinish->GetGameObject().IsActiveInHierarchy()) << "a finish at no star would lose the level";
    // A finish that still comes at no star (a tap in the frame the last star goes out) loses it.
    EventSpy events;
    // Called directly, since the button is hidden by now and a tap on the screen could not reach
    // it.
    hud.OnClickTapToFinish();
    EXPECT_EQ(events.Count("EndGame"), 1);

    LoseUI& lose = *UIManager::Instance()->LoseUI();
    ASSERT_TRUE(world.StepUntil([&lose] { return lose.GetGameObject().IsActiveInHierarchy(); }, 180)) << "the lose screen";
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "SwitchToNext : False"));
    EXPECT_EQ(SdkCallCount(world, "MissionFailed"), 1);
    EXPECT_EQ(Prefs::GetInt(Format(PoseLevel::POSE_LEVEL_KEY, 2)), 0) << "no stars kept";
    EXPECT_EQ(world.Audio().Count(EAudioAction::OneShot, "Audio/fail_try_to_be_a_swan"), 1);

    // Remembers where the scene trace ends now, so that only what the retry unloads and loads is
    // compared below.
    const std::size_t traced = SceneManager::Trace().size();
    game.TapObject(lose.m_startButton->GetGameObject());
    EXPECT_EQ(events.Count("RetryFunnel"), 0) << "not at once";
    // The two waits bracket the delay: nothing may be sent by 0.45 seconds, and the event must
    // have come by 0.55.
    world.StepSeconds(0.45f);
    EXPECT_EQ(events.Count("RetryFunnel"), 0);
    world.StepSeconds(0.1f);
    EXPECT_EQ(events.Count("RetryFunnel"), 1) << "half a second after the tap";

    ASSERT_TRUE(game.StepUntilStartScreen());
    std::vector<std::string> scenes;
    for (std::size_t i = traced; i < SceneManager::Trace().size(); ++i) {
        scenes.push_back(SceneManager::Trace()[i].action + " " + SceneManager::Trace()[i].name);
    }
    // The whole list is compared, so an extra scene action, a second load or a load before the
    // unload fails too.
    EXPECT_EQ(scenes, (std::vector<std::string>{"unload Level", "load Level"}));
    EXPECT_EQ(LevelManager::Instance()->CurLevel(), 2);
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 2);

    // Shows that the loss leaves nothing behind that blocks a win: the stars go from 0 to 3 and
    // LEVEL moves from 2 to 3.
    ASSERT_TRUE(game.WinLevelWithThreeStars());
    EXPECT_EQ(Prefs::GetInt(Format(PoseLevel::POSE_LEVEL_KEY, 2)), 3);
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 3);
}
