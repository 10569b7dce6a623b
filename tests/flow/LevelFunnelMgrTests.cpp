/*
 * Plays the level funnel in a running start scene and watches what it does to the stored level,
 * the scene trace, the audio log and the publisher calls. Tests drive it mainly through global
 * events such as NextFunnel and RetryFunnel, as the game does. Start-up already loads a level, and
 * a request made during a load is refused, so most tests first wait for that load to end. Two
 * derived fixtures change the start options, one for switched-off music and one for a faulty level
 * table.
 */
#include "FlowWorld.h"
#include "engine/audio/AudioLog.h"
#include "engine/prefs/Prefs.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "meta/StageSelectPopup.h"
#include "framework/Event/GlobalEvent.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/sound/SoundManagerPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes each stage as "start-end:ballet" followed by a blank, so the expected text ends in a
// blank too.
std::string Ranges(const std::deque<LevelFunnelStage>& stages)
{
    std::string text;
    for (const auto& s : stages) {
        text += std::to_string(s.m_start) + "-" + std::to_string(s.m_end) + ":" + ToString(s.m_posterType) + " ";
    }
    return text;
}

// Counts how often the begin screen is shown again.
class EnableCounter : public Component {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class LevelFunnelMgrTest : public ::testing::Test {
protected:
    // The options are a parameter because the world starts in the initializer list; a derived
    // fixture could not change them afterwards.
    explicit LevelFunnelMgrTest(TestWorldOptions options = StartSceneOptions()) : world(std::move(options)) {}

    // Dispatches a funnel event and waits until its level scene has loaded.
    void Run(const std::string& eventKey)
    {
        GlobalEvent::DispatchEvent(eventKey);
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after a Run still execute.
        ASSERT_TRUE(StepUntilLevelLoaded(world)) << eventKey;
    }

    int OneShots(const std::string& clip) const { return world.Audio().Count(EAudioAction::OneShot, clip); }

    // Mutable so that the const OneShots can use the world as a non-const object.
    mutable TestWorld world;
};

class MusicSwitchedOffTest : public LevelFunnelMgrTest {
protected:
    MusicSwitchedOffTest() : LevelFunnelMgrTest(StartSceneOptions(FlowContent(), true)) {}
};

class FaultyTableTest : public LevelFunnelMgrTest {
protected:
    FaultyTableTest() : LevelFunnelMgrTest(StartSceneOptions(FlowContent("faulty"))) {}
};

}  // namespace

TEST_F(LevelFunnelMgrTest, CreationCutsTheTableIntoStagesWithTheirBalletsAndStartsTheMusic)
{
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    EXPECT_EQ(Funnel().TotalLevelCount(), 18);
    // Levels 1 to 18 are the table's own rows; 19 to 30 already repeat rows from the fifth on. The
    // last stage, 29-30, is still open and therefore has no ballet yet.
    EXPECT_EQ(Ranges(Funnel().Stages()),
              "1-4:Giselle 5-6:SwanLake 7-8:Romeo_Juliette 9-18:Giselle 19-28:SwanLake 29-30:None ");
    // Of the levels 1 to 8, the shows at 4, 6 and 8 close stages, which leaves five pose levels.
    // The limit may lie beyond the table or below zero without harm to the count.
    EXPECT_EQ(Funnel().GetLevelCountByLevelType(EGameType::Pose, 8), 5);
    EXPECT_EQ(Funnel().GetLevelCountByLevelType(EGameType::Giselle, 100), 1);
    EXPECT_EQ(Funnel().GetLevelCountByLevelType(EGameType::Pose, -2), 0);
    EXPECT_EQ(OneShots("Audio/bg_music_01"), 1);
    EXPECT_EQ(Funnel().AudioName(), "Audio/bg_music_01");
}

TEST_F(LevelFunnelMgrTest, LevelLookupsStayConsecutiveFarBeyondTheTable)
{
    // Carries the level at which the following stage must start; a gap or an overlap between
    // stages breaks the chain.
    int next = 1;
    for (int level = 1; level <= 1000; ++level) {
        const std::optional<LevelFunnelStage> stage = Funnel().GetLevelStageByLevel(level);
        ASSERT_TRUE(stage) << level;
        ASSERT_TRUE(stage->HoldsLevel(level));
        const auto row = Funnel().GetLevelFunnels(level);
        ASSERT_TRUE(row) << level;
        if (level <= 18) {
            EXPECT_EQ(row->level, level);
        } else {
            EXPECT_GE(row->level, 5) << "loop rows come from the fifth row on";
            EXPECT_FALSE(LevelFunnelStageBuilder::IsShow(row->game_types));
        }
    }
    for (const auto& stage : Funnel().Stages()) {
        ASSERT_EQ(stage.m_start, next);
        next = stage.m_end + 1;
    }
    // Levels count from 1, so zero and negative levels have neither a row nor a stage.
    EXPECT_FALSE(Funnel().GetLevelFunnels(0));
    EXPECT_FALSE(Funnel().GetLevelStageByLevel(-4));
    // The argument here counts stages, not levels, so this asks for a stage far past the six made
    // at start-up.
    EXPECT_TRUE(Funnel().GetLevelStage(150));
}

TEST_F(LevelFunnelMgrTest, ALevelWithoutARowLoadsNothing)
{
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    // The trace keeps growing from start-up on, so its length is noted and only later entries are
    // compared.
    const std::size_t traced = SceneManager::Trace().size();
    Funnel().StartLevelFunnel(0);
    // Sixty steps give a load that was started by mistake time to reach the trace.
    world.Step(60);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "Config is null !!!! : 0"));
    EXPECT_EQ(SceneTraceSince(traced), std::vector<std::string>{});
    EXPECT_TRUE(Funnel().PoseLevel().empty());
}

TEST_F(LevelFunnelMgrTest, NextFunnelStoresTheLevelsAndAReplayReturnsToTheCurrentLevel)
{
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    // One failure is counted first; otherwise the zero expected after NextFunnel would prove no
    // reset.
    Funnel().AddFailCount();
    Run("NextFunnel");
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 2);
    EXPECT_EQ(Prefs::GetInt("PreviousLevel"), 1);
    EXPECT_EQ(Funnel().FailCount(), 0);
    // Holds 2 alone, not 1 and 2: starting a level replaces the list of the level before.
    EXPECT_EQ(Funnel().PoseLevel(), std::vector<int>{2});

    Levels().ChangeCurLevel(12);
    Funnel().StartLevelFunnel(12);
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    // A replay changes what CurLevel reports, from 12 to 5, while the stored level stays 12.
    Funnel().ReplayLevel(5);
    EXPECT_EQ(Levels().CurLevel(), 5);
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    EXPECT_EQ(Funnel().PoseLevel(), std::vector<int>{5});

    // Taken while the replay is still on, to compare the stored values with those after it has
    // ended.
    const auto before = world.Prefs().Snapshot();
    // The menu reads the end of the replay and opens the stage map.
    if (GameMainUIManager::Instance()->IsSagaMapShowing()) {
        GameMainUIManager::Instance()->StageSelectPop()->OnExitButton();  // the map of an earlier opening
        world.Step();
    }
    // The map must be closed here, or the check after NextFunnel would pass because of an earlier
    // opening.
    ASSERT_FALSE(GameMainUIManager::Instance()->IsSagaMapShowing());
    Run("NextFunnel");
    // NextFunnel ends the replay and goes back to 12; it advances to neither 6 nor 13.
    EXPECT_EQ(Levels().CurLevel(), 12);
    EXPECT_FALSE(Levels().IsReplay());
    EXPECT_TRUE(GameMainUIManager::Instance()->IsSagaMapShowing());
    EXPECT_FALSE(Funnel().IsReplayOnLastLeve) << "read once";
    EXPECT_EQ(Funnel().PoseLevel(), std::vector<int>{12});
    EXPECT_EQ(world.Prefs().Snapshot(), before) << "ending a replay stores nothing";
}

TEST_F(LevelFunnelMgrTest, RetryReloadsWithoutTheChecksAndBackReloadsWithThem)
{
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    auto& begin = GameMainUIManager::Instance()->GameBeginUI()->GetGameObject().AddComponent<EnableCounter>();
    // Adding the component to a shown object may already call OnEnable, so the count starts again
    // from zero.
    begin.enables = 0;
    Levels().ChangeCurLevel(3);  // the level of the automatic rate-us popup

    const std::size_t traced = SceneManager::Trace().size();
    Run("RetryFunnel");
    EXPECT_EQ(SceneTraceSince(traced), (std::vector<std::string>{"unload Level", "load Level"}));
    EXPECT_EQ(begin.enables, 1) << "the begin screen is shown again";
    EXPECT_TRUE(world.Sdk().RateUsCalls().empty());
    EXPECT_FALSE(Prefs::HasKey("RATE_US"));

    Run("BackFunnel");
    // Still measured from the mark set before the retry, so the two reloads add up to four
    // entries.
    EXPECT_EQ(SceneTraceSince(traced), (std::vector<std::string>{"unload Level", "load Level", "unload Level", "load Level"}));
    EXPECT_EQ(begin.enables, 2);
    EXPECT_EQ(world.Sdk().RateUsCalls().size(), 1u);
    EXPECT_EQ(Prefs::GetInt("RATE_US"), 1);
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 3) << "neither advances";
}

TEST_F(LevelFunnelMgrTest, SkipReportsASkippedCompletionAndAdvancesKeepingTheFailCount)
{
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    // Two failures are counted so that the value kept by a skip differs from the zero that
    // NextFunnel leaves.
    Funnel().AddFailCount();
    Funnel().AddFailCount();
    Run("SkipFunnel");
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 2);
    EXPECT_EQ(Funnel().FailCount(), 2);
    const auto& calls = world.Sdk().Calls();
    // Searched by name because the list also holds the call made when the SDK is set up.
    const auto completed = std::find_if(calls.begin(), calls.end(), [](const SdkCall& c) { return c.name == "MissionCompleted"; });
    ASSERT_NE(completed, calls.end());
    EXPECT_EQ(completed->params, (AnalyticsParams{{"missionType", std::string("Pose")},
                                                  {"missionID", 1},
                                                  {"missionStartedType", std::string("")},
                                                  {"CompletedType", std::string("Skip")}}));
    // The report and this key both name level 1, the level that was skipped, although the stored
    // level is 2 by now.
    EXPECT_EQ(Prefs::GetInt("RvLastMissionId"), 1);
}

TEST_F(LevelFunnelMgrTest, EventsArrivingWhileALevelLoadsAreRefusedBeforeAnyLevelIsStored)
{
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    // Dispatched directly instead of through Run, which would wait for the load to end and leave
    // nothing to refuse.
    GlobalEvent::DispatchEvent("NextFunnel");
    EXPECT_TRUE(Funnel().IsLevelLoading());
    for (const char* key : {"NextFunnel", "SkipFunnel", "RetryFunnel", "BackFunnel"}) {
        GlobalEvent::DispatchEvent(key);
    }
    Funnel().ReplayLevel(1);
    // The 2 comes from the first NextFunnel, which stores its level before the load is over; the
    // refused requests add nothing to it.
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 2);
    EXPECT_FALSE(Levels().IsReplay());
    // Four refused events and the refused replay make five messages.
    EXPECT_EQ(world.Log().CountContaining("a level is still loading; refused"), 5);
    EXPECT_EQ(world.Sdk().Calls().size(), 1u) << "only the SDK set-up: the refused skip reports nothing";

    const std::size_t traced = SceneManager::Trace().size();
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    // The mark was set after the dispatch, yet the unload still shows: the swap itself happens in
    // later steps. There is just one pair, so no refused request was queued.
    EXPECT_EQ(SceneTraceSince(traced), (std::vector<std::string>{"unload Level", "load Level"}));
    Run("NextFunnel");
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 3) << "accepted once the load is over";
}

TEST_F(LevelFunnelMgrTest, MusicAlternatesItsTwoTracksAndObeysThePauseEvent)
{
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    SoundManagerPlayer& sound = *SoundManagerPlayer::Instance();
    ASSERT_TRUE(world.StepUntil([this] { return OneShots("Audio/bg_music_02") == 1; }, 60 * 120));
    EXPECT_EQ(Funnel().AudioName(), "Audio/bg_music_02");
    ASSERT_TRUE(world.StepUntil([this] { return OneShots("Audio/bg_music_01") == 2; }, 60 * 120));

    GlobalEvent::DispatchEvent("PauseGameMusic", EventArgs{true});
    EXPECT_EQ(world.Audio().Entries().back().action, EAudioAction::Pause);
    EXPECT_TRUE(world.Audio().Count(EAudioAction::Mute, "Audio/bg_music_01") >= 1);
    // While paused the loop starts nothing, even once the track would have ended.
    sound.StopAllSoundsOnLayer(SoundType::BGM);
    world.StepSeconds(100.f);
    EXPECT_EQ(OneShots("Audio/bg_music_02"), 1);
    GlobalEvent::DispatchEvent("PauseGameMusic", EventArgs{false});
    world.StepSeconds(1.1f);
    // The order so far is 01, 02, 01, so the loop continues with the second start of 02 and
    // doesn't repeat the track that was stopped.
    EXPECT_EQ(OneShots("Audio/bg_music_02"), 2) << "the loop goes on after the pause";

    // The publisher's own pause signal does the same.
    const int pauses = world.Audio().Count(EAudioAction::Pause, "Audio/bg_music_02");
    world.Sdk().RaisePauseMusic(true);
    EXPECT_EQ(world.Audio().Count(EAudioAction::Pause, "Audio/bg_music_02"), pauses + 1);
}

TEST_F(MusicSwitchedOffTest, ResumingLeavesSwitchedOffMusicSilentAndSpecialTracksHoldTheLoop)
{
    // The value 1 switches the music off. It is set before the relaunch so that the second start
    // already reads it.
    Prefs::SetInt("GAME_BGM", 1);
    world.Step();
    world.Relaunch();
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    GlobalEvent::DispatchEvent("PauseGameMusic", EventArgs{true});
    const int unpausesBefore = world.Audio().Count(EAudioAction::UnPause);
    GlobalEvent::DispatchEvent("PauseGameMusic", EventArgs{false});
    EXPECT_EQ(world.Audio().Count(EAudioAction::UnPause), unpausesBefore) << "music is switched off";

    Funnel().PlayBGM("Audio/bg_music_02");
    // A special track is logged as Play while the alternating loop logs OneShot, so the two counts
    // tell apart who started bg_music_02.
    EXPECT_EQ(world.Audio().Count(EAudioAction::Play, "Audio/bg_music_02"), 1) << "a special track loops";
    world.StepSeconds(120.f);
    EXPECT_EQ(OneShots("Audio/bg_music_02"), 0) << "the loop is stopped meanwhile";
    Funnel().PlayPreviousBGM();
    // Returns to the track that was current before the special one and starts it again as a
    // one-shot.
    EXPECT_EQ(Funnel().AudioName(), "Audio/bg_music_01");
    EXPECT_EQ(OneShots("Audio/bg_music_01"), 2);
}

TEST_F(FaultyTableTest, TheTableIsCheckedAndABadRowNeverLeavesTheGameBehindTheOverlay)
{
    // Level 1 is a photoshoot: no pose level clears the start overlay, so its load does.
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "only 3 rows of game types 0 to 4 from the fifth row on"));
    EXPECT_EQ(OverlayColor().a, 0.f);

    // Level 2 is a show marker without a scene.
    GlobalEvent::DispatchEvent("NextFunnel");
    // Run can't be used here: no level scene will load, so the wait is for the loading flag to
    // drop after the failure.
    ASSERT_TRUE(world.StepUntil([] { return !Funnel().IsLevelLoading(); }, 120));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "SceneLoader->LoadScene: a scene without a name cannot be loaded"));
    EXPECT_EQ(OverlayColor().a, 0.f) << "the overlay is cleared";
    EXPECT_TRUE(GameMainUIManager::Instance()->GameBeginUI()->GetGameObject().IsActiveInHierarchy()) << "the menu stays";
    Run("NextFunnel");
    // Level 2 was stored although its scene failed, so the next event moves on to 3 and a bad row
    // can't trap the player.
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 3);
    world.StepSeconds(1.5f);
    EXPECT_EQ(OverlayColor().a, 0.f);

    // Levels beyond what the table can build are refused, not built forever.
    EXPECT_FALSE(Funnel().GetLevelStage(40));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "LevelFunnelMgr->GetLevelStage: the table LevelFunnels cannot build stage 40"));
    EXPECT_FALSE(Funnel().GetLevelFunnels(500));
}
